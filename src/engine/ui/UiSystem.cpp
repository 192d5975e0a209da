/*
 * Lays out a scene's canvases, draws them, and turns input events into calls on pointer handlers,
 * buttons and the focus. Layout walks the object tree afresh for each request and returns a flat
 * list in drawing order; Draw goes through it forwards, while Raycast and PressBound go backwards
 * so that the topmost object wins. Pointer down, move and up share the pressed and dragging
 * references and the press position, so they depend on arriving in that order. Keys become
 * commands through KeyMap, which may move the focus, press a button or run a named action.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusFrame.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/KeyMap.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"

namespace {

constexpr float kDragThreshold = 10.0f;  // pixels before a press becomes a drag

// Rects that do not meet give a size of zero instead of a negative one: spans 0 to 10 and 20 to 30
// yield x 20, width 0.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// What an object inherits from those above it. It is passed by value, so a change made for one
// subtree does not leak into its siblings.
struct WalkState {
  UiRect parent;
  float alpha;
  bool blocks;
  PixelRect clip;
  int order;
};

// Root canvases in drawing order: ascending sort order, then creation.
std::vector<Canvas*> RootCanvases(Scene& scene) {
  std::vector<Canvas*> out;
  for (Canvas* c : scene.FindObjectsOfType<Canvas>()) {
    if (!c->enabled()) continue;
    bool nested = false;
    for (const GameObject* o = c->gameObject().parent(); o && !nested; o = o->parent()) {
      // Nested canvases are reached by the walk from their outer canvas; taking them as roots too
      // would list their objects twice.
      nested = o->GetComponent<Canvas>() != nullptr;
    }
    if (!nested) out.push_back(c);
  }
  // Stable, so canvases of equal sort order keep the order in which they were found.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

// A cast across the class hierarchy, since a handler is a second base beside Component. Null in
// gives null out, so callers need not check first.
PointerHandler* HandlerOf(Component* c) { return c ? dynamic_cast<PointerHandler*>(c) : nullptr; }

// The nearest component at or above `object` that handles pointers and
// passes `accepts`.
template <typename Pred>
Component* FindHandler(GameObject* object, Pred accepts) {
  for (GameObject* o = object; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      // A disabled component or one being destroyed is passed over, and the search goes on
      // upwards.
      if (!c->isActiveAndEnabled() || c->destroyPending()) continue;
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && accepts(*h)) return c.get();
    }
  }
  return nullptr;
}

}  // namespace

void UiSystem::SetWindowSize(glm::ivec2 size) {
  Screen::SetSize(size);
}

float UiSystem::pixelsPerUnit() const { return Canvas::ScaleFactor(glm::vec2(Screen::size())); }

PixelRect UiSystem::ToPixels(const UiRect& r) const {
  const float s = pixelsPerUnit();
  // Flips y: with a screen 1000 high and scale 2, a rect from y 100 to 150 has its top at 1000 -
  // 300 = 700 and is 100 high. That is why the rect's max, not its min, gives the pixel y.
  return {r.min.x * s, static_cast<float>(Screen::size().y) - r.max.y * s, r.size().x * s, r.size().y * s};
}

glm::vec2 UiSystem::ToPixels(glm::vec2 p) const {
  const float s = pixelsPerUnit();
  return {p.x * s, static_cast<float>(Screen::size().y) - p.y * s};
}

// Const for the system but not for the scene: layout controllers run here and may change rect
// transforms or their own state, even when the caller just wants a raycast. Parents come before
// their children in the list.
std::vector<UiSystem::Entry> UiSystem::Layout(Scene& scene) const {
  std::vector<Entry> out;
  const glm::vec2 reference = Canvas::ReferenceSize(glm::vec2(Screen::size()));
  const PixelRect screen{0, 0, static_cast<float>(Screen::size().x), static_cast<float>(Screen::size().y)};

  std::function<void(GameObject&, WalkState)> walk = [&](GameObject& o, WalkState state) {
    // An object destroyed this frame is gone for the player already: a
    // second tap queued in the same frame must not reach it (a double buy).
    if (!o.activeSelf() || o.destroyPending()) return;
    std::vector<LayoutController*> controllers;
    for (const auto& c : o.components()) {
      auto* lc = dynamic_cast<LayoutController*>(c.get());
      if (lc && c->enabled()) controllers.push_back(lc);
    }
    if (o.hasRectTransform()) {
      // Must come before PlaceRect, so that what a controller sets on its own rect counts in this
      // same pass.
      for (LayoutController* lc : controllers) lc->ControlOwnRect(o.rectTransform(), state.parent);
    }
    const glm::vec2 scale{o.transform().localScale.x, o.transform().localScale.y};
    // An object without a rect transform takes over its parent's rect, so its children are laid
    // out as if it were not there.
    const UiRect rect = o.hasRectTransform() ? PlaceRect(o.rectTransform(), state.parent, scale) : state.parent;
    if (const CanvasGroup* group = o.GetComponent<CanvasGroup>(); group && group->enabled()) {
      // Groups add up on the way down: 0.5 inside 0.5 gives 0.25. Once a group stops blocking
      // raycasts, a group below it cannot turn them on again.
      state.alpha *= group->alpha;
      state.blocks = state.blocks && group->blocksRaycasts;
    }
    const PixelRect pixels = ToPixels(rect);
    bool raycast = false;
    for (const auto& c : o.components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (g && g->enabled() && g->raycastTarget) raycast = state.blocks;
    }
    out.push_back({&o, rect, pixels, state.clip, state.alpha, raycast, state.order});
    if (const RectMask* mask = o.GetComponent<RectMask>(); mask && mask->enabled()) {
      // Narrowed after the entry is stored, so the mask's own graphics keep the outer clip and
      // just its descendants are cut.
      state.clip = Intersect(state.clip, pixels);
    }
    state.parent = rect;
    // Runs before the walk goes down, so children are placed with what the controller has set on
    // them.
    for (LayoutController* lc : controllers) lc->ControlChildren(o, rect);
    for (GameObject* child : o.children()) walk(*child, state);
  };

  int order = 0;
  for (Canvas* canvas : RootCanvases(scene)) {
    GameObject& root = canvas->gameObject();
    // The walk checks an object's own active flag and starts at the canvas, so inactive ancestors
    // have to be ruled out here.
    if (!root.activeInHierarchy()) continue;
    const UiRect whole{{0.0f, 0.0f}, reference};
    walk(root, {whole, 1.0f, true, screen, order++});
  }
  return out;
}

void UiSystem::Draw(Scene& scene, Color clear) {
  if (!renderer_) return;
  renderer_->BeginFrame(Screen::size().x, Screen::size().y, clear);
  const float ppu = pixelsPerUnit();
  const std::vector<Entry> entries = Layout(scene);
  for (const Entry& e : entries) {
    bool clipped = false;
    // A clip that covers the whole screen would cut nothing, so it is not pushed.
    if (e.clip.w < static_cast<float>(Screen::size().x) || e.clip.h < static_cast<float>(Screen::size().y) || e.clip.x > 0 ||
        e.clip.y > 0) {
      renderer_->PushClip(e.clip);
      clipped = true;
    }
    for (const auto& c : e.object->components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (g && g->enabled()) g->Draw(*renderer_, e.pixels, ppu, e.alpha);
    }
    if (clipped) renderer_->PopClip();
  }
  // Over everything, so a panel's own pictures never hide where the focus is.
  if (const GameObject* focused = FocusIn(entries)) {
    for (const Entry& e : entries) {
      if (e.object == focused) FocusFrame::Draw(*renderer_, e.pixels, ppu);
    }
  }
  renderer_->EndFrame();
}

GameObject* UiSystem::Raycast(Scene& scene, glm::vec2 pixel) const {
  const std::vector<Entry> entries = Layout(scene);
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    // The clip is tested as well, so the part of an object hidden by a mask cannot be hit.
    if (it->raycast && it->pixels.Contains(pixel) && it->clip.Contains(pixel)) return it->object;
  }
  return nullptr;
}

// ---------------------------------------------------------------- input

void UiSystem::Handle(Scene& scene, const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::PointerDown: PointerDown(scene, event.position); break;
    case InputEvent::Type::PointerMove: PointerMove(scene, event.position); break;
    case InputEvent::Type::PointerUp: PointerUp(scene, event.position); break;
    case InputEvent::Type::Wheel: Wheel(scene, event.wheel); break;
    case InputEvent::Type::KeyDown: Key(scene, event.key); break;
    case InputEvent::Type::KeyUp: KeyUp(event.key); break;
    // A resize event carries the new window size in its position.
    case InputEvent::Type::Resized: SetWindowSize(glm::ivec2(event.position)); break;
    default: break;
  }
}

void UiSystem::PointerDown(Scene& scene, glm::vec2 at) {
  // A player who takes the mouse does not need the keyboard's frame.
  focus_ = nullptr;
  Input::Press(at);
  pressAt_ = lastAt_ = at;
  dragging_ = nullptr;
  // A hit on a child without a handler goes to the nearest one above it.
  Component* handler = FindHandler(Raycast(scene, at), [](PointerHandler&) { return true; });
  pressed_ = handler;
  if (auto* h = HandlerOf(handler)) h->OnPointerDown({at, at, {0, 0}, {0, 0}});
}

void UiSystem::PointerMove(Scene& scene, glm::vec2 at) {
  Input::Move(at);
  const glm::vec2 delta = at - lastAt_;
  lastAt_ = at;
  // The position is recorded even when nothing is held, so the next delta starts from here.
  if (!Input::PointerHeld()) return;
  if (auto* d = HandlerOf(dragging_.get())) {
    d->OnDrag({at, pressAt_, delta, {0, 0}});
    return;
  }
  // Measured from the press, so small moves add up: steps of 6 pixels start the drag at 12.
  if (glm::length(at - pressAt_) < kDragThreshold) return;
  // Looks under the press point, not the current one, so the drag belongs to what was first
  // touched. It may be a different component from the pressed one, for instance an ancestor that
  // wants drags.
  Component* target = FindHandler(Raycast(scene, pressAt_), [](PointerHandler& h) { return h.WantsDrag(); });
  if (!target) return;
  dragging_ = target;
  auto* d = HandlerOf(target);
  // The begin event carries the whole way from the press, the drag event just the last step: 12
  // and 6 for two steps of 6.
  d->OnBeginDrag({at, pressAt_, at - pressAt_, {0, 0}});
  d->OnDrag({at, pressAt_, delta, {0, 0}});
}

void UiSystem::PointerUp(Scene& scene, glm::vec2 at) {
  Input::Release(at);
  const PointerEventData data{at, pressAt_, at - lastAt_, {0, 0}};
  Ref<Component> pressed = pressed_;
  // Copied and cleared first, so no press is recorded while the handler runs.
  pressed_ = nullptr;
  if (auto* h = HandlerOf(pressed.get())) h->OnPointerUp(data);
  if (Ref<Component> dragging = dragging_; dragging) {
    dragging_ = nullptr;
    if (auto* d = HandlerOf(dragging.get())) d->OnEndDrag(data);
    return;  // a drag is not a click
  }
  // A click needs the release over the same control that took the press.
  Component* under = FindHandler(Raycast(scene, at), [](PointerHandler&) { return true; });
  // Press and release may both have hit nothing; testing pressed keeps two nulls from matching as
  // a click.
  if (pressed && under == pressed.get()) {
    if (auto* h = HandlerOf(under)) h->OnPointerClick(data);
  }
}

void UiSystem::Wheel(Scene& scene, glm::vec2 wheel) {
  Component* target =
      FindHandler(Raycast(scene, Input::PointerPosition()), [](PointerHandler& h) { return h.WantsScroll(); });
  if (auto* h = HandlerOf(target)) {
    h->OnScroll({Input::PointerPosition(), pressAt_, {0, 0}, wheel});
    return;
  }
  // The wheel turned up over the dialog box (its "next" control) goes back
  // a step, as readers of story games expect.
  if (wheel.y <= 0.0f) return;
  for (GameObject* o = Raycast(scene, Input::PointerPosition()); o; o = o->parent()) {
    const KeyBinding* binding = o->GetComponent<KeyBinding>();
    if (binding && binding->enabled() && binding->role == KeyBinding::Role::Advance) {
      Run("back");
      return;
    }
  }
}

void UiSystem::Key(Scene& scene, const std::string& key) {
  using Kind = KeyMap::Command::Kind;
  // Page keys scroll the topmost scroll view while one is open.
  if ((key == "pageup" || key == "pagedown") && ScrollRect::RouteKey(Layout(scene), key)) return;
  const KeyMap::Command command = KeyMap::For(key, true);
  switch (command.kind) {
    case Kind::FocusNext:
    case Kind::FocusPrev: {
      const std::vector<Entry> entries = Layout(scene);
      if (FocusNavigator::Reachable(entries).empty()) {
        // Nothing to move between: the arrows scroll, as they always did.
        ScrollRect::RouteKey(entries, key);
        return;
      }
      MoveFocus(scene, command.kind == Kind::FocusNext ? 1 : -1);
      return;
    }
    case Kind::Press:
      // A focused object takes the key itself; the advance button is tried when nothing reachable
      // has the focus.
      if (GameObject* focused = Focused(scene)) {
        if (Button* button = focused->GetComponent<Button>()) button->Click();
        return;
      }
      PressBound(scene, static_cast<int>(KeyBinding::Role::Advance));
      return;
    case Kind::Advance: PressBound(scene, static_cast<int>(KeyBinding::Role::Advance)); return;
    case Kind::Escape: Escape(scene); return;
    case Kind::Action: Run(command.action); return;
    case Kind::FireOn: Input::SetFireHeld(true); return;
    case Kind::FireOff: Input::SetFireHeld(false); return;
    case Kind::None: break;
  }
  // Reached for keys without a command, since the other cases return above.
  if (onWindowKey) onWindowKey(key);
}

// A release matters for commands that KeyMap ties to letting go of a key; the rest are ignored.
void UiSystem::KeyUp(const std::string& key) {
  using Kind = KeyMap::Command::Kind;
  const KeyMap::Command command = KeyMap::For(key, false);
  if (command.kind == Kind::Action) Run(command.action);
  if (command.kind == Kind::FireOff) Input::SetFireHeld(false);
}

bool UiSystem::PressBound(Scene& scene, int role) {
  // The topmost bound button that could be tapped now.
  const std::vector<Entry> entries = Layout(scene);
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const KeyBinding* binding = it->object->GetComponent<KeyBinding>();
    Button* button = it->object->GetComponent<Button>();
    if (!binding || !binding->enabled() || static_cast<int>(binding->role) != role || !button) continue;
    // A button that cannot be pressed does not block the key; the search goes on to those beneath
    // it.
    if (!button->isActiveAndEnabled() || !button->IsInteractable()) continue;
    // A binding may ask the key for a comfort of its own (the dialog's ✕
    // asks before it skips); while nobody offers it the button is pressed.
    if (!binding->action.empty() && Run(binding->action)) return true;
    button->Click();
    return true;
  }
  // Tells Escape that no button took the key, so it can fall back to the game menu.
  return false;
}

void UiSystem::Escape(Scene& scene) {
  if (PressBound(scene, static_cast<int>(KeyBinding::Role::Close))) return;
  Run("game-menu");
}

void UiSystem::MoveFocus(Scene& scene, int direction) {
  const std::vector<GameObject*> order = FocusNavigator::Reachable(Layout(scene));
  GameObject* next = FocusNavigator::Step(order, focus_.get(), direction);
  // A null result clears the focus, and then no event is raised.
  focus_ = next;
  if (next) FocusMoved.Invoke(*next);
}

GameObject* UiSystem::FocusIn(const std::vector<Entry>& entries) const {
  GameObject* focused = focus_.get();
  if (!focused) return nullptr;
  const std::vector<GameObject*> reachable = FocusNavigator::Reachable(entries);
  // A focused object that cannot be reached now counts as no focus, but focus_ is left as it is,
  // so the focus returns once the object is reachable again.
  return std::find(reachable.begin(), reachable.end(), focused) == reachable.end() ? nullptr : focused;
}

// Unlike MoveFocus this raises no event, and the target is not checked here; FocusIn filters it on
// use.
void UiSystem::SetFocus(GameObject* button) { focus_ = button; }

GameObject* UiSystem::Focused(Scene& scene) const {
  // Spares a whole layout when nothing has the focus.
  if (!focus_) return nullptr;
  return FocusIn(Layout(scene));
}

// ---------------------------------------------------------------- snapshot

std::string UiSystem::PathOf(const GameObject& object) {
  std::string path = object.name;
  for (const GameObject* o = object.parent(); o; o = o->parent()) path = o->name + "/" + path;
  return path;
}

Json UiSystem::Snapshot(Scene& scene) const {
  Json list = Json::array();
  const glm::vec2 reference = Canvas::ReferenceSize(glm::vec2(Screen::size()));
  for (const Entry& e : Layout(scene)) {
    Json item = Json::object();
    item["path"] = PathOf(*e.object);
    item["name"] = e.object->name;
    const glm::vec2 size = e.rect.size();
    // In reference units, not pixels, with y turned to grow downwards: a height of 1080 and a top
    // edge at 1000 give y 80.
    item["rect"] = Json::array({e.rect.min.x, reference.y - e.rect.max.y, size.x, size.y});
    if (const Label* label = e.object->GetComponent<Label>()) item["text"] = label->text;
    if (const Button* button = e.object->GetComponent<Button>()) item["interactable"] = button->IsInteractable();
    item["alpha"] = e.alpha;
    list.push_back(std::move(item));
  }
  return list;
}

Json UiSystem::FocusSnapshot(Scene& scene) const {
  const GameObject* focused = Focused(scene);
  // Becomes a JSON null, which tells no focus apart from an object with an empty label.
  if (!focused) return nullptr;
  return Json{{"path", PathOf(*focused)}, {"label", FocusNavigator::LabelOf(*focused)}};
}
