#include "arcade/LvlProgress.h"

#include <cmath>
#include <cstdio>

#include "arcade/BonusPopup.h"
#include "arcade/ExpAddBall.h"
#include "arcade/Tank.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"

namespace {

// As a float prints: whole numbers without a fraction.
std::string FloatText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

}  // namespace

void LvlProgress::Awake() {
  ExpAddBall::CrntPoitnExp = 0.0f;
  bound_ = this;
  Bonus = [this] { BonusVoid(); };
  PointUpdate = [this] { PointUpdateVoid(); };
}

void LvlProgress::OnDestroy() {
  // A counter that has gone must not be called by the next level's tower;
  // a newer counter keeps its own binding.
  if (bound_ != this) return;
  bound_ = nullptr;
  Bonus = nullptr;
  PointUpdate = nullptr;
}

void LvlProgress::PointUpdateVoid() {
  ExpAddBall::CrntPoitnExp += std::trunc(Tank::Bonus);
  if (_pointCounter) _pointCounter->text = FloatText(ExpAddBall::CrntPoitnExp);
}

void LvlProgress::BonusVoid() {
  ExpAddBall::CrntPoitnExp += kBonusPoints;
  if (!_bonus.build) return;
  GameObject* popup = scene().Instantiate(_bonus, &gameObject());
  if (auto* b = popup->GetComponent<BonusPopup>(); b && b->Cound) b->Cound->text = "+" + FloatText(kBonusPoints);
}
