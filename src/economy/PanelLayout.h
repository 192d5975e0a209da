#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLayout.h"
#include "shell/AdaptiveText.h"

// How the economy's panels are put together: rects in reference units (720
// on the window's short side), labels that auto-size, texts in the three
// languages. Shared by the panel templates of the economy, missions and fights.
namespace PanelLayout {

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kInk{0.96f, 0.93f, 0.86f, 1.0f};   // text on the dark panels
inline constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.62f};     // behind a modal panel
inline constexpr Color kGold{1.0f, 0.82f, 0.35f, 1.0f};

inline GameObject* Child(GameObject& parent, const std::string& name) {
  return parent.scene().CreateObject(name, &parent);
}

// A rect of `size` whose pivot sits at `anchor` of the parent, moved by `offset`.
inline void Pin(GameObject& object, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 offset, glm::vec2 size) {
  RectTransform& rt = object.rectTransform();
  rt.anchorMin = rt.anchorMax = anchor;
  rt.pivot = pivot;
  rt.anchoredPosition = offset;
  rt.sizeDelta = size;
}

// The whole parent less the given margins.
inline void Inset(GameObject& object, float left, float right, float top, float bottom) {
  RectTransform& rt = object.rectTransform();
  rt.anchorMin = {0.0f, 0.0f};
  rt.anchorMax = {1.0f, 1.0f};
  rt.pivot = {0.5f, 0.5f};
  rt.sizeDelta = {-(left + right), -(top + bottom)};
  rt.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

inline Image* AddImage(GameObject& object, const std::string& sprite, bool raycast = true) {
  auto* image = object.AddComponent<Image>();
  image->sprite = sprite;
  image->raycastTarget = raycast;
  return image;
}

// A read-only bar on an object already placed: child 0 the background,
// child 1 ("Fill Area", `inset` inside the background) holding the fill as
// its child 0 (the hero icon's flashes tint that fill).
inline ::Slider* FillBar(GameObject& bar, const std::string& backSprite, const std::string& fillSprite,
                         float inset = 0.0f) {
  auto* slider = bar.AddComponent<::Slider>();
  slider->interactable = false;
  GameObject* back = Child(bar, "Background");
  back->rectTransform().Stretch();
  AddImage(*back, backSprite, false);
  GameObject* area = Child(bar, "Fill Area");
  Inset(*area, inset, inset, inset, inset);
  GameObject* fill = Child(*area, "Fill");
  fill->rectTransform().Stretch();
  AddImage(*fill, fillSprite, false);
  slider->fillRect = fill;
  return slider;
}

// A bar drawn as a strip, pinned to the parent's top left at `offset`.
inline ::Slider* StripBar(GameObject& parent, const std::string& name, const std::string& fillSprite,
                          glm::vec2 offset, glm::vec2 size) {
  GameObject* bar = Child(parent, name);
  Pin(*bar, {0.0f, 1.0f}, {0.0f, 1.0f}, offset, size);
  return FillBar(*bar, "ui_bar_bg", fillSprite);
}

inline Label* AddLabel(GameObject& object, float size, TextAlignment alignment, Color color = kInk) {
  auto* label = object.AddComponent<Label>();
  label->color = color;
  label->fontSize = size;
  label->enableAutoSizing = true;
  label->fontSizeMax = size;
  label->fontSizeMin = std::min(size, 16.0f);
  label->alignment = alignment;
  label->enableWordWrapping = true;
  return label;
}

// A label whose text follows the player's language.
inline Label* AddText(GameObject& object, float size, TextAlignment alignment, const std::string& rus,
                      const std::string& eng, const std::string& por, Color color = kInk) {
  Label* label = AddLabel(object, size, alignment, color);
  label->text = rus;
  auto* text = object.AddComponent<AdaptiveText>();
  text->_rus = rus;
  text->_eng = eng;
  text->_por = por;
  return label;
}

// A content rect for a scroll view: full width, pinned to the top, `height` tall.
inline void TopContent(GameObject& object, float height) {
  RectTransform& rt = object.rectTransform();
  rt.anchorMin = {0.0f, 1.0f};
  rt.anchorMax = {1.0f, 1.0f};
  rt.pivot = {0.5f, 1.0f};
  rt.anchoredPosition = {0.0f, 0.0f};
  rt.sizeDelta = {0.0f, height};
}

}  // namespace PanelLayout
