#pragma once
#include <optional>
#include <string>
#include <string_view>

// A name in the game's data that picks a file under the assets folder: a
// dialog's `Fon`, a roster `Sprite`, a sound. The loaders add the folder
// and the ending, so a name must stay inside: plain parts separated by
// '/', none of them "." or "..", nothing absolute, and no NUL (which would
// cut the ending off when the path reaches the C libraries).
class AssetName {
 public:
  // Why `name` is not a plain relative name; nothing when it is.
  static std::optional<std::string> Problem(std::string_view name);
  static bool Valid(std::string_view name) { return !Problem(name); }
};
