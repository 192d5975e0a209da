#pragma once
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

class Scene;

// Which places, dialogs and mission steps a scripted run has reached, one
// line each, appended as they happen ("location Portal", "dialog start",
// "step 6 3" for mission 6 at step 3). The scenario tests keep one file per
// run and a check afterwards names whatever no run reached; so a line is
// written the first time it is seen and flushed at once, and a run that is
// cut short still leaves what it got to.
class ReachLog {
 public:
  // False with `error` set when FILE cannot be opened for appending.
  bool Open(const std::filesystem::path& file, std::string& error);
  bool IsOpen() const { return out_.is_open(); }

  // Looks at the game as it stands after a frame: the layout shown, the
  // dialog boxes open, the step of every mission under way. Polling each
  // frame is enough: a layout lives at least a fade, a dialog at least a
  // phrase, and a mission step at least until the next frame's callbacks.
  void Observe(Scene& scene);

  // The line as written; also what the check reads back.
  static std::string LocationLine(const std::string& layout) { return "location " + layout; }
  static std::string DialogLine(const std::string& dialog) { return "dialog " + dialog; }
  static std::string StepLine(int mission, int step) {
    return "step " + std::to_string(mission) + " " + std::to_string(step);
  }

 private:
  void Note(const std::string& line);

  std::ofstream out_;
  std::set<std::string> written_;
};
