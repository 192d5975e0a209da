#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The game's debug log. Lines go to stderr and to the sink the platform
// gives at start-up (the data directory's log.txt); they are also kept in
// memory, because several game messages are log lines and tests read them.
// The log knows nothing of files, so it sits below every other layer.
class Debug {
 public:
  enum class Level { Info, Warning, Error };
  struct Line {
    Level level;
    std::string text;
  };
  // One finished line, with its level prefix and without the newline.
  using Sink = std::function<void(std::string_view line)>;

  // The lines kept in memory: a long session must not grow without end,
  // so past this many the oldest half is dropped.
  static constexpr std::size_t kMaxLines = 20000;

  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);

  // Every line from now on also goes to `sink`; an empty one stops that.
  static void SetSink(Sink sink);
  // Silences stderr (the lines are still kept and given to the sink).
  static void SetEcho(bool echo);

  static const std::vector<Line>& Lines();
  static bool Contains(std::string_view fragment);
  static void ClearLines();
};
