/*
 * Builds the location screen's UI templates. Each function returns a Prefab pairing a name with a
 * lambda that fills a root object, so nothing exists until the Prefab is instantiated. MapPanel is
 * the largest: it stretches a picture, has BuildPlace lay every place over it in picture pixels,
 * then links neighbours by object name and adds the close button. Object names are therefore part
 * of the wiring, not just labels. Texts are picked through LaungeSystem::InLang while a map is
 * being built.
 */
#include "locations/LocationPrefabs.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "locations/FadeOverlay.h"
#include "locations/LocButton.h"
#include "locations/Map.h"
#include "locations/ScrollJumpLoc.h"
#include "shell/DestroySelf.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"

namespace LocationPrefabs {

namespace {

constexpr float kPictureW = 1280.0f;
constexpr float kPictureH = 720.0f;

GameObject* Child(GameObject& parent, const std::string& name) { return parent.scene().CreateObject(name, &parent); }

// Anchors spanning a rect given in a picture's pixels: it scales with the picture.
void Span(GameObject& o, const std::array<float, 4>& r) {
  RectTransform& rt = o.rectTransform();
  // Rects count y down from the picture's top while anchors count up from the bottom, hence the
  // flip. {320, 180, 128, 72} gives anchorMin (0.25, 0.65) and anchorMax (0.35, 0.75). The zero
  // sizeDelta below adds no fixed pixels to that.
  rt.anchorMin = {r[0] / kPictureW, 1.0f - (r[1] + r[3]) / kPictureH};
  rt.anchorMax = {(r[0] + r[2]) / kPictureW, 1.0f - r[1] / kPictureH};
  rt.anchoredPosition = {0.0f, 0.0f};
  rt.sizeDelta = {0.0f, 0.0f};
}

// The given size is the upper limit of the auto-sizing, and 14 the lower one, so callers should
// pass at least 14. The text itself is left empty.
Label* AddLabel(GameObject& o, float size) {
  auto* label = o.AddComponent<Label>();
  label->color = {1.0f, 1.0f, 1.0f, 1.0f};
  label->fontSize = size;
  label->enableAutoSizing = true;
  label->fontSizeMax = size;
  label->fontSizeMin = 14.0f;
  label->alignment = TextAlignment::Center;
  label->bold = true;
  return label;
}

void BuildPlace(GameObject& picture, const MapData::Place& p) {
  // The name stays readable on unlit places; only the button lights up. It
  // sits below the focus ring (a fifth of the button beyond it), and no
  // lower than the picture's frame. Dark ink: the map is a light paper.
  constexpr float kNameH = 32.0f;
  // The name gets 50 pixels beyond the place on either side, but never less than 224 in all: a
  // place 200 wide gives 300, one 100 wide gives 224.
  const float width = std::max(p.Rect[2] + 100.0f, 224.0f);
  // The lowest allowed top edge is 720 - 34 - 32 = 654. A place at y 500 with height 100 puts its
  // name at 620; one at y 600 would reach 720 and is held at 654.
  const float y = std::min(p.Rect[1] + p.Rect[3] * 1.2f, kPictureH - 34.0f - kNameH);
  // The "Label" prefix keeps this object apart from the place itself, which MapPanel finds by its
  // bare name.
  GameObject* name = Child(picture, "Label" + p.Name);
  Span(*name, {p.Rect[0] + p.Rect[2] * 0.5f - width * 0.5f, y, width, kNameH});
  Label* label = AddLabel(*name, 24.0f);
  label->text = LaungeSystem::InLang(p.NameRus, p.NameEng, p.NamePor);
  label->color = {0.12f, 0.10f, 0.22f, 1.0f};
  label->enableWordWrapping = false;

  GameObject* place = Child(picture, p.Name);
  Span(*place, p.Rect);
  auto* image = place->AddComponent<Image>();
  image->sprite = p.Sprite;
  image->preserveAspect = true;
  // A place starts invisible and with its button disabled. The name is a sibling, not a child, so
  // this alpha does not hide it.
  place->AddComponent<CanvasGroup>()->alpha = 0.0f;
  place->AddComponent<Button>()->SetEnabled(false);
  auto* button = place->AddComponent<LocButton>();
  button->_nameLocs = p._nameLocs;
  // The click handler holds a Ref and tests it, so a tap arriving after the LocButton is gone does
  // nothing.
  Ref<LocButton> self = button;
  place->GetComponent<Button>()->onClick->Add([self] {
    if (self) self->Click();
  });
}

}  // namespace

Prefab CanvasFade() {
  return Prefab{"CanvasFade", [](GameObject& root) {
                  root.AddComponent<Canvas>()->sortOrder = kOverlayOrder;
                  root.rectTransform().Stretch();
                  // The group sits on the root, above the black image, so one alpha governs the
                  // whole overlay.
                  root.AddComponent<CanvasGroup>();
                  GameObject* black = Child(root, "Black");
                  black->rectTransform().Stretch();
                  black->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 1.0f};
                  root.AddComponent<FadeOverlay>();
                }};
}

