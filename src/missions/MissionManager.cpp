/*
 * Keeps the missions in the save record and moves the story along. Authored records come from
 * LoadMissions; Awake links the saved missions to them by number, and Start publishes the
 * delegates before it checks for arcade progress. The delegates and the member versions share the
 * same static operations, which work on SS::sv directly and take the manager only for its sound
 * and badge. Operations that may change which mission is tracked, or where it leads, finish with
 * UpdateGoalMap.
 */
#include "missions/MissionManager.h"

#include <algorithm>
#include <string>

#include "engine/Debug.h"
#include "engine/JsonFields.h"
#include "engine/RecordList.h"
#include "fights/LvlManager.h"
#include "locations/Show.h"
#include "fights/ClickerIconPlayer.h"
#include "state/SS.h"
#include "state/ST.h"

namespace {

// Valid mission numbers run from 0 to 13; LoadMissions rejects a record outside that range.
constexpr int kMissionCount = 14;

// Also false for a mission without a linked record and while no hero is active, so callers may use
// the record once this has returned true.
bool OfActiveHero(const MissionsSS& m) {
  return m.MissionBlock && SS::sv->Player && m.MissionBlock->Player == ClickerIconPlayer::ActiveHero().Name;
}

// Needs a linked record; UpdateGoalMap makes sure of it by asking OfActiveHero first.
Location GoalOf(const MissionsSS& m) {
  const auto& steps = m.MissionBlock->Missions;
  // A step beyond the last one (SetStep takes any index) has no place.
  if (m.CrntStep < 0 || m.CrntStep >= static_cast<int>(steps.size())) return Location::Start;
  return steps[m.CrntStep].NameLoc;
}

}  // namespace

// --- the operations ----------------------------------------------------------

MissionsSS* MissionManager::FindUnderWay(Mission name) {
  // The result points into the list and holds only until a mission is added or erased.
  for (MissionsSS& m : SS::sv->ActiveMissions) {
    if (m.MissionBlock && m.MissionBlock->Name == name) return &m;
  }
  return nullptr;
}

bool MissionManager::Completed(Mission name) {
  const auto& done = SS::sv->CompliteMissions;
  return std::find(done.begin(), done.end(), name) != done.end();
}

void MissionManager::Announce(MissionManager* live) {
  SS::sv->NofifyMission = true;
  if (!live) return;
  if (live->AddSound) live->AddSound->Play();
  if (live->_nofify) live->_nofify->SetActive(true);
}

void MissionManager::AddIn(const Catalogue& missions, MissionManager* live, Mission name) {
  if (Completed(name)) return;
  // The new mission is tracked at once unless the active hero already tracks one. This is judged
  // by whoever is active now, so a hero switch that belongs with the addition has to come before
  // it.
  bool select = true;
  for (const MissionsSS& m : SS::sv->ActiveMissions) {
    if (m.MissionBlock && m.MissionBlock->Name == name) return;
    if (m.Select && OfActiveHero(m)) select = false;
  }
  for (const auto& record : missions) {
    if (!record || record->Name != name) continue;
    MissionsSS added;
    added.Name = name;
    // Shares the catalogue's record, not a copy; the link keeps the record alive after the manager
    // is gone.
    added.MissionBlock.data = record;
    added.Select = select;
    SS::sv->ActiveMissions.push_back(std::move(added));
    // In the arcade scene nothing of the novel is on screen: the flag only.
    Announce(SS::sv->CrntScene == CrntScene::Novella ? live : nullptr);
    UpdateGoalMap();
    SS::Quit();
  }
}

void MissionManager::SetStepIn(MissionManager* live, Mission name, int index) {
  MissionsSS* m = FindUnderWay(name);
  if (!m) return;
  m->CrntStep = index;
  Announce(live);
  SS::Quit();
}

void MissionManager::NextStepIn(MissionManager* live, Mission name) {
  auto& active = SS::sv->ActiveMissions;
  for (std::size_t i = 0; i < active.size(); ++i) {
    MissionsSS& m = active[i];
    if (!m.MissionBlock || m.MissionBlock->Name != name) continue;
    // Moving on from the last step completes the mission. With five steps, index 3 becomes 4,
    // while index 4 gives 4 + 1 == 5 and completes it. The break is needed because the erase
    // inside CompliteIn leaves m invalid.
    if (m.CrntStep + 1 == static_cast<int>(m.MissionBlock->Missions.size())) {
      CompliteIn(name);  // takes m out of the list
      break;
    }
    Announce(live);
    ++m.CrntStep;
    SS::Quit();
  }
  UpdateGoalMap();
}

