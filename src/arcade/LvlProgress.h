#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"

class GameObject;
class Label;

// The in-level interface: the points counter and the bonus popups. The
// tower calls PointUpdate once per broken block and the companion sphere
// calls Bonus; both are bound by the counter of the running level.
class LvlProgress : public Component {
 public:
  static constexpr float kBonusPoints = 10.0f;

  static inline std::function<void()> PointUpdate;
  static inline std::function<void()> Bonus;
  // The in-level interface object: hidden when a level is lost, shown
  // again on a continue.
  static inline Ref<GameObject> UI;

  Ref<Label> _pointCounter;
  Prefab _bonus;

  void Awake() override;
  void OnDestroy() override;
  void PointUpdateVoid();
  void BonusVoid();

 private:
  static inline const LvlProgress* bound_ = nullptr;  // only compared, never followed
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    bound_ = nullptr;
    PointUpdate = nullptr;
    Bonus = nullptr;
    UI = nullptr;
  });
};