Prefab LocNull() {
  return Prefab{"LocNull", [](GameObject& root) {
                  root.rectTransform().Stretch();
                  root.AddComponent<Image>()->color = {1.0f, 1.0f, 1.0f, 1.0f};
                  auto* fitter = root.AddComponent<AspectRatioFitter>();
                  // Enveloping keeps the 16:9 shape and covers the parent completely, letting the
                  // excess hang over its edges; the map's picture uses FitInParent instead.
                  fitter->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
                  fitter->aspectRatio = kPictureW / kPictureH;
                }};
}

Prefab Focus() {
  return Prefab{"Focus", [](GameObject& root) {
                  RectTransform& rt = root.rectTransform();
                  // Reaches a fifth of the parent's size beyond each edge, so over a 100-pixel
                  // button the ring spans 140. BuildPlace's factor of 1.2 for the name's position
                  // relies on this margin.
                  rt.anchorMin = {-0.2f, -0.2f};
                  rt.anchorMax = {1.2f, 1.2f};
                  rt.sizeDelta = {0.0f, 0.0f};
                  auto* image = root.AddComponent<Image>();
                  image->sprite = "map_focus";
                  image->preserveAspect = true;
                  // The ring covers the button it marks, so it must let taps through.
                  image->raycastTarget = false;
                }};
}

Prefab Goal() {
  return Prefab{"Goal", [](GameObject& root) {
                  RectTransform& rt = root.rectTransform();
                  // Both anchors share one point, so the marker keeps its 64 by 64 size however
                  // large its parent is.
                  rt.anchorMin = rt.anchorMax = {0.85f, 0.85f};
                  rt.sizeDelta = {64.0f, 64.0f};
                  auto* image = root.AddComponent<Image>();
                  image->sprite = "map_goal";
                  image->preserveAspect = true;
                  image->raycastTarget = false;
                }};
}

// A transparent full-screen image that catches taps above the panels (30 over 20) but below the
// fade overlay (200). Its lifetime repeats NameLocPanel::kAnimation by value, so the two have to
// be changed together.
Prefab BlockClick() {
  return Prefab{"BlockClick", [](GameObject& root) {
                  root.AddComponent<Canvas>()->sortOrder = kBlockOrder;
                  root.rectTransform().Stretch();
                  root.AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
                  // As long as the list's opening or closing takes.
                  root.AddComponent<DestroySelf>()->_durationLive = 0.35f;
                }};
}

Prefab PlaceEntry() {
  return Prefab{"Entry", [](GameObject& root) {
                  // The height comes from ScrollJumpLoc so that the list and its entries agree on
                  // it.
                  root.rectTransform().sizeDelta = {400.0f, ScrollJumpLoc::kEntryHeight};
                  GameObject* face = Child(root, "Button");
                  face->rectTransform().Stretch();
                  face->AddComponent<Image>()->sprite = "ui_button";
                  face->AddComponent<Button>();
                  GameObject* text = Child(*face, "Text");
                  text->rectTransform().Stretch();
                  AddLabel(*text, 28.0f);
                }};
}

