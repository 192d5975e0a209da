#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The game's debug log. Lines go to stderr and to log.txt in the data
// directory once one is set; they are also kept in memory, because several
// game messages are log lines and tests read them.
class Debug {
 public:
  enum class Level { Info, Warning, Error };
  struct Line {
    Level level;
    std::string text;
  };

  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);

  // Appends to DIR/log.txt from now on; an empty path stops file logging.
  static void SetLogFile(const std::filesystem::path& path);
  // Silences stderr (the lines are still kept and written to the file).
  static void SetEcho(bool echo);

  static const std::vector<Line>& Lines();
  static bool Contains(std::string_view fragment);
  static void ClearLines();
};
