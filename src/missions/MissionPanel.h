#pragma once
#include "engine/Component.h"
#include "missions/MissionsSS.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/CanvasGroup.h"

// The full-screen list of the active hero's missions under way: the main
// ones first, then, after a separator, the secondary ones. Tapping an entry
// tracks that mission; closing the panel moves the map's goal to it.
class MissionPanel : public Component {
 public:
  // --- configured by the panel template ---
  Prefab _prefabMissionList;  // one entry (MissionList)
  Ref<GameObject> _content;   // the entries' parent
  Prefab _secondary;          // the separator before the secondary missions

  void GenerationMissionList();
  void ClosePanel();

  void Start() override;

 private:
  void MakeEntry(MissionsSS& mission);
  void FitContent();

  Ref<CanvasGroup> _canvasGroup;
  bool _closing = false;
};
