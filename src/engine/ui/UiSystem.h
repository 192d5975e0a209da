#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Event.h"
#include "engine/JsonFields.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRect.h"
#include "platform/Renderer.h"
#include "platform/Window.h"

class Scene;
class GameObject;
class Component;

// Lays out, draws and routes input for every canvas of a scene. The window
// and the headless runner own one; it holds no game state of its own
// beyond the pointer's press.
class UiSystem {
 public:
  // One visible UI object as the last layout saw it.
  struct Entry {
    GameObject* object;
    UiRect rect;       // reference units, y up
    PixelRect pixels;  // window pixels, y down
    PixelRect clip;
    float alpha;
    bool raycast;  // a raycast target that can be hit (group lets taps through: false)
    int canvasOrder;
  };

  // A new user interface starts at the default window size, as a new
  // process does, whatever an earlier one (another test) left behind.
  explicit UiSystem(Renderer* renderer) : renderer_(renderer) { Screen::SetSize(Screen::kLandscape); }

  void SetWindowSize(glm::ivec2 size);
  glm::ivec2 windowSize() const { return Screen::size(); }
  float pixelsPerUnit() const;
  Renderer* renderer() const { return renderer_; }
  void SetRenderer(Renderer* renderer) { renderer_ = renderer; }

  // Every active UI object in drawing order.
  std::vector<Entry> Layout(Scene& scene) const;
  void Draw(Scene& scene, Color clear);

  // The topmost raycast target under a window pixel, or null.
  GameObject* Raycast(Scene& scene, glm::vec2 pixel) const;
  // Routes one event: pointers to handlers, keys and gamepad buttons
  // through the key map (KeyMap) to the focus, the key bindings and the
  // named comforts.
  void Handle(Scene& scene, const InputEvent& event);
  // F11 and other keys the key map leaves alone go here.
  std::function<void(const std::string& key)> onWindowKey;
  // Runs a named comfort ("quick-save", "back", ...); false when nobody
  // offers it. The comforts live above this library, so the game sets it.
  std::function<bool(const std::string& action)> runAction;

  // The button the keyboard's focus is on, while a tap could still reach
  // it; null otherwise (its panel closed, or the focus was never moved).
  GameObject* Focused(Scene& scene) const;
  void SetFocus(GameObject* button);
  // The focus moved onto this button (the self-voicing names it).
  static inline Event<GameObject&> FocusMoved;

  // Converts between reference units (y up) and window pixels (y down).
  PixelRect ToPixels(const UiRect& rect) const;
  glm::vec2 ToPixels(glm::vec2 reference) const;

  // The snapshot's "ui" list: path, name, rect (reference units, x y w h
  // from the top left), text, interactable, alpha.
  Json Snapshot(Scene& scene) const;
  static std::string PathOf(const GameObject& object);
  // The snapshot's "focus" part: the focused button's path and label, or null.
  Json FocusSnapshot(Scene& scene) const;

 private:
  void PointerDown(Scene& scene, glm::vec2 at);
  void PointerMove(Scene& scene, glm::vec2 at);
  void PointerUp(Scene& scene, glm::vec2 at);
  void Wheel(Scene& scene, glm::vec2 wheel);
  void Key(Scene& scene, const std::string& key);
  void KeyUp(const std::string& key);
  void MoveFocus(Scene& scene, int direction);
  // Clicks the topmost tappable button bound to ROLE; false when there is none.
  bool PressBound(Scene& scene, int role);
  void Escape(Scene& scene);
  bool Run(const std::string& action) const { return runAction && runAction(action); }
  GameObject* FocusIn(const std::vector<Entry>& entries) const;

  Renderer* renderer_;
  Ref<Component> pressed_;  // the handler the press went to
  Ref<Component> dragging_;
  glm::vec2 pressAt_{0.0f}, lastAt_{0.0f};
  Ref<GameObject> focus_;

  static inline const bool resetRegistered_ = StaticReset::Register([] { FocusMoved.RemoveAll(); });
};
