/*
 * Checks a name in two passes, first its characters and then the parts between slashes, and
 * returns the first problem it meets.
 */
#include "platform/AssetName.h"

std::optional<std::string> AssetName::Problem(std::string_view name) {
  if (name.empty()) return "the name is empty";
  for (const char c : name) {
    if (c == '\0') return "the name has a NUL character in it";
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "the name has a control character in it";
    // A Windows separator would be a part of the name here and a folder there.
    if (c == '\\') return "the name has a backslash in it (folders are separated by /)";
  }
  if (name.front() == '/') return "the name is an absolute path";
  std::string_view rest = name;
  // A doubled or trailing slash ends up as an empty part: "a/" leaves nothing after the cut, and
  // that rest is checked once more.
  while (true) {
    const std::size_t cut = rest.find('/');
    const std::string_view part = rest.substr(0, cut);
    if (part.empty()) return "the name has an empty folder part";
    if (part == "." || part == "..") return "the name has a \"" + std::string(part) + "\" part";
    if (cut == std::string_view::npos) return std::nullopt;
    rest = rest.substr(cut + 1);
  }
}
