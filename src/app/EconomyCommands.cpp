/*
 * Runs the runner's economy and progress commands and writes the `economy` part of its snapshot.
 * Handles tells whether a command belongs here; it has to be asked first, because Run does not
 * reject a name it does not know. Run splits the arguments at whitespace and hands the words to
 * one helper, which returns an empty string on success and the error text otherwise. The helpers
 * act through static hooks and objects that a scene may lack, so a missing one is reported as an
 * error where it is checked. AddSnapshot reads the state back from the same statics and from the
 * scene's objects.
 */
#include "app/EconomyCommands.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "app/ScriptRunner.h"
#include "economy/Coins.h"
#include "economy/Inventory.h"
#include "economy/RewardsTablo.h"
#include "economy/ShopItem.h"
#include "economy/lvlUpPanel.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Label.h"
#include "fights/ClickerIconPlayer.h"
#include "fights/LvlManager.h"
#include "missions/MissionManager.h"
#include "state/SS.h"
#include "state/ST.h"

namespace EconomyCommands {

namespace {

// Handles answers from this list alone, so a new command needs its name here as well as a branch
// in Run. The names without a branch there (`give-exp`, `hp`, `coins` and `gems`) end in Amount.
const std::vector<std::string> kCommands{"give-item", "give-exp", "hp", "coins", "gems", "mission", "hero", "kepler"};

// The position of a name is its value in the Mission enum: `Kepler_2lvl` stands at index 1 and is
// cast to the mission with value 1. The order must therefore follow the enum, and a name put in
// the middle shifts all those after it.
const std::vector<std::string> kMissionNames{
    "LostIdentity",         "Kepler_2lvl",          "Kep_3lvl_DarkHero",       "ПопастьВЛабораторию",
    "ЛютыйГолод",           "Kep_4lvl_ВирусШтаб",   "Kep_5lvl_ТарвикСпасиДев", "Kep_6lvl_ВирусПриставка",
    "Kep_7lvl_ТарвикТобас", "КулычныеБои",          "НепокорныйСундук",        "ПроверкаНовобранца",
    "КомпасПирата",         "КоролеваПауков"};

// There is no quoting, so a name with a space falls apart: `give-item Big Sword` arrives as two
// words and `Sword` is then refused as a COUNT. Blank text gives an empty list.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool Number(const std::string& text, double& value) {
  std::istringstream in(text);
  in >> value;
  // The stream is tested before std::ws is read, because skipping whitespace at the end of the
  // text can set the fail flag for a good number. `5x` is refused since the x is left over.
  return in && (in >> std::ws).eof() && std::isfinite(value);
}

// The text goes through a double, so `1e3` and `2.0` count as whole while `2.5` does not. The
// limit of 1e9 stays below the 2147483647 that a 32-bit int holds, which keeps the cast defined.
// On failure `value` is left as it was.
bool Whole(const std::string& text, int& value) {
  double d = 0;
  if (!Number(text, d) || d != std::floor(d) || std::abs(d) > 1e9) return false;
  value = static_cast<int>(d);
  return true;
}

std::string Unknown(const std::string& what, const std::string& wanted, const std::vector<std::string>& names) {
  return "unknown " + what + " \"" + wanted + "\" (nearest: " + ScriptRunner::Nearest(names, wanted) + ")";
}

// The inventory on the display, shown or not.
Inventory* FindInventory() {
  // No active scene and a scene without an inventory both give null, and GiveItem reports them
  // with the same message.
  Scene* scene = SceneManager::ActiveScene();
  if (!scene) return nullptr;
  for (GameObject* root : scene->roots()) {
    if (auto* inventory = root->GetComponentInChildren<Inventory>()) return inventory;
  }
  return nullptr;
}

std::string GiveItem(const std::vector<std::string>& words) {
  if (words.empty() || words.size() > 2) return "give-item takes a NAME and an optional COUNT";
  int count = 1;
  if (words.size() == 2 && (!Whole(words[1], count) || count < 1)) return "give-item: COUNT is a whole number from 1";
  Inventory* inventory = FindInventory();
  // Both are needed: the inventory supplies the names to check against, and the static hook does
  // the giving.
  if (!inventory || !Inventory::Add) return "give-item: the scene has no inventory";
  std::vector<std::string> names;
  for (const auto& item : inventory->Items) names.push_back(item->Name);
  // The name is checked before the first Add, so an unknown one changes nothing and gets a list of
  // near names.
  if (std::find(names.begin(), names.end(), words[0]) == names.end()) return Unknown("item", words[0], names);
  // Add is called once per piece: a COUNT of 3 makes three calls.
  for (int i = 0; i < count; ++i) Inventory::Add(words[0]);
  return "";
}

// Experience and HP take fractions, coins and gems only whole numbers. Negative numbers pass the
// parsing for all four.
std::string Amount(const std::string& command, const std::vector<std::string>& words) {
  double value = 0;
  if (words.size() != 1 || !Number(words[0], value)) return command + " takes a number";
  if (command == "give-exp") {
    if (!LvlManager::Static) return "give-exp: the scene has no experience bar";
    LvlManager::Static->GetExp(static_cast<float>(value));
  } else if (command == "hp") {
    ClickerIconPlayer::GetHP(static_cast<float>(value));
  } else {
    int whole = 0;
    // The word is parsed a second time, now as a whole number: `coins 2.5` gets past the first
    // check and stops here with its own message.
    if (!Whole(words[0], whole)) return command + " takes a whole number";
    const Coins::AddDel& move = command == "coins" ? Coins::MoveCoins : Coins::MoveGem;
    if (!move) return command + ": the scene has no currencies";
    move(whole);
  }
  return "";
}

// The checks run in the order word count, mission name, manager, verb. A line with both a wrong
// name and a wrong verb is thus told about the name first.
std::string MissionCommand(const std::vector<std::string>& words) {
  if (words.size() < 2) return "mission takes add|step|complete and a NAME";
  const std::string& verb = words[0];
  auto it = std::find(kMissionNames.begin(), kMissionNames.end(), words[1]);
  if (it == kMissionNames.end()) return Unknown("mission", words[1], kMissionNames);
  const auto name = static_cast<Mission>(it - kMissionNames.begin());
  // The Add hook stands for the whole manager: it is tested whichever verb follows.
  if (!MissionManager::Add) return "mission: the scene has no mission manager";
  if (verb == "add" && words.size() == 2) {
    MissionManager::Add(name);
  } else if (verb == "complete" && words.size() == 2) {
    MissionManager::Complite(name);
  } else if (verb == "step" && words.size() == 2) {
    MissionManager::NextStep(name);
  } else if (verb == "step" && words.size() == 3) {
    // With a STEP the mission is set to that step; the branch above, without one, moves it on to
    // the next.
    int step = 0;
    if (!Whole(words[2], step)) return "mission step: STEP is a whole number";
    MissionManager::SetStep(name, step);
  } else {
    return "mission takes add NAME, step NAME [STEP] or complete NAME";
  }
  return "";
}

std::string Hero(const std::vector<std::string>& words) {
  const std::vector<std::string> heroes{"Tarvik", "Voviz"};
  if (words.size() != 1) return "hero takes Tarvik or Voviz";
  // Past this line the word is one of the two names, so the choice below can treat anything but
  // Voviz as Tarvik.
  if (words[0] != "Tarvik" && words[0] != "Voviz") return Unknown("hero", words[0], heroes);
  MissionManager::GetPlayer(words[0] == "Voviz" ? Player::Voviz : Player::Tarvik);
  return "";
}

std::string Kepler(const std::vector<std::string>& words) {
  int level = 0;
  if (words.size() != 1 || !Whole(words[0], level) || level < 1) return "kepler takes a level from 1";
  // The level has to be stored before UpdateMissions runs, so that the missions are brought up to
  // date with the new level in place.
  ST::sv->LvlKepler = level;
  // The arcade runs the rows while its scene is the current one.
  SS::sv->CrntScene = CrntScene::FireBall;
  MissionManager::UpdateMissions();
  SS::sv->CrntScene = CrntScene::Novella;
  return "";
}

// A bar or text that the scene lacks leaves its key out, so the result may be an empty object.
Json HeroSnapshot() {
  Json hero = Json::object();
  if (ClickerIconPlayer::StaticHP) hero["hpBar"] = ClickerIconPlayer::StaticHP->value();
  if (LvlManager::Static && LvlManager::Static->_textExp) hero["expText"] = LvlManager::Static->_textExp->text;
  return hero;
}

}  // namespace

