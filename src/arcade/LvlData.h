#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/JsonFields.h"
#include "engine/StaticReset.h"
#include "platform/Renderer.h"

// One arcade level as authored in assets/data/arcade/levels.json: its
// platforms in course order, the material of its towers and the colours
// its blocks take in turn. The game reads the records and never changes them.
class LvlData {
 public:
  // One further move of a ring's sequence.
  struct MoveMulty {
    float Degrees = 0.0f;
    float Duration = 1.0f;
    int Ease = 0;
    JSON_FIELDS(MoveMulty, Degrees, Duration, Ease)
  };
  // How one obstacle ring turns.
  struct PatternObst {
    std::string PatternObj;  // the ring's shape, by name (ArcadePrefabs::Obstacle)
    float Degrees = 0.0f;    // per move, taken off the ring's heading
    float Duration = 1.0f;   // seconds per move
    float Delay = 0.0f;      // an angle: the shape starts at heading 180 - Delay
    int LoopType = 0;        // 0 restart, 1 back-and-forth, 2 incremental
    int Ease = 0;            // the tween ease numbers, 0..35
    std::vector<LvlData::MoveMulty> MoveMulty;
    JSON_FIELDS(PatternObst, PatternObj, Degrees, Duration, Delay, LoopType, Ease, MoveMulty)
  };
  // One platform.
  struct Step {
    int TowerSize = 1;
    std::vector<PatternObst> Obstecles;  // the first two drive the platform's rings
    JSON_FIELDS(Step, TowerSize, Obstecles)
  };
  struct Rgba {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    ::Color ToColor() const { return {r, g, b, a}; }
    JSON_FIELDS(Rgba, r, g, b, a)
  };

  std::vector<Step> LvlStep;
  struct TowerData {
    std::vector<std::string> Blocks;  // block shapes by name (MeshShapes::Block), used in turn
    std::vector<float> Scale;         // factors of a block's width and depth, used in turn
    float DeltaRotate = 0.0f;         // degrees each block turns past the one below
    float DeltaPosition = 0.0f;       // sideways offset of every second block
    JSON_FIELDS(TowerData, Blocks, Scale, DeltaRotate, DeltaPosition)
  } Tower;
  std::vector<Rgba> Colors;
  JSON_FIELDS(LvlData, LvlStep, Tower, Colors)

  // The level being played, chosen by the menu before a level starts.
  static std::shared_ptr<const LvlData> CrntLvl;

  // Every good record of the file, in play order. A record that breaks the
  // limits below is logged with its place and left out, as is one whose
  // fields have the wrong types; a missing or broken file gives none.
  static std::vector<std::shared_ptr<const LvlData>> ReadAll(const std::filesystem::path& file);
  // Why a record cannot be played (empty when it can): empty steps,
  // colours, blocks or scales, a tower under one block, a step without a
  // pattern, an unknown block or ring shape, a loop mode or ease out of range.
  static std::string Problem(const LvlData& level);

 private:
  static inline const bool resetRegistered_ = StaticReset::Register([] { CrntLvl.reset(); });
};