// Only a mission under way can be completed: a name that was never added is not entered in the
// completed list.
void MissionManager::CompliteIn(Mission name) {
  if (Completed(name)) return;
  Debug::Log("Миссия завершена");
  auto& active = SS::sv->ActiveMissions;
  auto it = std::find_if(active.begin(), active.end(),
                         [name](const MissionsSS& m) { return m.MissionBlock && m.MissionBlock->Name == name; });
  if (it != active.end()) {
    active.erase(it);
    SS::sv->CompliteMissions.push_back(name);
    SS::Quit();
  }
  // The erased mission may have been the tracked one; this picks another for the active hero, or
  // clears the goal.
  UpdateGoalMap();
}

void MissionManager::AddVoid(Mission name) { AddIn(_missions, this, name); }
bool MissionManager::CrntStepVoid(Mission name, int index) const {
  const MissionsSS* m = FindUnderWay(name);
  return m && m->CrntStep == index;
}
void MissionManager::SetStepVoid(Mission name, int index) { SetStepIn(this, name, index); }
void MissionManager::NextStepVoid(Mission name) { NextStepIn(this, name); }
void MissionManager::CompliteVoid(Mission name) { CompliteIn(name); }
bool MissionManager::IsCompliteVoid(Mission name) const { return Completed(name); }
bool MissionManager::ContainsVoid(Mission name) const { return FindUnderWay(name) || Completed(name); }

// --- the goal, the hero switch and the arcade ----------------------------------

void MissionManager::UpdateGoalMap() {
  // The first pass honours an existing Select mark of the active hero. If there is none, the
  // second pass marks that hero's first mission, so this call can change the save record as well
  // as the goal. A hero without missions gets Location::Start.
  auto& active = SS::sv->ActiveMissions;
  if (active.empty()) {
    SS::sv->CrntGoal = Location::Start;
    return;
  }
  for (const MissionsSS& m : active) {
    if (m.Select && OfActiveHero(m)) {
      SS::sv->CrntGoal = GoalOf(m);
      return;
    }
  }
  SS::sv->CrntGoal = Location::Start;
  for (MissionsSS& m : active) {
    if (OfActiveHero(m)) {
      m.Select = true;
      SS::sv->CrntGoal = GoalOf(m);
      return;
    }
  }
}

void MissionManager::GetPlayer(::Player player) {
  auto& save = *SS::sv;
  if (save.Player && save.Player->Name == player) return;
  // After a load Player is a copy of its slot, not the slot itself: the
  // record being left goes back into its slot or its changes would be lost.
  auto leaving = save.Player ? save.Player : std::make_shared<SS::Save::Hero>();
  // There are two heroes, so the one asked for also tells which is leaving: a switch to Voviz puts
  // the old record in Tarvik's slot. The name is written too, because a freshly made record has
  // not been given one.
  if (player == ::Player::Voviz) {
    leaving->Name = ::Player::Tarvik;
    save.Tarvik = leaving;
    // From here the active record and its slot are one shared object, until a load separates them
    // again.
    save.Player = save.Voviz;
  } else {
    leaving->Name = ::Player::Voviz;
    save.Voviz = leaving;
    save.Player = save.Tarvik;
  }
  if (LvlManager::Static) LvlManager::Static->ShowHero();
}

