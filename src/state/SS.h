#pragma once
#include <memory>
#include <string>
#include <vector>

#include "dialogs/DialogNameAndCheck.h"
#include "engine/Component.h"
#include "engine/JsonFields.h"
#include "state/EnemyEnum.h"
#include "fights/ClickerIconPlayer.h"
#include "state/Mission.h"
#include "missions/MissionsSS.h"
#include "state/CrntScene.h"
#include "state/lng.h"
#include "state/Location.h"
#include "state/Vrbl.h"

// The save component: it owns the player's progress record, loads it from
// Save.json when a scene starts, picks the orientation (and the arcade scene
// when the game was left there) and writes the file on pause and quit.
// Place it first in every scene: it must run before anything reads SS::sv.
class SS : public Component {
 public:
  // The player's progress; every field is written to Save.json, in this order.
  struct Save {
    using Hero = ClickerIconPlayer::Specifications;

    std::shared_ptr<Vrbl::List> SaveVrbls = std::make_shared<Vrbl::List>();
    std::vector<DialogNameAndCheck> Dialogs;
    std::vector<EnemyEnum> ComliteEnemy;
    ::CrntScene CrntScene = ::CrntScene::Novella;
    // The active hero. At the first start this is the Tarvik record itself;
    // after a load it is a record of its own (the hero switch syncs the slots).
    std::shared_ptr<Hero> Player;
    Location CrntLoc = Location::Start;
    Location CrntGoal = Location::Start;
    std::shared_ptr<Hero> Tarvik = std::make_shared<Hero>(::Player::Tarvik);
    std::shared_ptr<Hero> Voviz = std::make_shared<Hero>(::Player::Voviz);
    std::vector<MissionsSS> ActiveMissions;
    std::vector<Mission> CompliteMissions;
    int Gem = 5;
    int SecondsReward = 0;
    bool BitaTarvik = false;
    bool BitaVoviz = false;
    bool DonActive = false;
    bool ActivePortal = true;
    bool ActiveInterface = false;
    bool ActiveIconPlayer = false;
    bool NofifyInventory = false;
    bool NofifyMission = false;
    float MusicFill = 0.92f;
    float SoundFill = 1.0f;
    lng Lang = lng::rus;
    int testAdsCoundTarvik = 0;
    int testAdsCoundVirys = 0;

    JSON_FIELDS(Save, SaveVrbls, Dialogs, ComliteEnemy, CrntScene, Player, CrntLoc, CrntGoal, Tarvik, Voviz,
                ActiveMissions, CompliteMissions, Gem, SecondsReward, BitaTarvik, BitaVoviz, DonActive, ActivePortal,
                ActiveInterface, ActiveIconPlayer, NofifyInventory, NofifyMission, MusicFill, SoundFill, Lang,
                testAdsCoundTarvik, testAdsCoundVirys)
  };

  static std::shared_ptr<Save> sv;
  static std::string path;

  // Saves (despite the name it does not end the game): the live story
  // variables go into SaveVrbls and the record replaces Save.json.
  static bool Quit();
  // The record exactly as Quit() writes it.
  static Json ToJson();
  // The language a first start takes from a device language code.
  static lng LanguageFor(const std::string& deviceLanguage);
  // rus, eng or por; a save may hold any number.
  static bool KnownLanguage(lng language);

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void LoadRecord();
  void ChooseScene();

  bool _async = false;  // the arcade scene's load has been asked for
};
