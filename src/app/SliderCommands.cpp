// The slider game from a script: open it as a location script does, and
// tap it in or out of the zone the way a player times a tap.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/RunnerSnapshots.h"
#include "app/ScriptRunner.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "fights/SliderGame.h"
#include "locations/Build.h"
#include "locations/Show.h"

namespace {

// The game on screen, the newest one; `closing` also counts one that has
// ended and is fading away.
SliderGame* OpenGame(Scene& scene, bool closing) {
  SliderGame* found = nullptr;
  for (SliderGame* game : scene.FindObjectsOfType<SliderGame>()) {
    // A later match replaces an earlier one, so "newest" rests on the search listing games in the
    // order they were made. Games already marked for destruction are passed over even when
    // `closing` is true.
    if (!game->gameObject().destroyPending() && (closing || !game->Closed())) found = game;
  }
  return found;
}

// Both ends of the zone count as inside. `_slider` is read without a check, so a caller must know
// it is set, as Tap makes sure before its loop.
bool InZone(const SliderGame& game) {
  const float value = game._slider->value();
  return game._startArea <= value && value <= game._finishArea;
}

RunnerStep Open(ScriptRunner& r, const RunnerLine& line) {
  std::istringstream in(line.rest);
  // `extra` is there to catch a third word: "Рыба 2 3" fills it and is refused. Reading splits at
  // whitespace, so ITEM is a single word.
  std::string item, difficulty, extra;
  in >> item >> difficulty >> extra;
  if (item.empty() || difficulty.empty() || !extra.empty()) return r.Fail(line, "slider takes an ITEM and a DIFFICULTY");
  std::size_t used = 0;
  int complexity = 0;
  try {
    complexity = std::stoi(difficulty, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // std::stoi stops at the first character it cannot use, so "2x" leaves `used` at 1 against a
  // length of 2 and is refused. Text with no number, or one too large for an int, throws and
  // leaves 0, which cannot match since `difficulty` is not empty here.
  if (used != difficulty.size()) return r.Fail(line, "slider: DIFFICULTY is a whole number");
  if (!Show::Build) return r.Fail(line, "slider: the scene has no panel canvas");
  Show::Build->SliderGame(item, complexity);
  return RunnerStep::Next;
}

RunnerStep Tap(ScriptRunner& r, const RunnerLine& line) {
  if (line.rest != "hit" && line.rest != "miss") return r.Fail(line, "slider-tap takes hit or miss");
  const bool wantHit = line.rest == "hit";
  Scene& scene = r.game().scene();
  SliderGame* game = OpenGame(scene, false);
  if (!game || !game->_slider) return r.Fail(line, "slider-tap: no slider game is open");
  // Frames run inside the loop below and the game may be destroyed during one, so it is held by a
  // Ref that is tested again on each pass.
  Ref<SliderGame> live = game;
  // The fade-in first, then at most one sweep: the arrow crosses the whole
  // bar in that time, so it passes through the zone and outside it.
  const long limit = static_cast<long>(std::ceil((0.5f + game->_durationArrow) * 60.0f)) + 2;
  for (long frame = 0; frame <= limit; ++frame) {
    if (!live) break;
    // Tested before a frame is run, so an arrow already where it is wanted is tapped without
    // waiting. Until `_playGame` is set the position is ignored.
    if (live->_playGame && InZone(*live) == wantHit) {
      GameObject* button = live->gameObject().FindChild("SliderButton");
      // The button may sit deeper, so each direct child is asked in turn and the first find ends
      // the search.
      if (!button) {
        for (GameObject* child : live->gameObject().children()) {
          if ((button = child->FindChild("SliderButton"))) break;
        }
      }
      if (!button || !r.TapObject(*button)) return r.Fail(line, "slider-tap: the game has no SliderButton");
      return RunnerStep::Next;
    }
    r.Frames(1);
  }
  // Reached when the frames run out and also when the game went away during the wait.
  return r.Fail(line, std::string("slider-tap: the arrow never came ") + (wantHit ? "into" : "out of") + " the zone");
}

using A = RunnerArgs;
const RunnerCommands::Registration kCommands[] = {
    RunnerCommands::Registration{
        {"slider", A::Required, "ITEM DIFFICULTY",
         "open the slider game for ITEM at DIFFICULTY (1 to 4) through `Build.SliderGame`, as a location script does "
         "(\"Рыба\" needs an \"Удочка\")",
         Open}},
    RunnerCommands::Registration{
        {"slider-tap", A::Required, "hit|miss",
         "wait, frame by frame and at most the fade-in and one sweep, until the arrow is inside (`hit`) or outside "
         "(`miss`) the target zone, then tap `SliderButton` through normal input",
         Tap}},
};

const RunnerSnapshots::Registration kSnapshot{"slider", [](Json& snap, Scene& scene) {
                                                SliderGame* game = OpenGame(scene, true);
                                                // With no game the snapshot gets no "slider" key at
                                                // all. A game that has ended but is still fading is
                                                // reported, unlike in Tap.
                                                if (!game) return;
                                                snap["slider"] = {
                                                    {"item", game->NameItem},
                                                    {"difficulty", game->Difficulty},
                                                    {"hits", game->Hits},
                                                    {"misses", game->Misses},
                                                    {"value", game->_slider ? game->_slider->value() : 0.0f},
                                                    {"fill", game->_crntTrue},
                                                    {"playing", game->_playGame},
                                                };
                                              }};

}  // namespace
