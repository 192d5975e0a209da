#include "locations/T360Click.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "locations/StoryScript.h"

namespace {

// Edge-on the picture would vanish; a sliver of it stays.
constexpr float kThinnest = 0.08f;

// The story's vocabulary under its own names, so the names test reads them.
void Say(const std::string& dialog, DelegateVoid after) { StoryScript::Say(dialog, std::move(after)); }
void Note(const std::string& wordKey) { StoryScript::Note(wordKey); }

}  // namespace

void T360Click::Start() {
  if (!_robot) return;
  Ref<T360Click> self = this;
  turnTween_ = Tweens::To(
                   _robot, [self] { return self ? self->turn_ : 0.0f; },
                   [self](float degrees) {
                     if (self) self->SetTurn(degrees);
                   },
                   kTurnDegrees, kTurnSeconds)
                   .SetEase(Ease::InOutSine)
                   .SetLoops(-1, LoopType::Yoyo);
}

void T360Click::OnDestroy() { turnTween_.Kill(); }

void T360Click::SetTurn(float degrees) {
  turn_ = degrees;
  if (!_robot) return;
  _robot->transform().SetLocalEulerAngles({0.0f, degrees, 0.0f});
  const float squash = std::max(std::fabs(std::cos(glm::radians(degrees))), kThinnest);
  _robot->transform().localScale.x = squash;
}

void T360Click::Click() {
  // A copy: the robot may be gone (the player left) before the dialog ends.
  Prefab loadScene = _loadScene;
  Say("ПрыжокНаТ360", [loadScene] {
    if (!loadScene.build) {
      Note("T360LinkNotBuilt");
      return;
    }
    if (Scene* scene = Scene::Active()) scene->Instantiate(loadScene);
  });
}