Prefab PlacesList() {
  return Prefab{"Places", [](GameObject& root) {
                  RectTransform& rt = root.rectTransform();
                  rt.anchorMin = rt.anchorMax = {0.5f, 0.0f};
                  // With its top edge pinned to the parent's bottom centre, the list hangs 8 units
                  // below and grows downwards.
                  rt.pivot = {0.5f, 1.0f};
                  rt.anchoredPosition = {0.0f, -8.0f};
                  rt.sizeDelta = {440.0f, 2 * ScrollJumpLoc::kPadding};  // grows with its entries
                  root.AddComponent<Image>()->sprite = "ui_panel";
                  GameObject* content = Child(root, "Content");
                  content->rectTransform().Stretch();
                  // On a stretched object a negative sizeDelta is an inset: the content is two
                  // paddings smaller than the panel in both directions, which leaves it no height
                  // until the panel grows.
                  content->rectTransform().sizeDelta = {-2 * ScrollJumpLoc::kPadding, -2 * ScrollJumpLoc::kPadding};
                  auto* column = content->AddComponent<VerticalLayoutGroup>();
                  column->spacing = ScrollJumpLoc::kSpacing;
                  auto* list = root.AddComponent<ScrollJumpLoc>();
                  list->_content = content;
                  list->_bttn = PlaceEntry();
                }};
}

// The lambda shares ownership of the data, so the places outlive the caller's pointer and each
// build reads the same ones.
Prefab MapPanel(std::shared_ptr<const MapData> data) {
  return Prefab{"Map", [data](GameObject& root) {
                  root.rectTransform().Stretch();
                  root.AddComponent<Image>()->color = {0.02f, 0.03f, 0.06f, 0.92f};
                  auto* map = root.AddComponent<Map>();
                  // Map::Awake copies these two into the shared statics, so they must be set
                  // before it runs.
                  map->_prefabFocus = Focus();
                  map->_prefabGoal = Goal();
                  GameObject* picture = Child(root, "Picture");
                  picture->rectTransform().Stretch();
                  auto* image = picture->AddComponent<Image>();
                  image->sprite = data->Picture;
                  auto* fitter = picture->AddComponent<AspectRatioFitter>();
                  fitter->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
                  // The fixed ratio keeps the places' relative anchors over the right spots of the
                  // picture.
                  fitter->aspectRatio = kPictureW / kPictureH;
                  for (const MapData::Place& p : data->Places) BuildPlace(*picture, p);
                  // Neighbours by name, once every place exists.
                  for (const MapData::Place& p : data->Places) {
                    GameObject* place = picture->FindChild(p.Name);
                    auto* button = place ? place->GetComponent<LocButton>() : nullptr;
                    if (!button) continue;
                    for (const std::string& n : p._neighboringLocations) {
                      // Links go one way: a place naming another is not named back. A name that
                      // matches no object is skipped silently.
                      if (GameObject* other = picture->FindChild(n)) button->_neighboringLocations.emplace_back(other);
                    }
                  }
                  // The button belongs to the picture, not the root, so it follows the picture's
                  // corner when the screen has another shape.
                  GameObject* close = Child(*picture, "Close");
                  RectTransform& rt = close->rectTransform();
                  rt.anchorMin = rt.anchorMax = {1.0f, 1.0f};
                  rt.pivot = {1.0f, 1.0f};
                  rt.anchoredPosition = {-16.0f, -16.0f};
                  rt.sizeDelta = {88.0f, 88.0f};
                  close->AddComponent<Image>()->sprite = "ui_close";
                  auto* button = close->AddComponent<Button>();
                  close->AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
                  Ref<Map> self = map;
                  button->onClick->Add([self] {
                    if (self) self->Close();
                  });
                  map->_closeBttn = close;
                }};
}

}  // namespace LocationPrefabs
