#pragma once
#include "engine/Component.h"
#include "platform/Renderer.h"

// The exit button of every play panel: it opens the hero choice, and turns
// yellow while a new hero waits to be taken back to the novel.
class BttnExit : public Component {
 public:
  static constexpr float kHighlightSeconds = 0.5f;

  Color _yellow{1.0f, 0.86f, 0.25f, 1.0f};

  void Awake() override { Create(); }
  // Also run again after a Kepler rise, so the highlight shows at once.
  void Create();
  void Click();
};
