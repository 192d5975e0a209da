/*
 * Starts a rise and a fade of equal length on the popup, then destroys it when the fade completes.
 */
#include "arcade/BonusPopup.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "shell/AdaptiveObject.h"
#include "shell/LaungeSystem.h"

void BonusPopup::Start() {
  if (_text) _text->text = LaungeSystem::InLang("Рандом", "Random", "Aleatorio");
  RectTransform& rt = gameObject().rectTransform();
  // Measured from where the popup was placed: a screen factor of 1.5 makes it rise 300 units.
  const glm::vec2 up = rt.anchoredPosition + glm::vec2(0.0f, AdaptiveObject::Delta() * kRise);
  UiTweens::AnchorPos(gameObject(), up, kSeconds);
  // Without a fade there would be no completion callback to remove the popup.
  if (!_fade) {
    scene().Destroy(&gameObject());
    return;
  }
  Ref<GameObject> self = &gameObject();
  UiTweens::GroupFade(*_fade, 0.0f, kSeconds).OnComplete([self] {
    if (self) self->scene().Destroy(self.get());
  });
}
