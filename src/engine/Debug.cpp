#include "engine/Debug.h"

#include <fstream>
#include <iostream>

namespace {

struct LogState {
  std::vector<Debug::Line> lines;
  std::ofstream file;
  bool echo = true;
};

LogState& state() {
  static LogState s;
  return s;
}

const char* Prefix(Debug::Level level) {
  switch (level) {
    case Debug::Level::Warning: return "warning: ";
    case Debug::Level::Error: return "error: ";
    case Debug::Level::Info: break;
  }
  return "";
}

void Write(Debug::Level level, std::string_view text) {
  LogState& s = state();
  s.lines.push_back({level, std::string(text)});
  if (s.echo) std::cerr << Prefix(level) << text << '\n';
  if (s.file.is_open()) {
    s.file << Prefix(level) << text << '\n';
    s.file.flush();  // a crash must not swallow the last lines
  }
}

}  // namespace

void Debug::Log(std::string_view text) { Write(Level::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(Level::Warning, text); }
void Debug::LogError(std::string_view text) { Write(Level::Error, text); }

void Debug::SetLogFile(const std::filesystem::path& path) {
  LogState& s = state();
  if (s.file.is_open()) s.file.close();
  if (!path.empty()) s.file.open(path, std::ios::app);
}

void Debug::SetEcho(bool echo) { state().echo = echo; }

const std::vector<Debug::Line>& Debug::Lines() { return state().lines; }

bool Debug::Contains(std::string_view fragment) {
  for (const Line& line : state().lines) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void Debug::ClearLines() { state().lines.clear(); }
