#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"

// One character slot of the dialog box. The speaker stands at full size in
// full colour, listeners a little smaller and grey; a slot that comes into
// view fades in from transparent grey, one that is no longer needed fades
// out and switches itself off.
class SpriteCharacter : public Component {
 public:
  static constexpr float kSilentScale = 0.85f;
  static constexpr float kGrey = 0.48f;
  static constexpr float kFadeDuration = 0.5f;

  Ref<Image> ImgSprite;       // the portrait; null: the image on this object
  float _durationAnim = 0.5f;  // of the speaking and silent looks
  float _scale = 1.0f;         // the size the slot is heading for

  void AnimSpeek();
  void AnimSilent();
  void DisableSprite();

  void OnEnable() override;

  Image* Portrait() const;
  bool disabling() const { return _disable.IsActive(); }

 private:
  void Animate(float scale, Color color);

  Tween _appear, _scaleAnim, _colorAnim, _disable;
};