// Each row needs both a Kepler level and an exact story step, and at most one row applies per
// call. At level 5 with Kep_3lvl_DarkHero at step 3, the second row applies, since 5 >= 3; the
// later rows still wait for their own step. Levels gained early therefore do not skip story.
void MissionManager::UpdateMissions() {
  if (SS::sv->CrntScene != CrntScene::FireBall) return;
  const int level = ST::sv->LvlKepler;
  if (level == 1) return;
  // These wrappers turn an unpublished delegate into "no" or into no action, as an empty
  // std::function would throw when called.
  auto at = [](Mission m, int step) { return CrntStep && CrntStep(m, step); };
  auto complite = [](Mission m) {
    if (Complite) Complite(m);
  };
  auto add = [](Mission m) {
    if (Add) Add(m);
  };
  if (level >= 2 && at(Mission::Kepler_2lvl, 0)) {
    Debug::Log(std::string("CrntStep(Mission.Kep_3lvl_DarkHero,3) = ") +
               (at(Mission::Kep_3lvl_DarkHero, 3) ? "True" : "False"));
    GetPlayer(::Player::Tarvik);
    SS::sv->CrntLoc = Location::Portal;
  } else if (level >= 3 && at(Mission::Kep_3lvl_DarkHero, 3)) {
    // The hero changes before the missions do: completing recomputes the goal for the active hero,
    // and adding decides by that hero whether to track the new mission.
    GetPlayer(::Player::Voviz);
    complite(Mission::Kep_3lvl_DarkHero);
    add(Mission::Kep_4lvl_ВирусШтаб);
  } else if (level >= 4 && at(Mission::Kep_4lvl_ВирусШтаб, 4)) {
    GetPlayer(::Player::Tarvik);
    complite(Mission::Kep_4lvl_ВирусШтаб);
    Debug::Log(std::string("SS.sv.Player.Name = ") + (ClickerIconPlayer::ActiveHero().Name == ::Player::Voviz ? "Voviz" : "Tarvik"));
    add(Mission::Kep_5lvl_ТарвикСпасиДев);
  } else if (level >= 5 && at(Mission::Kep_5lvl_ТарвикСпасиДев, 4)) {
    GetPlayer(::Player::Voviz);
    complite(Mission::Kep_5lvl_ТарвикСпасиДев);
    add(Mission::Kep_6lvl_ВирусПриставка);
  } else if (level >= 6 && at(Mission::Kep_6lvl_ВирусПриставка, 4)) {
    SS::sv->ActivePortal = false;
    GetPlayer(::Player::Tarvik);
    complite(Mission::Kep_6lvl_ВирусПриставка);
    add(Mission::Kep_7lvl_ТарвикТобас);
  } else {
    return;  // no row applies: nothing changes
  }
  ST::sv->NewCharacter = true;
}

// --- life cycle ------------------------------------------------------------------

void MissionManager::Awake() {
  // The record read from the save file is a number only: link it again.
  for (MissionsSS& m : SS::sv->ActiveMissions) {
    // Unlinked first, so a number without a record leaves the block empty and the lookups pass
    // over it.
    m.MissionBlock.data.reset();
    for (const auto& record : _missions) {
      if (record && record->Name == m.Name) {
        m.MissionBlock.data = record;
        break;
      }
    }
    // Kept in the record (a later build may know it), but never matched.
    if (!m.MissionBlock) Debug::LogWarning("Нет записи миссии " + std::to_string(static_cast<int>(m.Name)));
  }
}

void MissionManager::Start() {
  Show::Mission = this;
  // Has to come before UpdateMissions, which reaches the operations through the published
  // delegates.
  Publish();
  UpdateMissions();
}

void MissionManager::Publish() {
  // The delegates outlive the manager: they keep the records and a weak handle.
  auto missions = std::make_shared<const Catalogue>(_missions);
  Ref<MissionManager> self = this;
  Add = [missions, self](Mission m) { AddIn(*missions, self.get(), m); };
  CrntStep = [](Mission m, int i) {
    const MissionsSS* found = FindUnderWay(m);
    return found && found->CrntStep == i;
  };
  SetStep = [self](Mission m, int i) { SetStepIn(self.get(), m, i); };
  NextStep = [self](Mission m) { NextStepIn(self.get(), m); };
  Complite = [](Mission m) { CompliteIn(m); };
  IsComplite = [](Mission m) { return Completed(m); };
  Cointains = [](Mission m) { return FindUnderWay(m) || Completed(m); };
}

// --- data ------------------------------------------------------------------------

MissionManager::Catalogue MissionManager::LoadMissions(const std::filesystem::path& file) {
  std::vector<bool> seen(kMissionCount, false);
  const auto records = ReadRecordList<MissionData>(
      file, "Missions", "Нет файла миссий", [&seen](const MissionData& record, const std::string& where) {
        const int number = static_cast<int>(record.Name);
        // The range test must precede the lookup in seen, which has room for exactly kMissionCount
        // numbers.
        if (number < 0 || number >= kMissionCount) {
          Debug::LogError(where + ": no mission " + std::to_string(number));
          return false;
        }
        if (seen[number]) {
          Debug::LogError(where + ": mission " + std::to_string(number) + " twice; the first stays");
          return false;
        }
        seen[number] = true;
        return true;
      });
  return Catalogue(records.begin(), records.end());
}
