#include "dialogs/SpriteCharacter.h"

#include "engine/GameObject.h"
#include "engine/ui/UiTweens.h"

Image* SpriteCharacter::Portrait() const {
  if (Image* image = ImgSprite.get()) return image;
  return gameObject().GetComponent<Image>();
}

void SpriteCharacter::OnEnable() {
  Image* image = Portrait();
  if (!image) return;
  image->color = {kGrey, kGrey, kGrey, 0.0f};
  _appear = UiTweens::Fade(*image, 1.0f, kFadeDuration);
}

void SpriteCharacter::AnimSpeek() { Animate(1.0f, {1.0f, 1.0f, 1.0f, 1.0f}); }

void SpriteCharacter::AnimSilent() { Animate(kSilentScale, {kGrey, kGrey, kGrey, 1.0f}); }

void SpriteCharacter::Animate(float scale, Color color) {
  // A slot wanted again while it is still fading out must not switch itself
  // off half a second later; the colour tween brings its opacity back.
  _disable.Kill();
  // A new look replaces the one still on its way, rather than fighting it.
  _scaleAnim.Kill();
  _colorAnim.Kill();
  _scale = scale;
  _scaleAnim = Tweens::LocalScale(gameObject(), scale, _durationAnim);
  if (Image* image = Portrait()) _colorAnim = UiTweens::Color(*image, color, _durationAnim);
}

void SpriteCharacter::DisableSprite() {
  // Nothing to fade on a slot that is off, nor twice on one already going.
  if (!gameObject().activeSelf() || _disable.IsActive()) return;
  Image* image = Portrait();
  if (!image) {
    gameObject().SetActive(false);
    return;
  }
  _appear.Kill();
  _colorAnim.Kill();
  Ref<SpriteCharacter> self = this;
  _disable = UiTweens::Fade(*image, 0.0f, kFadeDuration).OnComplete([self] {
    if (self) self->gameObject().SetActive(false);
  });
}
