/*
 * Sends each log call through Write, which stores the line in one shared state and then hands it
 * to stderr and the sink, whichever are on. Lines and Contains read that stored list, and
 * ClearLines empties it.
 */
#include "engine/Debug.h"

#include <iostream>

namespace {

struct LogState {
  std::vector<Debug::Line> lines;
  Debug::Sink sink;
  bool echo = true;
};

LogState& state() {
  // Built on first use, so logging also works during static initialisation.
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

// At 20000 lines the oldest 10000 go before the new one is added, leaving 10001.
void Keep(std::vector<Debug::Line>& lines, Debug::Level level, std::string_view text) {
  if (lines.size() >= Debug::kMaxLines) {
    // Half at once, so dropping costs little per line.
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(Debug::kMaxLines / 2));
  }
  lines.push_back({level, std::string(text)});
}

void Write(Debug::Level level, std::string_view text) {
  LogState& s = state();
  // Stored even when echo and sink are both off, and without the prefix, so Contains cannot find a
  // line by "warning: ".
  Keep(s.lines, level, text);
  if (!s.echo && !s.sink) return;
  std::string line = Prefix(level);
  line += text;
  if (s.echo) std::cerr << line << '\n';
  if (s.sink) s.sink(line);
}

}  // namespace

void Debug::Log(std::string_view text) { Write(Level::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(Level::Warning, text); }
void Debug::LogError(std::string_view text) { Write(Level::Error, text); }

void Debug::SetSink(Sink sink) { state().sink = std::move(sink); }

void Debug::SetEcho(bool echo) { state().echo = echo; }

const std::vector<Debug::Line>& Debug::Lines() { return state().lines; }

bool Debug::Contains(std::string_view fragment) {
  for (const Line& line : state().lines) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void Debug::ClearLines() { state().lines.clear(); }
