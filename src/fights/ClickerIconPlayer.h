#pragma once
#include <string>
#include <vector>

#include "economy/InventoryItem.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/JsonFields.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "state/Player.h"

class Clicker;

// The hero icon: portrait, name, class letter, the health bar and the repair
// button. It also carries the hero record, which the save file holds. Health
// changes only through GetHP.
class ClickerIconPlayer : public Component {
 public:
  // The record of one hero: health, experience, level, coins, items, music
  // position and story ratings. Health changes only through the hero icon,
  // experience only through the level manager.
  struct Specifications {
    Player Name = Player::Tarvik;
    float HP = 1.0f;  // 0..1, 1 = full
    float EXP = 0.0f;
    int LVL = 1;  // 1..4 are the classes C, B, A, S
    int Coins = 100;
    std::vector<InventoryItem> ItemsInventory;
    int IndexMusic = 0;
    float StatHealth = 0.0f;
    float StatDamage = 0.0f;
    float StatResident = 0.0f;
    float StatAgress = 0.0f;
    float StatOrlen = 0.0f;

    Specifications() = default;
    explicit Specifications(Player hero) : Name(hero) {}

    bool operator==(const Specifications&) const = default;

    JSON_FIELDS(Specifications, Name, HP, EXP, LVL, Coins, ItemsInventory, IndexMusic, StatHealth, StatDamage,
                StatResident, StatAgress, StatOrlen)
  };

  // --- configured by the scene composition ---
  Ref<Label> _testTestLeft;   // advert counters (a development aid)
  Ref<Label> _testTestRight;
  Ref<Image> _icon;           // the portrait
  Ref<::Slider> Slider;       // the health bar, 0..1
  Ref<::Clicker> Clicker;     // the running clicker fight, set by it
  std::string _tarvikIcon;    // portraits (sprite names)
  std::string _vovizIcon;
  Ref<Label> Lvl;             // the class letter
  Ref<GameObject> _nameTarvik;
  Ref<GameObject> _nameVoviz;
  Ref<GameObject> Repair;     // the repair button's object
  float _duration = 10.0f;    // seconds a full bar takes to drain in a fight

  // --- published when created ---
  static inline Ref<::Slider> StaticHP;
  static inline Ref<Image> _fillImg;  // the bar's fill: first child of its second child
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    StaticHP = nullptr;
    _fillImg = nullptr;
  });

  // The active hero's record. Before the save component has started a first
  // game, Player is still empty: then it is the Tarvik record, as the save
  // component will make it.
  static Specifications& ActiveHero();

  // Shows the active hero as the save record has it.
  void Refresh();

  // Changes the hero's health by `delta` (kept within 0..1); the bar follows in 1.5 s.
  static void GetHP(float delta);
  // A green flash of the bar for a gain, a red one for a loss.
  static void GetHPColor(float delta);

  // --- the clicker fight's drain ---
  void Build(float duration) { _duration = duration; }
  void SliderAnim();
  void Stop();

  // --- buttons ---
  void ClickRepair();
  void ShowAds();
  void LvlUp();
  // The slider game is over the icon: its music.
  void AfterDelete();

  void Awake() override;
  void OnDestroy() override;

 private:
  // Full health at once: the repair paid for.
  void Repaired();

  Tween _sliderAnim;
  Event<>::Token _refreshToken = 0;
};
