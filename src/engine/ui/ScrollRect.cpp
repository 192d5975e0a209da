#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace {

glm::vec2 ScaleOf(const GameObject& o) { return {o.transform().localScale.x, o.transform().localScale.y}; }

// The rect of `target`, a descendant of `top` (or `top` itself), as the
// layout pass will place it under `top`'s rect.
bool RectBelow(const GameObject& top, const UiRect& topRect, GameObject& target, UiRect& out) {
  std::vector<GameObject*> chain;
  for (GameObject* o = &target; o != &top; o = o->parent()) {
    if (!o) return false;
    chain.push_back(o);
  }
  UiRect rect = topRect;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    GameObject& o = **it;
    if (o.hasRectTransform()) rect = PlaceRect(o.rectTransform(), rect, ScaleOf(o));
  }
  out = rect;
  return true;
}

// How far the content has to move along one axis to stay within its ends:
// a larger content covers the view, a smaller one rests at `restEdge`.
float Correction(float viewMin, float viewMax, float contentMin, float contentMax, bool restAtMax) {
  const float viewSize = viewMax - viewMin;
  const float contentSize = contentMax - contentMin;
  if (contentSize <= viewSize) return restAtMax ? viewMax - contentMax : viewMin - contentMin;
  if (contentMin > viewMin) return viewMin - contentMin;
  if (contentMax < viewMax) return viewMax - contentMax;
  return 0.0f;
}

}  // namespace

bool ScrollRect::CurrentBounds(Bounds& out) const {
  GameObject* c = content.get();
  if (!laidOut_ || !c) return false;
  out.view = view_;
  out.content = PlaceRect(c->rectTransform(), contentParent_, ScaleOf(*c));
  return true;
}

void ScrollRect::ControlChildren(GameObject& object, const UiRect& own) {
  GameObject* c = content.get();
  GameObject* v = viewport ? viewport.get() : &object;
  if (!c || !v || !c->parent()) return;
  // The content sits anywhere below the viewport, the viewport anywhere
  // below the scroll view (usually child and grandchild).
  if (!RectBelow(object, own, *v, view_) || !RectBelow(object, own, *c->parent(), contentParent_)) return;
  laidOut_ = true;
  ApplyPending();
  // The content may have grown or shrunk since (items added or removed).
  Clamp();
}

void ScrollRect::ApplyPending() {
  if (!hasPending_) return;
  hasPending_ = false;
  SetNormalizedPosition(pending_);
}

void ScrollRect::Clamp() {
  Bounds b;
  if (!CurrentBounds(b)) return;
  glm::vec2 fix{0.0f};
  if (horizontal) fix.x = Correction(b.view.min.x, b.view.max.x, b.content.min.x, b.content.max.x, false);
  if (vertical) fix.y = Correction(b.view.min.y, b.view.max.y, b.content.min.y, b.content.max.y, true);
  content->rectTransform().anchoredPosition += fix;
}

glm::vec2 ScrollRect::normalizedPosition() const {
  Bounds b;
  if (!CurrentBounds(b)) return hasPending_ ? pending_ : glm::vec2{0.0f, 1.0f};
  const glm::vec2 excess = b.content.size() - b.view.size();
  glm::vec2 n{0.0f, 1.0f};
  if (excess.x > 0.0f) n.x = std::clamp((b.view.min.x - b.content.min.x) / excess.x, 0.0f, 1.0f);
  if (excess.y > 0.0f) n.y = std::clamp((b.view.min.y - b.content.min.y) / excess.y, 0.0f, 1.0f);
  return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  position = glm::clamp(position, glm::vec2(0.0f), glm::vec2(1.0f));
  Bounds b;
  if (!CurrentBounds(b)) {
    pending_ = position;
    hasPending_ = true;
    return;
  }
  const glm::vec2 excess = glm::max(b.content.size() - b.view.size(), glm::vec2(0.0f));
  const glm::vec2 wantedMin = b.view.min - position * excess;
  glm::vec2 delta = wantedMin - b.content.min;
  if (!horizontal) delta.x = 0.0f;
  if (!vertical) delta.y = 0.0f;
  content->rectTransform().anchoredPosition += delta;
  Clamp();
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  SetNormalizedPosition({normalizedPosition().x, position});
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
  SetNormalizedPosition({position, normalizedPosition().y});
}

void ScrollRect::ScrollBy(glm::vec2 delta) { Move(delta); }

void ScrollRect::Move(glm::vec2 delta) {
  GameObject* c = content.get();
  if (!c) return;
  if (!horizontal) delta.x = 0.0f;
  if (!vertical) delta.y = 0.0f;
  c->rectTransform().anchoredPosition += delta;
  Clamp();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  // Pixels grow downwards, reference units upwards.
  const float ppu = Canvas::ScaleFactor(glm::vec2(Screen::size()));
  Move({data.delta.x / ppu, -data.delta.y / ppu});
}

void ScrollRect::OnScroll(const PointerEventData& data) {
  // A wheel turned up shows what is above: the content goes down. A view
  // that only scrolls sideways takes the ordinary wheel as well, up
  // meaning towards its start.
  glm::vec2 delta{-data.wheel.x * wheelStep, -data.wheel.y * wheelStep};
  if (horizontal && !vertical && data.wheel.x == 0.0f) delta.x = data.wheel.y * wheelStep;
  Move(delta);
}

bool ScrollRect::ScrollByKey(const std::string& key) {
  if (!vertical || !isActiveAndEnabled()) return false;
  float page = 0.0f;
  if (Bounds b; CurrentBounds(b)) page = b.view.size().y;
  float step;
  if (key == "up") {
    step = -keyStep;
  } else if (key == "down") {
    step = keyStep;
  } else if (key == "pageup") {
    step = -page;
  } else if (key == "pagedown") {
    step = page;
  } else {
    return false;
  }
  Move({0.0f, step});
  return true;
}

bool ScrollRect::RouteKey(const std::vector<UiSystem::Entry>& drawn, const std::string& key) {
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    ScrollRect* scroll = it->object->GetComponent<ScrollRect>();
    if (scroll && scroll->isActiveAndEnabled()) return scroll->ScrollByKey(key);
  }
  return false;
}
