#include "platform/FileStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Debug.h"

namespace {

bool WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// After the rename the directory entry itself must reach the disk, or a
// power cut could bring back the old name.
void SyncDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileStorage::FileStorage(std::filesystem::path dataDir) : dir_(std::move(dataDir)) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) Debug::LogError("cannot create the data directory " + dir_.string() + ": " + ec.message());
}

std::filesystem::path FileStorage::ResolveDataDir(const std::string& flag) {
  if (!flag.empty()) return flag;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "velgrad";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "velgrad";
  }
  return std::filesystem::current_path() / "velgrad-data";
}

std::optional<std::string> FileStorage::ReadText(const std::filesystem::path& file) const {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

bool FileStorage::Exists(const std::filesystem::path& file) const {
  std::error_code ec;
  return std::filesystem::exists(file, ec);
}

bool FileStorage::WriteText(const std::filesystem::path& file, const std::string& text) {
  // Temporary file in the same directory, flushed to disk, then renamed over
  // the old one: a crash at any moment leaves either the old or the new file.
  std::string tmpl = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) {
    Debug::LogError("cannot write " + file.string() + ": " + std::strerror(errno));
    return false;
  }
  // mkstemp makes the file private; give it the permissions a plain write would.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  const bool written = WriteAll(fd, text) && ::fdatasync(fd) == 0;
  const int savedErrno = errno;
  ::close(fd);
  if (!written || ::rename(tmpl.c_str(), file.c_str()) != 0) {
    const int err = written ? errno : savedErrno;
    ::unlink(tmpl.c_str());
    Debug::LogError("cannot write " + file.string() + ": " + std::strerror(err));
    return false;
  }
  SyncDirectory(file.parent_path());
  return true;
}
