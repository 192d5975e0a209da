// The runner's way into the player's menus and save slots: the title menu
// as a start with a save shows it, the named comforts as their keys and
// buttons run them, and what the menus show.
#include <string>

#include "app/RunnerCommands.h"
#include "app/RunnerSnapshots.h"
#include "app/ScriptRunner.h"
#include "comforts/ComfortLayers.h"
#include "comforts/MenuHost.h"
#include "comforts/SlotsPanel.h"

namespace {

RunnerStep Title(ScriptRunner& r, const RunnerLine& line) {
  MenuHost* host = MenuHost::Live.get();
  if (!host) return r.Fail(line, "title: this scene has no menus");
  host->OpenTitle();
  r.Frames(1);
  return RunnerStep::Next;
}

// The focused button's label when it is one of the menus' own. The game's
// focus part is written before the runner's parts, so it is read from there.
Json MenuFocus(const Json& snap) {
  const auto focus = snap.find("focus");
  if (focus == snap.end() || !focus->is_object()) return nullptr;
  const std::string path = focus->value("path", "");
  const std::string menus = std::string(ComfortLayers::kMenuCanvas) + "/";
  if (path.rfind(menus, 0) != 0) return nullptr;
  return focus->value("label", "");
}

void WriteMenu(Json& snap, Scene&) {
  const MenuHost* host = MenuHost::Live.get();
  const char* open = host ? host->TopName() : nullptr;
  snap["menu"] = {{"open", open ? Json(open) : Json(nullptr)}, {"focus", open ? MenuFocus(snap) : Json(nullptr)}};
}

void WriteSlots(Json& snap, Scene&) {
  const MenuHost* host = MenuHost::Live.get();
  const SlotsPanel* panel = host ? host->Slots() : nullptr;
  if (!panel) return;
  Json headers = Json::array();
  for (const SaveSlots::Header& h : panel->shown()) {
    headers.push_back({{"index", h.index},
                       {"empty", h.empty},
                       {"date", h.empty ? Json(nullptr) : Json(h.date)},
                       {"hero", h.empty ? Json(nullptr) : Json(h.HeroName())},
                       {"location", h.empty ? Json(nullptr) : Json(h.PlaceName())},
                       {"thumbnail", !h.thumbnail.empty()}});
  }
  snap["slots"] = {{"mode", panel->saving() ? "save" : "load"}, {"page", panel->page() + 1}, {"headers", headers}};
}

const RunnerCommands::Registration kTitle{
    {"title", RunnerArgs::None, "",
     "open the title menu as a start with a saved game shows it (the window does at every such start; a script "
     "starts in the scene its save names) and play a frame",
     Title}};
const RunnerSnapshots::Registration kMenu{"menu", WriteMenu};
const RunnerSnapshots::Registration kSlots{"slots", WriteSlots};

}  // namespace
