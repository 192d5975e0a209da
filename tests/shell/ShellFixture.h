#pragma once
#include <memory>

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/StaticReset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "state/SS.h"

// A scene with a canvas, a screen size of the test's choosing and a save
// record of its own, so language and screen changes do not leak.
class ShellFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 1 / 60.f;

  Scene scene{"shell"};
  GameObject* canvas = nullptr;

  void SetUp() override {
    StaticReset::All();
    canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->rectTransform().Stretch();
  }
  void TearDown() override {
    scene.DestroyAll();
    StaticReset::All();
  }

  GameObject* Ui(const char* name, GameObject* parent = nullptr) {
    return scene.CreateObject(name, parent ? parent : canvas);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) scene.Step(kDt);
  }
  // Frames a tween of `seconds` made during a frame needs after it: it first
  // moves on the next frame.
  static int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
};
