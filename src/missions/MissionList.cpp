/*
 * Fills one mission entry from the save record and makes its mission the tracked one when tapped.
 * Start and Click both look the mission up by name through Missions, and do nothing when it is no
 * longer under way. A tap moves the Select mark in the save record, then has the enclosing panel
 * rebuild its list so that the new mark shows.
 */
#include "missions/MissionList.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "missions/MissionManager.h"
#include "missions/MissionPanel.h"
#include "locations/Show.h"
#include "state/SS.h"

MissionsSS* MissionList::Missions() const {
  for (MissionsSS& m : SS::sv->ActiveMissions) {
    if (m.MissionBlock && m.MissionBlock->Name == MissionName) return &m;
  }
  return nullptr;
}

void MissionList::Start() {
  const MissionsSS* m = Missions();
  if (!m) return;
  const MissionData& data = *m->MissionBlock.data;
  if (_icon) _icon->sprite = data.Icon;
  if (m->Select && _imageBttn) _imageBttn->sprite = _selectSpriteBttn;
  // A step index outside the record's list shows the title with a blank description.
  const bool hasStep = m->CrntStep >= 0 && m->CrntStep < static_cast<int>(data.Missions.size());
  const MissionData::StepMission none;
  const MissionData::StepMission& step = hasStep ? data.Missions[m->CrntStep] : none;
  auto show = [this](const std::string& title, const std::string& description) {
    if (_titleName) _titleName->text = title;
    if (_titleDescription) _titleDescription->text = description;
  };
  switch (SS::sv->Lang) {
    case lng::rus: show(data.TitleRus, step.DescriptionRus); break;
    case lng::eng: show(data.TitleEng, step.DescriptionEng); break;
    case lng::por: show(data.TitlePor, step.DescriptionPor); break;
  }
}

void MissionList::Click() {
  MissionsSS* mine = Missions();
  if (!mine || mine->Select) return;
  // Clears the marks of both heroes' missions, so the tapped one is left as the single selected
  // mission.
  for (MissionsSS& m : SS::sv->ActiveMissions) m.Select = false;
  mine->Select = true;
  // The step's place, read before the list is built again.
  const auto& steps = mine->MissionBlock->Missions;
  const bool placed = mine->CrntStep >= 0 && mine->CrntStep < static_cast<int>(steps.size()) &&
                      steps[mine->CrntStep].NameLoc != Location::Start;
  for (GameObject* up = gameObject().parent(); up; up = up->parent()) {
    if (auto* panel = up->GetComponent<MissionPanel>()) {
      // This destroys the entry being clicked as well, so nothing after it reads the entry.
      panel->GenerationMissionList();
      break;
    }
  }
  if (placed && Show::Mission && Show::Mission->AddSound) Show::Mission->AddSound->Play();
}
