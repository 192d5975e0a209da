#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "fights/SliderGame.h"
#include "locations/Build.h"
#include "locations/Show.h"
#include "missions/NovelFixture.h"

// The story in the middle, with a slider game opened by the panel factory
// as a location script opens it. Taps are made at an arrow put where the
// case needs it: the sweep is stopped first, so a tap reads exactly that.
class SliderFixture : public NovelFixture {
 protected:
  Ref<SliderGame> slider;

  // The game on screen (fading away included); null when there is none.
  SliderGame* Live() const {
    SliderGame* found = nullptr;
    for (SliderGame* g : game->scene().FindObjectsOfType<SliderGame>()) {
      if (!g->gameObject().destroyPending()) found = g;
    }
    return found;
  }

  // Opens the game and plays its fade-in.
  SliderGame& Open(const std::string& item, int difficulty) {
    Show::Build->SliderGame(item, difficulty);
    slider = Live();
    EXPECT_NE(slider, nullptr) << item;
    Seconds(0.55f);
    return *slider;
  }

  // A tap at `value` of the bar, made the way the game gets it from its button.
  void TapAt(float value) {
    slider->_arrowMove.Kill();
    slider->_slider->SetValue(value);
    slider->Click();
  }

  // Hits, each followed by the picture's 0.3 s fill, until the game ends
  // (at most `limit` of them); how many it took.
  int HitUntilClosed(int limit = 40) {
    int taps = 0;
    while (slider && !slider->Closed() && taps < limit) {
      TapAt(0.5f);
      ++taps;
      Seconds(0.35f);
    }
    return taps;
  }
};
