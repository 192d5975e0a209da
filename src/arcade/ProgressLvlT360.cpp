/*
 * Runs the level bar: StartStep shows the stored fill and the level numbers, and Add turns earned
 * points into fill and animates it. When the target reaches 1 the level goes up at once, but the
 * labels keep the old numbers until KillAnim has stopped the animation and Celebrate calls
 * StartStep for an empty bar. rising_ marks the run to a full bar, finale_ the celebration after
 * it.
 */
#include "arcade/ProgressLvlT360.h"

#include "arcade/BGBall.h"
#include "arcade/BttnExit.h"
#include "arcade/ExpAddBall.h"
#include "arcade/NextButton.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "missions/MissionManager.h"
#include "state/ST.h"

std::string ProgressLvlT360::TwoDigits(int level) {
  return (level < 10 ? "0" : "") + std::to_string(level);
}

void ProgressLvlT360::Awake() {
  if (_crntlvl) _blue = _crntlvl->color;
}

void ProgressLvlT360::StartStep() {
  if (ST::sv->LvlKepler == 0) ST::sv->LvlKepler = 1;
  if (_slider) _slider->SetValue(ST::sv->FillProgress);
  const float value = _slider ? _slider->value() : ST::sv->FillProgress;
  if (_percent) _percent->rectTransform().anchoredPosition = value < 0.5f ? _positionStart : _positionFinish;
  LvlUpdate();
}

void ProgressLvlT360::LvlUpdate() {
  if (_crntlvl) _crntlvl->text = TwoDigits(ST::sv->LvlKepler);
  if (_nextlvl) _nextlvl->text = TwoDigits(ST::sv->LvlKepler + 1);
  if (auto* bg = scene().FindObjectOfType<BGBall>()) bg->FonGenerate();
}

void ProgressLvlT360::LvlPoint() {
  const float per = ST::sv->LvlKepler == 1 ? kFirstLevelPoints : kLaterLevelPoints;
  _addFill = ExpAddBall::CrntPoitnExp / per;
  ST::sv->FillProgress += _addFill;
}

void ProgressLvlT360::Add(float duration) {
  LvlPoint();
  if (Handle) Handle->SetActive(true);
  const float v = _slider ? _slider->value() : 0.0f;
  // Not limited to 1: a bar at 0.7 that earns 0.5 gets 1.2, which counts as a level gained, while
  // 0.7 and 0.2 only move the bar.
  const float to = v + _addFill;
  if (_slider) {
    _animSlider = UiTweens::SliderValue(*_slider, to, duration);
    _animSlider.SetEase(Ease::Linear);
  }
  if (to < 1.0f) return;
  if (auto* next = scene().FindObjectOfType<NextButton>()) next->Disable();
  ++ST::sv->LvlKepler;
  MissionManager::UpdateMissions();
  rising_ = true;
  WatchForEnd();
}

// The finale starts when the fill reaches the end of the slider; what the
// level earned beyond it is dropped there.
void ProgressLvlT360::WatchForEnd() {
  // With no running tween, no update or completion would come to start the finale, so it starts
  // here.
  if (!_animSlider.IsActive()) {
    KillAnim();
    return;
  }
  Ref<ProgressLvlT360> self(this);
  auto check = [self] {
    if (self && self->rising_ && self->_slider && self->_slider->normalizedValue() >= 1.0f) self->KillAnim();
  };
  _animSlider.OnUpdate(check).OnComplete(check);
}

void ProgressLvlT360::KillAnim() {
  // The check runs on updates and again on completion, so a finale under way must not start twice.
  if (finale_) return;
  rising_ = false;
  finale_ = true;
  _animSlider.Kill();
  ST::sv->FillProgress = 0.0f;
  if (_crntlvl) Celebrate(*_crntlvl, true);
  if (_nextlvl) Celebrate(*_nextlvl, false);
  // Without the current label there is no Celebrate call to restart the bar, so it is done at
  // once.
  if (!_crntlvl) {
    StartStep();
    finale_ = false;
  }
}

void ProgressLvlT360::Celebrate(Label& label, bool restartsSlider) {
  Ref<ProgressLvlT360> self(this);
  Ref<Label> shown(&label);
  // The text grows with its rect: a label's font does not follow the scale.
  const float fontSize = label.fontSize;
  const float fontSizeMax = label.fontSizeMax;
  Tweens::To(
      shown, [shown] { return shown ? shown->transform().localScale.x : 1.0f; },
      [shown, fontSize, fontSizeMax](float scale) {
        if (!shown) return;
        shown->transform().localScale = {scale, scale, 1.0f};
        shown->fontSize = fontSize * scale;
        shown->fontSizeMax = fontSizeMax * scale;
      },
      kLabelScale, _durationLvlUpdate)
      .SetLoops(2, LoopType::Yoyo);
  // Ends when the label is largest, as the scale takes two loops of the same length, so the new
  // numbers appear at the peak. Only the current level's label restarts the bar; otherwise it
  // would happen twice.
  UiTweens::Color(label, _yellow, _durationLvlUpdate).OnComplete([self, shown, restartsSlider] {
    if (!self) return;
    if (restartsSlider) {
      if (auto* exit = self->scene().FindObjectOfType<BttnExit>()) exit->Create();
      self->StartStep();
      self->finale_ = false;
    }
    if (shown) UiTweens::Color(*shown, self->_blue, self->_durationLvlUpdate);
  });
}
