/*
 * Shows the active hero's missions as a scrolling list and fades the panel in and out. Start
 * begins the fade and builds the list; GenerationMissionList can be called again at any time to
 * rebuild it from the save record. ClosePanel updates the map's goal at once, then destroys the
 * panel when the fade ends.
 */
#include "missions/MissionPanel.h"

#include <algorithm>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/UiTweens.h"
#include "missions/MissionList.h"
#include "missions/MissionManager.h"
#include "fights/ClickerIconPlayer.h"
#include "state/SS.h"

namespace {

constexpr float kFade = 0.3f;
constexpr float kSpacing = 12.0f;

bool OfActiveHero(const MissionsSS& m) { return m.MissionBlock && m.MissionBlock->Player == ClickerIconPlayer::ActiveHero().Name; }

}  // namespace

void MissionPanel::Start() {
  _canvasGroup = gameObject().GetComponent<CanvasGroup>();
  if (_canvasGroup) {
    _canvasGroup->alpha = 0.0f;
    UiTweens::GroupFade(*_canvasGroup, 1.0f, kFade);
  }
  GenerationMissionList();
}

void MissionPanel::GenerationMissionList() {
  if (!_content) return;
  for (GameObject* child : _content->children()) scene().Destroy(child);
  // Held back so they follow the separator. The pointers stay valid because ActiveMissions is not
  // resized during the build.
  std::vector<MissionsSS*> secondary;
  for (MissionsSS& m : SS::sv->ActiveMissions) {
    if (!OfActiveHero(m)) continue;
    if (m.MissionBlock->Main) {
      MakeEntry(m);
    } else {
      secondary.push_back(&m);
    }
  }
  if (!secondary.empty()) scene().Instantiate(_secondary, _content.get());
  for (MissionsSS* m : secondary) MakeEntry(*m);
  FitContent();
}

void MissionPanel::MakeEntry(MissionsSS& mission) {
  GameObject* entry = scene().Instantiate(_prefabMissionList, _content.get());
  // MissionList::Start finds its mission by this name, so it must be set before that runs.
  if (auto* list = entry->GetComponent<MissionList>()) list->MissionName = mission.Name;
}

void MissionPanel::FitContent() {
  // Our rects have no preferred sizes: the scroll view needs the list's height.
  float height = 0.0f;
  int shown = 0;
  for (GameObject* child : _content->children()) {
    // Entries from the previous build can still be among the children while their destruction is
    // pending.
    if (child->destroyPending()) continue;
    height += child->rectTransform().sizeDelta.y;
    ++shown;
  }
  // Gaps lie between children only: entries of 132, a separator of 64 and another 132 give 328 + 2
  // * 12 = 352.
  if (shown > 1) height += kSpacing * static_cast<float>(shown - 1);
  _content->rectTransform().sizeDelta.y = height;
}

void MissionPanel::ClosePanel() {
  // Further taps during the fade would start it again.
  if (_closing) return;
  _closing = true;
  MissionManager::UpdateGoalMap();
  Ref<MissionPanel> self = this;
  auto gone = [self] {
    if (self) self->scene().Destroy(&self->gameObject());
  };
  if (!_canvasGroup) {
    gone();
    return;
  }
  UiTweens::GroupFade(*_canvasGroup, 0.0f, kFade).OnComplete(gone);
}
