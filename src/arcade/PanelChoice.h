#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/Renderer.h"

class Image;
class MenuBall;

// The hero choice: the way back to the novel with the hero that is active,
// the information panel for the other one, and the way back to the play
// panel.
class PanelChoice : public Component {
 public:
  static constexpr float kPulseSeconds = 0.5f;

  Color _yellow{1.0f, 0.86f, 0.25f, 1.0f};
  Ref<Image> _frameVoviz;
  Ref<Image> _frameTarvik;
  Ref<MenuBall> _menuBall;

  void Awake() override;

  void ClickKepler();
  void ClickTarvik();
  void ClickVoviz();

 private:
  void ReturnToNovel();
};
