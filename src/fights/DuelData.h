#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "fights/FightDialog.h"
#include "fights/RouletteContent.h"

// The duel's authored content (data/duels.json): its opponents, the wheel's
// slices, the hero's health and the wheel's speed.
struct DuelData {
  std::int32_t HeroHP = 100;
  float DurationRotate = 3.0f;  // seconds per full turn
  std::vector<FightDialog::Enemy> Enemes;
  std::vector<RouletteContent::Segment> Segments;

  // Bad records are logged and left out; a missing or broken file gives no
  // opponents and no slices.
  static DuelData Read(const std::filesystem::path& file);
};
