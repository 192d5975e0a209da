/*
 * Reads whole files up to a size limit and replaces files by way of a temporary one, handing
 * failures back as text for the caller to report. A write goes through create, mode, data, fsync,
 * close, rename and directory sync in that order, so the real name changes hands only after the
 * new contents are on disk. Writing and the sweep for leftovers build the temporary name from the
 * same prefix, so a change to the naming must suit both.
 */
#include "platform/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace {

std::string Reason(int err) { return std::strerror(err); }

// A descriptor closed on every path out.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now, so a late write error (NFS, quota) is seen; false then.
  bool Close() {
    // The member is cleared first so that the destructor does not close the same number again; by
    // then it could belong to another open file.
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    // A write may take fewer bytes than it was given, so the loop moves on by what was taken.
    // EINTR means a signal came before any byte was written, and the same piece is tried again.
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
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A failure here goes unreported: the rename has already succeeded and readers see the new file.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// mkstemp creates its file readable and writable by the owner alone, so the mode the final file
// should have must be worked out and set. The mask 07777 drops the file type bits from st_mode;
// for a new file a umask of 022 turns 0666 into 0644.
mode_t ModeFor(const std::filesystem::path& file) {
  struct stat old {};
  if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);  // the only way to read it
  ::umask(mask);
  return 0666 & ~mask;
}

std::string TooLarge(std::uintmax_t limit) {
  constexpr std::uintmax_t kMB = 1024 * 1024;
  // A limit of 16777216 reads as "16 MB", while 1500000 is not a whole number of megabytes and is
  // given in bytes.
  if (limit >= kMB && limit % kMB == 0) return "is larger than " + std::to_string(limit / kMB) + " MB";
  return "is larger than " + std::to_string(limit) + " bytes";
}

std::string TemporaryPrefix(const std::filesystem::path& file) { return "." + file.filename().string() + "."; }

bool IsTemporaryOf(const std::string& name, const std::string& prefix) {
  constexpr std::size_t kSuffix = 6;  // mkstemp's XXXXXX
  // For "save.json" the prefix is ".save.json.", so ".save.json.a1B2c3" matches and
  // ".save.json.bak" does not, its ending being three characters instead of six.
  if (name.size() != prefix.size() + kSuffix || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

}  // namespace

FileIO::ReadResult FileIO::ReadWhole(const std::filesystem::path& file, std::uintmax_t limit) {
  ReadResult out;
  // Non-blocking, so opening a FIFO with no writer returns at once.
  Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    // Only ENOENT counts as missing; a file that exists but may not be opened is reported as a
    // read error, so the two cases stay apart.
    out.missing = errno == ENOENT;
    out.problem = out.missing ? "no such file" : "cannot be read: " + Reason(errno);
    return out;
  }
  struct stat st {};
  // Asking the open descriptor rather than the path means the file checked is the one read, even
  // if the name is replaced in between.
  if (::fstat(fd.get(), &st) != 0) {
    out.problem = "cannot be read: " + Reason(errno);
    return out;
  }
  if (S_ISDIR(st.st_mode)) {
    out.problem = "is a directory, not a file";
    return out;
  }
  if (!S_ISREG(st.st_mode)) {
    out.problem = "is not a regular file";
    return out;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > limit) {
    out.problem = TooLarge(limit);
    return out;
  }
  // Read up to the limit: the stated size is only a hint, a file may grow
  // meanwhile (or a special file may state none).
  std::string text(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t got = 0;
  for (;;) {
    // A full buffer does not prove the end of the file. A file of 100 bytes fills its 100, the
    // buffer grows to 4196, the next read returns 0 and the text is cut back to 100 after the
    // loop.
    if (got == text.size()) {
      if (text.size() >= limit) {
        // Full up to the limit: it fits only if this is the end.
        char extra = 0;
        ssize_t n;
        do n = ::read(fd.get(), &extra, 1);
        while (n < 0 && errno == EINTR);
        if (n == 0) break;
        out.problem = n > 0 ? TooLarge(limit)
                            : "cannot be read: " + Reason(errno);
        return out;
      }
      text.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(limit, text.size() + 4096)));
    }
    const ssize_t n = ::read(fd.get(), text.data() + got, text.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      out.problem = "cannot be read: " + Reason(errno);
      return out;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  text.resize(got);
  out.text = std::move(text);
  return out;
}

FileIO::WriteResult FileIO::WriteAtomically(const std::filesystem::path& file, std::string_view text) {
  WriteResult out;
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  // The temporary sits in the same directory because rename cannot move a file across file
  // systems.
  std::string temp = (dir / (TemporaryPrefix(file) + "XXXXXX")).string();
  // mkstemp writes the chosen characters over the X's in `temp`, so from here on it holds the real
  // name that unlink and rename need.
  Fd fd(::mkstemp(temp.data()));
  if (fd.get() < 0) {
    out.problem = Reason(errno);
    return out;
  }
  // The error code comes in as an argument, taken before unlink can change errno.
  auto fail = [&](int err) {
    out.problem = Reason(err);
    ::unlink(temp.c_str());
    return out;
  };
  if (::fchmod(fd.get(), ModeFor(file)) != 0) return fail(errno);
  if (!WriteAll(fd.get(), text) || ::fsync(fd.get()) != 0) {
    // Saved before Close, which may set errno itself and hide the reason the write failed.
    const int err = errno;
    fd.Close();
    return fail(err);
  }
  if (!fd.Close()) return fail(errno);
  if (::rename(temp.c_str(), file.c_str()) != 0) return fail(errno);
  SyncDirectory(dir);
  out.ok = true;
  return out;
}

int FileIO::RemoveStaleTemporaries(const std::filesystem::path& file) {
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  const std::string prefix = TemporaryPrefix(file);
  int removed = 0;
  std::error_code ec;
  // Each step sets `ec` afresh, so a file that cannot be examined or removed is passed over and
  // the walk goes on. A directory that cannot be opened gives no steps and a count of 0.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!IsTemporaryOf(name, prefix) || !it->is_regular_file(ec)) continue;
    if (std::filesystem::remove(it->path(), ec)) ++removed;
  }
  return removed;
}

bool FileIO::PrepareDirectory(const std::filesystem::path& dir, std::string& problem) {
  if (dir.empty()) {
    problem = "an empty path names no directory";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::error_code statError;
  // The outcome is judged by what is there now, since create_directories also returns false for a
  // directory that already existed.
  if (std::filesystem::is_directory(dir, statError)) return true;
  problem = ec ? "cannot be created: " + ec.message() : "exists and is not a directory";
  return false;
}

std::filesystem::path FileIO::ExecutablePath() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path{} : exe;
}
