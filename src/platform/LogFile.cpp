/*
 * Appends lines to the log and keeps a running byte count to decide when to turn the file over.
 */
#include "platform/LogFile.h"

LogFile::LogFile(std::filesystem::path file, std::uintmax_t rotateAt) : file_(std::move(file)), rotateAt_(rotateAt) {
  Open();
}

void LogFile::Open() {
  out_.open(file_, std::ios::app | std::ios::binary);
  std::error_code ec;
  const auto size = std::filesystem::file_size(file_, ec);
  size_ = ec ? 0 : size;
}

void LogFile::Rotate() {
  out_.close();
  std::error_code ec;
  std::filesystem::rename(file_, file_.string() + ".1", ec);  // replaces the older one
  Open();
}

void LogFile::Write(std::string_view line) {
  const std::uintmax_t length = line.size() + 1;
  // An empty file is not rotated, so a line longer than the limit is still written whole.
  if (size_ > 0 && size_ + length > rotateAt_) Rotate();
  if (!out_.is_open()) return;
  out_ << line << '\n';
  out_.flush();
  size_ += length;
}
