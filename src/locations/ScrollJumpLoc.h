#pragma once
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"

class GameObject;

// The list of the current layout's clickable places under the location
// name. An entry does exactly what tapping its object does: it raises the
// object's own click event (shared, not copied).
class ScrollJumpLoc : public Component {
 public:
  static constexpr float kDelay = 0.35f;  // the list fills once it has opened
  static constexpr float kEntryHeight = 64.0f;
  static constexpr float kSpacing = 10.0f;
  static constexpr float kPadding = 20.0f;

  // --- configured by the scene composition ---
  Ref<GameObject> _content;
  Prefab _bttn;  // one entry; its first child carries a label and a button

  void Start() override;

 private:
  Routine Fill();
};
