/*
 * Moves a won level's points into the stored experience and animates the change. The coroutine
 * starts the slider and the panel first, then adds the points to the store, and only afterwards
 * counts the labels.
 */
#include "arcade/ExpAddBall.h"

#include <cmath>
#include <cstdio>

#include "arcade/PanelMenuBall.h"
#include "arcade/ProgressLvlT360.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "state/ST.h"

std::string ExpAddBall::FloatText(float value) {
  char text[32];
  // Gives 120 as "120" and 12.5 as "12.5"; from 10000000 on it switches to exponent form, "1e+07".
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

void ExpAddBall::Awake() {
  _canvasGroup = gameObject().GetComponent<CanvasGroup>();
  if (_exp) _exp->text = FloatText(ST::sv->ExpT360);
  if (_expAdd) _expAdd->text = FloatText(CrntPoitnExp);
  StartCoroutine(CountUp());
}

Routine ExpAddBall::CountUp() {
  // The slider starts with its panel; it must show the stored fill before
  // this level's fill is added to it.
  co_await NextFrame();
  if (_sliderProgress) _sliderProgress->Add(kSliderSeconds);
  if (auto* panel = scene().FindObjectOfType<PanelMenuBall>()) panel->LvlGenerate();
  // A step too small to count would never end the loop.
  const float step = CrntPoitnExp / static_cast<float>(kSteps);
  float shown = ST::sv->ExpT360;
  // The whole sum is stored before the first wait, so the loop changes only the labels and the
  // points left. For 50 points the step is 0.5, giving 100 steps and about 1.5 seconds.
  ST::sv->ExpT360 += CrntPoitnExp;
  if (_audio) _audio->Play();
  while (step > 0.0f && CrntPoitnExp > 0.0f) {
    CrntPoitnExp -= step;
    shown += step;
    if (_exp) _exp->text = std::to_string(static_cast<int>(std::trunc(shown)));
    if (_expAdd) _expAdd->text = std::to_string(static_cast<int>(std::trunc(CrntPoitnExp)));
    co_await Wait(kStepSeconds);
  }
  if (_audio) _audio->Stop();
  // Replaces the truncated running number with the stored total, fraction included.
  if (_exp) _exp->text = FloatText(ST::sv->ExpT360);
  if (_sliderProgress && _sliderProgress->Handle) _sliderProgress->Handle->SetActive(false);
  if (_canvasGroup) UiTweens::GroupFade(*_canvasGroup, 0.0f, kFadeSeconds);
}