bool Handles(const std::string& command) {
  return std::find(kCommands.begin(), kCommands.end(), command) != kCommands.end();
}

std::string Run(const std::string& command, const std::string& rest) {
  const std::vector<std::string> words = Words(rest);
  if (command == "give-item") return GiveItem(words);
  if (command == "mission") return MissionCommand(words);
  if (command == "hero") return Hero(words);
  if (command == "kepler") return Kepler(words);
  // The fallback for the names without a branch. Inside Amount whatever is not `give-exp`, `hp` or
  // `coins` moves gems, so only names that Handles accepts may get this far.
  return Amount(command, words);
}

void AddSnapshot(Json& snap, Scene& scene) {
  Json economy = Json::object();
  economy["inventoryOpen"] = Inventory::OpenBool;
  Json cells = Json::array();
  for (ShopItem* cell : scene.FindObjectsOfType<ShopItem>()) {
    // Cells without an item have nothing to report, and those about to be destroyed would show up
    // beside the ones that replace them.
    if (!cell->ItemData || cell->gameObject().destroyPending()) continue;
    cells.push_back(Json{{"name", cell->ItemData->Name}, {"count", cell->ItemData->Cound}});
  }
  economy["cells"] = cells;
  Json rewards = Json::array();
  for (RewardsTablo* tablo : scene.FindObjectsOfType<RewardsTablo>()) {
    Json lines = Json::array();
    // A table without content still adds an empty list, so the outer array has one entry per
    // table: two tables with two labels and none give [[a, b], []].
    for (Label* label : tablo->_content ? tablo->_content->GetComponentsInChildren<Label>() : std::vector<Label*>{}) {
      lines.push_back(label->text);
    }
    rewards.push_back(lines);
  }
  economy["rewards"] = rewards;
  Json levels = Json::array();
  for (lvlUpPanel* panel : scene.FindObjectsOfType<lvlUpPanel>()) {
    levels.push_back(Json{{"celebration", panel->celebration()}, {"letter", panel->_lvl ? panel->_lvl->text : ""}});
  }
  economy["levelPanels"] = levels;
  economy["hero"] = HeroSnapshot();
  snap["economy"] = economy;
}

}  // namespace EconomyCommands
