/*
 * Works out which buttons key or gamepad focus may land on, from the same list of drawn entries
 * that pointer hits are tested against. Reachable keeps an entry when its button can be pressed
 * and the topmost hit at its centre belongs to it, then orders the survivors by position. Step
 * moves through such a list, and LabelOf reads the text for a button. No state is kept between
 * calls, so a caller's list reflects only the entries it was built from.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

// Buttons whose tops are this close (in pixels) read as one row, so a row
// of slightly uneven buttons is walked left to right.
constexpr float kRowTolerance = 12.0f;

// An object counts as within itself, and a null object is within nothing, so a pixel that hits no
// target fails the test.
bool IsWithin(const GameObject* object, const GameObject* ancestor) {
  for (const GameObject* o = object; o; o = o->parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

// The topmost raycast target at a pixel, as UiSystem::Raycast finds it.
const GameObject* HitAt(const std::vector<UiSystem::Entry>& entries, glm::vec2 pixel) {
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->raycast && it->pixels.Contains(pixel) && it->clip.Contains(pixel)) return it->object;
  }
  return nullptr;
}

bool Pressable(const UiSystem::Entry& e) {
  const Button* button = e.object->GetComponent<Button>();
  if (!button || !button->navigable || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
  return e.pixels.w >= 1.0f && e.pixels.h >= 1.0f && e.alpha > 0.01f;
}

}  // namespace

std::vector<GameObject*> FocusNavigator::Reachable(const std::vector<UiSystem::Entry>& entries) {
  struct Found {
    GameObject* object;
    PixelRect pixels;
  };
  std::vector<Found> found;
  for (const UiSystem::Entry& e : entries) {
    if (!Pressable(e)) continue;
    const glm::vec2 centre{e.pixels.x + e.pixels.w * 0.5f, e.pixels.y + e.pixels.h * 0.5f};
    // The hit may be a child of the button, such as a raycast image on it, hence the ancestor
    // walk. Only the centre is probed: a button covered or clipped there is dropped even if its
    // edges show.
    if (!IsWithin(HitAt(entries, centre), e.object)) continue;
    found.push_back({e.object, e.pixels});
  }
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (std::fabs(a.pixels.y - b.pixels.y) > kRowTolerance) return a.pixels.y < b.pixels.y;
    return a.pixels.x < b.pixels.x;
  });
  std::vector<GameObject*> out;
  out.reserve(found.size());
  for (const Found& f : found) out.push_back(f.object);
  return out;
}

GameObject* FocusNavigator::Step(const std::vector<GameObject*>& order, const GameObject* current, int direction) {
  if (order.empty()) return nullptr;
  const auto it = std::find(order.begin(), order.end(), current);
  if (it == order.end()) return direction >= 0 ? order.front() : order.back();
  const auto n = static_cast<long>(order.size());
  // Adding n keeps the left operand of % from going negative: stepping back from index 0 of 3
  // gives (0 - 1 + 3) % 3 = 2, the last one.
  const long at = ((it - order.begin()) + (direction >= 0 ? 1 : -1) + n) % n;
  return order[static_cast<std::size_t>(at)];
}

std::string FocusNavigator::LabelOf(const GameObject& button) {
  if (const Label* own = button.GetComponent<Label>()) return own->text;
  if (const Label* child = button.GetComponentInChildren<Label>()) return child->text;
  return {};
}
