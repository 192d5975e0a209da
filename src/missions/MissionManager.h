#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"
#include "engine/audio/AudioSource.h"
#include "state/Player.h"
#include "state/Mission.h"
#include "missions/MissionData.h"
#include "missions/MissionsSS.h"

// The mission manager: the missions under way and the completed ones live
// in the save record; this component publishes the operations on them, keeps
// the map's goal, and turns the arcade's Kepler levels into story progress.
//
// The published delegates outlive the manager (the arcade scene calls them
// after the novel scene is gone), so they hold the mission records and a
// weak handle to the manager: without a live manager they still change the
// records, only the sound and the badge are left out.
class MissionManager : public Component {
 public:
  using MissionsSS = ::MissionsSS;
  using Catalogue = std::vector<std::shared_ptr<const MissionData>>;

  using VoidMission = std::function<void(Mission)>;
  using SetStepDel = std::function<void(Mission, int)>;
  using CrntStepDel = std::function<bool(Mission, int)>;
  using IsCompliteDel = std::function<bool(Mission)>;

  // --- configured by the scene composition ---
  Ref<GameObject> _nofify;    // the badge on the missions button
  Ref<AudioSource> AddSound;  // a mission added or stepped
  Catalogue _missions;        // every mission record of the game

  // --- published when the manager starts ---
  static inline VoidMission Add;
  static inline CrntStepDel CrntStep;
  static inline SetStepDel SetStep;
  static inline VoidMission NextStep;
  static inline VoidMission Complite;
  static inline IsCompliteDel IsComplite;
  static inline IsCompliteDel Cointains;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    Add = nullptr;
    CrntStep = nullptr;
    SetStep = nullptr;
    NextStep = nullptr;
    Complite = nullptr;
    IsComplite = nullptr;
    Cointains = nullptr;
  });

  void AddVoid(Mission name);
  bool CrntStepVoid(Mission name, int index) const;
  void SetStepVoid(Mission name, int index);
  void NextStepVoid(Mission name);
  void CompliteVoid(Mission name);
  bool IsCompliteVoid(Mission name) const;
  bool ContainsVoid(Mission name) const;

  // The tracked mission of the active hero gives the map's goal.
  static void UpdateGoalMap();
  // Story progress earned in the arcade; acts only while CrntScene is FireBall.
  static void UpdateMissions();
  // Makes `player` the active hero, keeping the other hero's record in its slot.
  static void GetPlayer(::Player player);

  // Reads data/missions.json; bad records are logged and skipped.
  static Catalogue LoadMissions(const std::filesystem::path& file);

  void Awake() override;
  void Start() override;

 private:
  void Publish();
  // The operations behind the delegates. `live` is the manager whose sound
  // and badge show the change; null when none is left.
  static void AddIn(const Catalogue& missions, MissionManager* live, Mission name);
  static void SetStepIn(MissionManager* live, Mission name, int index);
  static void NextStepIn(MissionManager* live, Mission name);
  static void CompliteIn(Mission name);
  static void Announce(MissionManager* live);
  static MissionsSS* FindUnderWay(Mission name);
  static bool Completed(Mission name);
};
