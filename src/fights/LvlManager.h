#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

// The experience bar beside the hero icon. Experience changes only through
// GetExp, which also carries out the level-ups: each opens the level panel
// as a celebration, one after the other.
class LvlManager : public Component {
 public:
  // --- configured by the scene composition ---
  Ref<Label> _textExp;  // "EXP/threshold"

  // The live bar (set when created).
  static inline Ref<LvlManager> Static;
  static inline const bool resetRegistered_ = StaticReset::Register([] { Static = nullptr; });

  // The experience a level needs: 100 at level 1, 180 at level 2, 320 from level 3 on.
  static float MaxExp(int lvl);

  void GetExp(float amount);
  // Threshold and text for the active hero's level.
  void UpdateExp();
  // The creation step: the active hero's experience, threshold and bar
  // (run again by the hero switch).
  void ShowHero();

  float maxExp() const { return _maxExp; }

  void Awake() override;

 private:
  void LevelUp(float excess);
  // When the full bar has been shown: the panel, the new class, the rest.
  void AfterLevelUp(float excess);

  Ref<::Slider> _slider;  // its own bar
  float _maxExp = 100.0f;
};
