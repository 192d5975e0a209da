#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/JsonFields.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

class FightDialog;

// The duel's wheel of eight slices. It spins until the player taps it; the
// slice under the pointer then decides the hero's blow.
class RouletteContent : public Component {
 public:
  struct Segment {
    float MinAngles = 0.0f;  // the wheel's turn, in degrees, for which the slice is under the pointer
    float MaxAngles = 0.0f;
    std::string Name;
    std::string Sprite;  // empty: the slice stays blank
    float Damage = 0.0f;

    JSON_FIELDS(Segment, Name, Sprite, Damage)
  };

  static constexpr float kSettleTime = 1.0f;

  // --- configured by the panel template ---
  std::vector<Segment> _segments;  // one per child of the wheel, in child order
  Prefab _prefabSegment;           // holds a slice's picture in its first child
  Prefab _prefabFocus;             // the ring over the chosen slice
  Ref<GameObject> FocusLine;       // lights the pointer while a blow is shown
  Ref<GameObject> _fight;          // the duel panel, faded in at the start
  Ref<FightDialog> _fightDialog;
  float _durationRotate = 3.0f;  // seconds per full turn
  float _radius = 150.0f;        // how far from the hub the slice pictures sit

  // The player's tap on the wheel.
  void CLick();
  void StartRotator();

  // The wheel's turn, 0 <= angle < 360.
  float Angle() const;
  bool spinning() const { return _rotator.IsActive(); }

  // Slice i covers -22.5 + 45i .. 22.5 + 45i degrees.
  static void AssignAngles(std::vector<Segment>& segments);
  // The first slice in order whose range holds the angle; slice 0 when none does.
  static int SegmentAt(const std::vector<Segment>& segments, float angle);

  void Awake() override;

 private:
  void Stopped();
  void Settled(int segment, Ref<GameObject> marker);
  void MakePictures();
  void ShowAngle();

  Tween _rotator;
};
