#pragma once
#include <vector>

#include "economy/InventoryItem.h"
#include "engine/Component.h"
#include "engine/JsonFields.h"
#include "state/Player.h"

// The hero icon (portrait, health bar, class letter). For now it carries
// the hero record, which the save file holds; the icon's behaviour comes
// with the icon itself.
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
};
