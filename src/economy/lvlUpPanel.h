#pragma once
#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "fights/ClickerIconPlayer.h"

// The level panel: the celebration of a level-up (the class letter turning
// into the next one) or, from the hero icon, the hero's sheet with the five
// rating bars, the class locks and the upgrade parts owned.
class lvlUpPanel : public Component {
 public:
  // The next panel opens as a celebration; set by the experience bar just before it asks.
  static inline bool LvlUp = false;
  static inline const bool resetRegistered_ = StaticReset::Register([] { LvlUp = false; });

  // --- configured by the panel template ---
  Prefab _preferens;  // the settings panel
  Ref<GameObject> _title;
  Ref<Label> _titleText;
  Ref<GameObject> _badge;
  Ref<GameObject> _stat;
  Ref<Label> _lvl;
  Ref<::Slider> _health, _damage, _agress, _resident, _repOrlen;
  Ref<GameObject> _item1, _item2, _item3, _item4;
  Ref<GameObject> _close1, _close2, _close3, _close4;

  void ClickContinum();
  void PreferensOpen();
  // A sparring duel from the hero's sheet.
  void DuelOpen();
  // Lifts the locks of every class up to `level`.
  void Baze(int level);

  // Whether this panel opened as a celebration (for tests and the runner).
  bool celebration() const { return _celebration; }

  void Awake() override;

 private:
  void Celebrate();
  void Sheet();
  void ShowBars(float health, float damage, float agress, float resident, float orlen);
  void ShowUpgrades();
  Routine LevelUpAnimation();

  Ref<CanvasGroup> _canvasGroup;
  std::shared_ptr<ClickerIconPlayer::Specifications> _player;
  bool _celebration = false;
};
