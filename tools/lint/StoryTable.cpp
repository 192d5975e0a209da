#include "lint/StoryTable.h"

#include <string>

namespace story {

const std::array<LocationRow, kLocationCount>& Locations() {
  // The laboratory's robot has its own script (T360Click) whose only handler
  // is Click; its layout button names the script, so the two Clicks differ.
  static const std::array<LocationRow, kLocationCount> rows = {{
      {"Start", {"_choiseLang"}, {"ClichChoise"}},
      {"Portal", {"_portalBttn"}, {"ClickPortal"}},
      {"CityLaboratory", {"_brannok", "_brannokBase"}, {"Click"}},
      {"Laboratory", {"_shadowT360", "_buttonT360", "_bttnDrobek"}, {"Click", "T360Click"}},
      {"Velgrad", {}, {"ClickHome", "ClickShop", "ClickVigiriya"}},
      {"HomeBedroom", {"_jumpKitchen", "_sleep", "_hallway", "_clear"},
       {"Sleep", "Clear", "JumpKitchen", "JumpHallway", "Exit"}},
      {"HomeKitchen", {"_white", "_black", "_growBttn", "_orlen", "_kitchenBttn"},
       {"ClickOrlen", "ClickKitchen", "JumpBedroom", "JumpHallway", "Exit"}},
      {"Waterfall", {}, {"Fishing"}},
      {"HomeHallway", {}, {"JumpBedroom", "JumpKitchen", "Exit", "ClickComputer"}},
      {"Vigiriya", {}, {"ClickLaundry", "ClickShop", "JumpVelgrad"}},
      {"Cave", {"_caveBttn", "_spiderBttn"}, {"ClickCave", "ClickAngiyar", "ClickSpider"}},
      {"PradatoryPath", {}, {"ClickHouse", "ClickHome"}},
      {"Etale", {}, {"ClickHouse", "ClickHighway"}},
      {"SuperMarket", {"_bttnJuice", "_bttnGrocery"}, {"ClickJuice", "ClickGrocery", "Exit"}},
      {"North", {}, {"ClickRock", "ClickCastle"}},
      {"Dump", {"_don", "_dump"}, {"ClickDump", "ClickDon"}},
      {"HighwayA", {"_tobas", "_tobasBttn"}, {"ClickTobas", "JumpEtale"}},
      {"HighwayB", {"_tobasBttn"}, {"ClickTobas", "ClickZedorarar"}},
      {"Zedorarar", {"_home"}, {"ClickHome", "ClickHighway"}},
      {"Bar", {"_barman"}, {"ClickBarman", "ClickExit"}},
      {"BarLoc", {}, {"ClickBar"}},
      {"BarFight", {}, {}},
      {"PredatoryHome", {"_chest"}, {"ClickBox", "ClickChest", "JumpExit"}},
      {"Shinava", {"_strell"}, {"ClickHome"}},
      {"Kagiyar", {"_home"}, {"ClickHome", "JumpExit"}},
  }};
  return rows;
}

std::optional<int> LocationByName(std::string_view name) {
  const auto& rows = Locations();
  for (int i = 0; i < kLocationCount; ++i) {
    if (rows[i].name == name) return i;
  }
  return std::nullopt;
}

std::string LocationLabel(int value) {
  if (value < 0 || value >= kLocationCount) return "location " + std::to_string(value);
  return std::string(Locations()[value].name) + " (" + std::to_string(value) + ")";
}

const std::array<MissionRow, kMissionCount>& Missions() {
  // Steps: LostIdentity is tested at step 2 after sleeping, so a 2-step record
  // would complete on the pillow and the presentation would never come.
  // Kepler_2lvl is added for Voviz and completed by Tarvik at the portal.
  static const std::array<MissionRow, kMissionCount> rows = {{
      {"LostIdentity", Hero::Voviz, 3},
      {"Kepler_2lvl", Hero::Either, 1},
      {"Kep_3lvl_DarkHero", Hero::Tarvik, 4},
      {"ПопастьВЛабораторию", Hero::Tarvik, 1},
      {"ЛютыйГолод", Hero::Tarvik, 3},
      {"Kep_4lvl_ВирусШтаб", Hero::Voviz, 5},
      {"Kep_5lvl_ТарвикСпасиДев", Hero::Tarvik, 5},
      {"Kep_6lvl_ВирусПриставка", Hero::Voviz, 5},
      {"Kep_7lvl_ТарвикТобас", Hero::Tarvik, 7},
      {"КулычныеБои", Hero::Voviz, 5},
      {"НепокорныйСундук", Hero::Voviz, 1},
      {"ПроверкаНовобранца", Hero::Tarvik, 4},
      {"КомпасПирата", Hero::Tarvik, 2},
      {"КоролеваПауков", Hero::Tarvik, 2},
  }};
  return rows;
}

std::string MissionLabel(int value) {
  if (value < 0 || value >= kMissionCount) return "mission " + std::to_string(value);
  return std::string(Missions()[value].name) + " (" + std::to_string(value) + ")";
}

const std::vector<std::string_view>& ItemNames() {
  static const std::vector<std::string_view> names = {
      // given, taken and tested by the location scripts
      "Лапша", "ПлащОрлены", "ГрязныйПлащ", "Порошок", "Кремний", "Текстолит", "Конденсатор",
      "РукиДомашнихЗабот", "ПропускКарта", "Катана", "Рыба", "Удочка", "Компас", "КлючЗункоти",
      "ЗарвоксГолова", "Рак",
      // the hero upgrades of the shop
      "Сенсор", "Ускорители", "Ядро",
      // what the slider game plays for (its picture is the item's)
      "Сок", "Рамен", "Уборка", "Бачок", "Здание", "Камушек"};
  return names;
}

const std::vector<std::string_view>& BoughtItems() {
  // Рак and Текстолит are needed (the cave, the monitor) and never given;
  // Удочка opens the fishing; the rest are the chores' and fights' goods.
  static const std::vector<std::string_view> names = {"Удочка", "Рак",    "Порошок", "Лапша",     "Текстолит",
                                                      "РукиДомашнихЗабот", "Сенсор", "Ускорители", "Ядро"};
  return names;
}

const std::vector<Purchase>& MainLinePurchases() {
  // Лапша twice: the kitchen takes one away if the hero brings it before
  // meeting Orlen in Vigiriya. The levels are the kitchen's level checks
  // before each task (none before the cloak, 2 before the ramen, 3 before the
  // cleaning and the monitor).
  static const std::vector<Purchase> rows = {
      {"Порошок", Hero::Tarvik, 1, 1},
      {"Лапша", Hero::Tarvik, 2, 2},
      {"РукиДомашнихЗабот", Hero::Tarvik, 1, 3},
      {"Текстолит", Hero::Voviz, 1, 3},
  };
  return rows;
}

}  // namespace story
