#pragma once
#include <string>
#include <vector>

#include "engine/JsonFields.h"
#include "state/Player.h"
#include "state/Mission.h"
#include "state/Location.h"

// An authored mission: its hero, titles and numbered steps.
struct MissionData {
  struct StepMission {
    std::string DescriptionRus;
    std::string DescriptionEng;
    std::string DescriptionPor;
    Location NameLoc = Location::Start;  // where the step takes place; the map's goal

    JSON_FIELDS(StepMission, DescriptionRus, DescriptionEng, DescriptionPor, NameLoc)
  };

  ::Player Player = ::Player::Tarvik;
  Mission Name = Mission::LostIdentity;
  std::string TitleRus;
  std::string TitleEng;
  std::string TitlePor;
  bool Main = false;
  std::string Icon;  // sprite name
  std::vector<StepMission> Missions;

  JSON_FIELDS(MissionData, Player, Name, TitleRus, TitleEng, TitlePor, Main, Icon, Missions)
};
