/*
 * Spins the duel's wheel, stops it at a tap and passes the chosen slice's damage to the fight
 * dialog. Awake makes the pictures, assigns the angle ranges and starts the rotation once the
 * panel has faded in. A tap kills the rotation tween, whose kill callback picks the slice and
 * starts a second tween that centres it; when that ends, Settled reports the result. Slice index,
 * child index and angle range must stay in step throughout.
 */
#include "fights/RouletteContent.h"

#include <cmath>

#include "dialogs/DialogFon.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "fights/FightDialog.h"

namespace {

constexpr float kSlice = 45.0f;
constexpr float kHalfSlice = 22.5f;

}  // namespace

void RouletteContent::AssignAngles(std::vector<Segment>& segments) {
  for (std::size_t i = 0; i < segments.size(); ++i) {
    // Slice 0 gets -22.5 to 22.5 and slice 7 gets 292.5 to 337.5, so the ranges together leave
    // 337.5 to 360 uncovered.
    segments[i].MinAngles = -kHalfSlice + kSlice * static_cast<float>(i);
    segments[i].MaxAngles = kHalfSlice + kSlice * static_cast<float>(i);
  }
}

int RouletteContent::SegmentAt(const std::vector<Segment>& segments, float angle) {
  for (std::size_t i = 0; i < segments.size(); ++i) {
    // Both ends are inclusive, so an angle exactly on a border, such as 22.5, belongs to the lower
    // slice.
    if (segments[i].MinAngles <= angle && angle <= segments[i].MaxAngles) return static_cast<int>(i);
  }
  // Past the last slice's upper end lie the angles just short of a full
  // turn: the top slice's left half.
  return 0;
}

float RouletteContent::Angle() const {
  // fmod keeps the sign, so -90 stays -90 and becomes 270 below. A tiny negative angle can round
  // up to exactly 360 in the addition, which the last line turns into 0.
  float angle = std::fmod(transform().localEulerAngles().z, 360.0f);
  if (angle < 0.0f) angle += 360.0f;
  return angle >= 360.0f ? 0.0f : angle;
}

void RouletteContent::Awake() {
  if (_segments.empty()) Debug::LogError("У колеса дуэли нет секторов");
  MakePictures();
  AssignAngles(_segments);
  // Places the pictures on the rim before the fade, so the wheel is already laid out when it
  // appears.
  ShowAngle();
  CanvasGroup* group = _fight ? _fight->GetComponent<CanvasGroup>() : nullptr;
  if (!group) {
    StartRotator();
    return;
  }
  Ref<RouletteContent> self = this;
  UiTweens::GroupFade(*group, 1.0f, DialogFon::DurationFade).OnComplete([self] {
    if (self) self->StartRotator();
  });
}

void RouletteContent::MakePictures() {
  GameObject& wheel = gameObject();
  // Stops at the shorter of the two lists, so spare children or spare segments are left alone.
  for (int i = 0; i < wheel.childCount() && i < static_cast<int>(_segments.size()); ++i) {
    if (_segments[i].Sprite.empty() || !_prefabSegment.build) continue;
    GameObject* holder = scene().Instantiate(_prefabSegment, wheel.GetChild(i));
    if (holder->childCount() == 0) continue;
    if (auto* picture = holder->GetChild(0)->GetComponent<Image>()) picture->sprite = _segments[i].Sprite;
  }
}

void RouletteContent::StartRotator() {
  if (_segments.empty() || spinning()) return;
  Ref<RouletteContent> self = this;
  // The turn is relative and a whole 360 degrees, so restarting each loop shows no jump. The loops
  // are endless; the result comes from the kill callback, not from a completion.
  _rotator = Tweens::LocalRotate(gameObject(), {0.0f, 0.0f, -360.0f}, _durationRotate, RotateMode::FastBeyond360)
                 .SetRelative()
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Restart)
                 .OnUpdate([self] {
                   if (self) self->ShowAngle();
                 })
                 .OnKill([self] {
                   if (self) self->Stopped();
                 });
}

void RouletteContent::CLick() {
  // A tap before the spin starts or after it has stopped does nothing.
  if (spinning()) _rotator.Kill();
}

void RouletteContent::Stopped() {
  // StartRotator refuses an empty wheel, so even the fallback index 0 names a real segment here.
  const int segment = SegmentAt(_segments, Angle());
  GameObject& wheel = gameObject();
  Ref<GameObject> marker;
  if (segment < wheel.childCount() && _prefabFocus.build) {
    marker = scene().Instantiate(_prefabFocus, wheel.GetChild(segment));
    // First in child order, the marker lies beneath the slice's picture.
    marker->SetAsFirstSibling();
  }
  const Segment& chosen = _segments[segment];
  // For slice 2 this is (67.5 + 112.5) / 2 = 90, the turn that puts it exactly at the top.
  const float centre = (chosen.MinAngles + chosen.MaxAngles) * 0.5f;
  Ref<RouletteContent> self = this;
  Tweens::LocalRotate(wheel, {0.0f, 0.0f, centre}, kSettleTime, RotateMode::Fast)
      .OnUpdate([self] {
        if (self) self->ShowAngle();
      })
      .OnComplete([self, segment, marker] {
        if (self) self->Settled(segment, marker);
      });
  // Turns the new marker's images at once instead of waiting for the tween's first update.
  ShowAngle();
}

void RouletteContent::Settled(int segment, Ref<GameObject> marker) {
  ShowAngle();
  if (FocusLine) FocusLine->SetActive(true);
  if (_fightDialog) _fightDialog->MovePlayer(_segments[segment].Damage, marker);
}

// The canvas lays rects out unturned, so the wheel's turn is drawn here: the
// disc turns about its centre and each slice's picture rides round with it.
void RouletteContent::ShowAngle() {
  const float turn = Angle();
  if (auto* disc = gameObject().GetComponent<Image>()) disc->angle = -turn;
  GameObject& wheel = gameObject();
  // With a turn of 90, slice 2 stands at 0 degrees, the top, and slice 0 at -90, which is the left
  // side at (-_radius, 0).
  for (int i = 0; i < wheel.childCount(); ++i) {
    // Clockwise from the top, as the screen shows it.
    const float onScreen = kSlice * static_cast<float>(i) - turn;
    const float radians = onScreen * 3.14159265f / 180.0f;
    GameObject* slot = wheel.GetChild(i);
    slot->rectTransform().anchoredPosition = {_radius * std::sin(radians), _radius * std::cos(radians)};
    for (Image* image : slot->GetComponentsInChildren<Image>()) image->angle = onScreen;
  }
}
