#pragma once
#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "FakeRenderer.h"
#include "engine/Scene.h"
#include "engine/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

inline void PrintTo(const UiRect& r, std::ostream* out) {
  *out << "{{" << r.min.x << ", " << r.min.y << "}, {" << r.max.x << ", " << r.max.y << "}}";
}

// A scene with one full-window canvas. Rects are given from the top left of
// their parent, in reference units, as the layouts are authored.
class CanvasFixture : public ::testing::Test {
 protected:
  Scene scene{"ui"};
  FakeRenderer renderer;
  UiSystem ui{&renderer};
  GameObject* canvas = nullptr;

  void SetUp() override {
    StaticReset::All();
    ui.SetWindowSize({1280, 720});
    canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->rectTransform().Stretch();
  }
  void TearDown() override { StaticReset::All(); }

  GameObject* MakeRect(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    GameObject* o = scene.CreateObject(name, parent ? parent : canvas);
    o->rectTransform().SetTopLeftRect(x, y, w, h);
    return o;
  }

  // A button at (x, y) from the top left, w x h, in reference units.
  Button* MakeButton(const std::string& name, float x, float y, float w, float h, GameObject* parent = nullptr) {
    GameObject* o = MakeRect(name, parent, x, y, w, h);
    o->AddComponent<Image>();
    return o->AddComponent<Button>();
  }

  // Where the layout put an object (reference units, y up).
  UiRect RectOf(const GameObject* o) {
    const auto entries = ui.Layout(scene);
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const UiSystem::Entry& e) { return e.object == o; });
    EXPECT_NE(it, entries.end()) << o->name << " was not laid out";
    return it == entries.end() ? UiRect{} : it->rect;
  }

  // A reference-unit point given from the canvas's top left, in window pixels.
  glm::vec2 Pixel(float x, float y) const {
    return ui.ToPixels(glm::vec2{x, Canvas::ReferenceSize(glm::vec2(ui.windowSize())).y - y});
  }

  void Press(glm::vec2 at) { ui.Handle(scene, InputEvent::Pointer(InputEvent::Type::PointerDown, at)); }
  void MoveTo(glm::vec2 at) { ui.Handle(scene, InputEvent::Pointer(InputEvent::Type::PointerMove, at)); }
  void Release(glm::vec2 at) { ui.Handle(scene, InputEvent::Pointer(InputEvent::Type::PointerUp, at)); }
  void Tap(glm::vec2 at) {
    Press(at);
    Release(at);
  }
  void Wheel(glm::vec2 at, float notches) {
    MoveTo(at);
    InputEvent e;
    e.type = InputEvent::Type::Wheel;
    e.wheel = {0.0f, notches};
    ui.Handle(scene, e);
  }
};
