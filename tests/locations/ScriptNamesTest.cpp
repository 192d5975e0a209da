// Every dialog, item, mission, opponent and notification key that a story
// script names must exist in the data, or the player meets a silent click.
// The scripts name them through the vocabulary of StoryScript, so the
// calls are read straight from the sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
// g++ 12 warns of uninitialised members inside <regex>'s own automaton at -O2.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/JsonFields.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = VELGRAD_TEST_ASSETS;
const fs::path kScripts = fs::path(VELGRAD_SOURCE_DIR) / "src/locations";

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Json ReadJsonFile(const fs::path& file) { return Json::parse(ReadText(file)); }

// "Name = 3," lines of an enumeration header, by name.
std::map<std::string, int> Enumerators(const fs::path& header) {
  std::map<std::string, int> out;
  const std::string text = ReadText(header);
  static const std::regex line(R"(([^\s=,{}]+)\s*=\s*(\d+)\s*,)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) {
    out[(*it)[1]] = std::stoi((*it)[2]);
  }
  return out;
}

// What the data holds, gathered once.
struct Data {
  std::set<std::string> dialogs, items;
  std::set<int> enemies, missions;
  std::map<std::string, int> enemyNames, missionNames;

  Data() {
    for (const auto& entry : fs::directory_iterator(kAssets / "data/dialogs")) {
      if (entry.path().extension() == ".json") dialogs.insert(entry.path().stem().string());
    }
    const Json itemFile = ReadJsonFile(kAssets / "data/items.json");
    for (const Json& item : itemFile["Items"]) items.insert(item.value("Name", ""));
    const Json enemyFile = ReadJsonFile(kAssets / "data/enemies.json");
    for (const Json& enemy : enemyFile["Enemies"]) enemies.insert(enemy.value("Name", -1));
    const Json missionFile = ReadJsonFile(kAssets / "data/missions.json");
    for (const Json& mission : missionFile["Missions"]) missions.insert(mission.value("Name", -1));
    const fs::path state = fs::path(VELGRAD_SOURCE_DIR) / "src/state";
    enemyNames = Enumerators(state / "EnemyEnum.h");
    missionNames = Enumerators(state / "Mission.h");
  }
};

bool WordInEveryLanguage(const std::string& key) {
  auto saved = SS::sv;
  SS::sv = std::make_shared<SS::Save>();
  bool all = true;
  for (lng lang : {lng::rus, lng::eng, lng::por}) {
    SS::sv->Lang = lang;
    all = all && !LaungeSystem::Word(key).empty();
  }
  SS::sv = saved;
  return all;
}

// The vocabulary calls whose first argument names something in the data
// (a call through an object, `x.Add(`, `Inventory::Add(`, is not one).
enum class Kind { Dialog, Item, Word, Enemy, Mission };
struct Call {
  const char* pattern;
  Kind kind;
};
const Call kCalls[] = {
    {R"((?:^|[^.>:\w])(?:Say|Ask|Ask5|Seen)\(\s*"([^"]+)\")", Kind::Dialog},
    {R"((?:^|[^.>:\w])(?:Has|Give|Take|RewardItem|Slider)\(\s*"([^"]+)\")", Kind::Item},
    {R"((?:^|[^.>:\w])(?:Note|RewardWord)\(\s*"([^"]+)\")", Kind::Word},
    {R"((?:^|[^.>:\w])(?:Fight|Beaten)\(\s*(?:EnemyEnum::)?([^\s,)]+))", Kind::Enemy},
    {R"((?:^|[^.>:\w])(?:Step|Done|Added|Add|Next|SetStep|Complete)\(\s*(?:Mission::)?([^\s,)]+))", Kind::Mission},
};

// One line per name a script uses that the data does not have.
std::vector<std::string> Faults(const std::string& script, const std::string& source, const Data& data) {
  std::vector<std::string> faults;
  for (const Call& call : kCalls) {
    const std::regex re(call.pattern);
    for (auto it = std::sregex_iterator(source.begin(), source.end(), re); it != std::sregex_iterator(); ++it) {
      const std::string name = (*it)[1];
      bool known = false;
      switch (call.kind) {
        case Kind::Dialog: known = data.dialogs.count(name) > 0; break;
        case Kind::Item: known = data.items.count(name) > 0; break;
        case Kind::Word: known = WordInEveryLanguage(name); break;
        case Kind::Enemy: {
          auto e = data.enemyNames.find(name);
          known = e != data.enemyNames.end() && data.enemies.count(e->second) > 0;
          break;
        }
        case Kind::Mission: {
          auto m = data.missionNames.find(name);
          known = m != data.missionNames.end() && data.missions.count(m->second) > 0;
          break;
        }
      }
      if (!known) faults.push_back(script + ": " + name);
    }
  }
  return faults;
}

TEST(ScriptNames, EveryNameTheStoryScriptsUseIsInTheData) {
  const Data data;
  std::vector<std::string> faults;
  int scripts = 0;
  for (const auto& entry : fs::directory_iterator(kScripts)) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string source = ReadText(entry.path());
    // The vocabulary's own file declares the calls rather than using them.
    if (entry.path().stem() == "StoryScript") continue;
    if (source.find("StoryScript") == std::string::npos) continue;
    ++scripts;
    for (std::string& f : Faults(entry.path().filename().string(), source, data)) faults.push_back(std::move(f));
  }
  EXPECT_GT(scripts, 0) << "no story script found under " << kScripts;
  std::string list;
  for (const std::string& f : faults) list += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << "names the data does not have:" << list;
}

TEST(ScriptNames, ANameMissingFromTheDataIsReportedWithItsScript) {
  const Data data;
  const std::string source = R"(
    FirstOf({{Step(Kep_3lvl_DarkHero, 0), [] { Say("start"); }},
             {Seen("НетТакогоДиалога") && Has("Рыба"), [] { Give("Несуществующее"); }},
             {Done(Mission::НетТакойМиссии), [] { Note("NoSuchWord"); Fight(EnemyEnum::Vesk); Fight(Никто); }}});
  )";
  const std::vector<std::string> faults = Faults("Fixture.cpp", source, data);
  const std::vector<std::string> expected = {"Fixture.cpp: НетТакогоДиалога", "Fixture.cpp: Несуществующее",
                                             "Fixture.cpp: NoSuchWord", "Fixture.cpp: Никто",
                                             "Fixture.cpp: НетТакойМиссии"};
  EXPECT_EQ(faults, expected);
}

}  // namespace
