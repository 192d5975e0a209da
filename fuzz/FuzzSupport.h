#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

// What the fuzz targets share: a scratch folder for the files a target has
// to write (saves, the tool's dialog file), the shipped assets, and the
// split of an input into a data file and the actions played on it.
namespace fuzz {

// The shipped assets of the source tree, read-only for every target.
inline std::filesystem::path Assets() { return VELGRAD_FUZZ_ASSETS; }

// One folder per process, emptied for every input so no run sees the
// files of the one before. scripts/fuzz points VELGRAD_FUZZ_SCRATCH at a
// memory file system (the saves are synced to disk on every write) and
// removes it afterwards.
class Scratch {
 public:
  explicit Scratch(const std::string& target) {
    const char* base = std::getenv("VELGRAD_FUZZ_SCRATCH");
    std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
    root_ = root / ("velgrad-fuzz-" + target + "-" + std::to_string(::getpid()));
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& Fresh() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    std::filesystem::create_directories(root_);
    return root_;
  }
  const std::filesystem::path& path() const { return root_; }

 private:
  std::filesystem::path root_;
};

// "data file \0 actions": the seeds are plain files (no actions: the
// target's default play), and mutations that add a NUL gain a tail that
// steers what is done with the file.
inline std::pair<std::string_view, std::string_view> SplitAtNul(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const auto nul = all.find('\0');
  if (nul == std::string_view::npos) return {all, {}};
  return {all.substr(0, nul), all.substr(nul + 1)};
}

// The next action byte, cycling through the tail; `fallback` without one.
class Actions {
 public:
  explicit Actions(std::string_view bytes) : bytes_(bytes) {}
  unsigned Next(unsigned fallback) {
    if (bytes_.empty()) return fallback;
    const auto b = static_cast<unsigned char>(bytes_[at_ % bytes_.size()]);
    ++at_;
    return b;
  }
  bool empty() const { return bytes_.empty(); }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// A property of the code failed (not a sanitizer finding): say which and
// abort, so libFuzzer keeps the input as a crash.
[[noreturn]] inline void Broken(const std::string& what) {
  std::fprintf(stderr, "fuzz property broken: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz
