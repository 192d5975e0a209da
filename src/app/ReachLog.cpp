#include "app/ReachLog.h"

#include <cstring>

#include "dialogs/DialogAutomation.h"
#include "dialogs/DialogTablo.h"
#include "engine/GameObject.h"
#include "locations/LocMngr.h"
#include "locations/Show.h"
#include "state/SS.h"

bool ReachLog::Open(const std::filesystem::path& file, std::string& error) {
  out_.open(file, std::ios::app);
  if (!out_) {
    error = "cannot append to " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

void ReachLog::Note(const std::string& line) {
  if (!written_.insert(line).second) return;
  out_ << line << '\n';
  out_.flush();
}

void ReachLog::Observe(Scene& scene) {
  if (!out_.is_open()) return;
  // The location manager's first live child is the layout; pictures laid
  // over it (a drive, a meeting) come after it and are not places.
  if (LocMngr* mngr = Show::Loc.get()) {
    for (const GameObject* child : mngr->gameObject().children()) {
      if (child->destroyPending()) continue;
      Note(LocationLine(child->name));
      break;
    }
  }
  for (const DialogTablo* box : DialogAutomation::Boxes(&scene)) {
    if (!box->DialogName().empty()) Note(DialogLine(box->DialogName()));
  }
  if (SS::sv) {
    for (const MissionsSS& m : SS::sv->ActiveMissions) Note(StepLine(static_cast<int>(m.Name), m.CrntStep));
  }
}
