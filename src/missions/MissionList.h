#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "missions/MissionsSS.h"

class MissionPanel;

// One entry of the mission panel: icon, title and the current step's text.
class MissionList : public Component {
 public:
  // The mission shown, set by the panel right after making the entry. The
  // entry keeps its name and finds it in the save record when needed: a
  // pointer into the list would dangle once a mission is added or completed.
  Mission MissionName = Mission::LostIdentity;
  MissionsSS* Missions() const;

  // --- configured by the entry template ---
  Ref<Image> _imageBttn;
  Ref<Image> _icon;
  Ref<Label> _titleName;
  Ref<Label> _titleDescription;
  std::string _selectSpriteBttn;

  void Click();
  void Start() override;
};
