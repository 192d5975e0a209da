/*
 * Builds the templates for the timing game: the full-screen panel and the small mark for one tap.
 * Panel returns a named builder function; when that runs, it puts a SliderGame on the root, then
 * passes it to the helpers, which lay out the window and store the widgets the game needs in its
 * fields. The helpers hold no game rules: a tap goes to SliderGame::Click, and a change of the
 * progress bar goes to its percent label. Heights inside the window are measured from its top
 * edge, so they are negative.
 */
#include "fights/SliderPrefabs.h"

#include "economy/PanelLayout.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "fights/SliderCheck.h"
#include "fights/SliderGame.h"
#include "fights/SliderValuePassModern.h"

using namespace PanelLayout;

namespace SliderPrefabs {

namespace {

constexpr float kWidth = 860.0f;
constexpr float kHeight = 630.0f;
constexpr float kPicture = 220.0f;
constexpr float kBarWidth = 700.0f;
constexpr float kBarHeight = 44.0f;
constexpr float kBarTop = -420.0f;
constexpr float kArrow = 48.0f;
constexpr Color kGrey{0.3f, 0.3f, 0.34f, 0.6f};  // the picture before it is earned: dark, half seen
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

void BuildTitle(GameObject& window) {
  GameObject* title = Child(window, "Title");
  Pin(*title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -26.0f}, {kWidth - 80.0f, 48.0f});
  AddText(*title, 32.0f, TextAlignment::Center, "Нажмите, когда стрелка в зелёной зоне",
          "Tap while the arrow is in the green zone", "Toque quando a seta estiver na zona verde", kGold)
      ->bold = true;
}

void BuildPicture(GameObject& window, SliderGame& game) {
  GameObject* frame = Child(window, "Picture");
  Pin(*frame, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -84.0f}, {kPicture, kPicture});
  AddImage(*frame, "ui_cell_blue", false);
  GameObject* gray = Child(*frame, "ItemGray");
  Inset(*gray, 18.0f, 18.0f, 18.0f, 18.0f);
  Image* whole = AddImage(*gray, "", false);
  whole->color = kGrey;
  whole->preserveAspect = true;
  game._imageItem = whole;
  // Created after ItemGray with the same insets, so the coloured copy lies exactly over the grey
  // one: 220 less 18 on each side leaves 184 square for both.
  GameObject* colour = Child(*frame, "ItemFill");
  Inset(*colour, 18.0f, 18.0f, 18.0f, 18.0f);
  Image* fill = AddImage(*colour, "", false);
  fill->preserveAspect = true;
  fill->type = Image::Type::Filled;
  fill->fillMethod = FillMethod::Vertical;
  fill->fillOrigin = 0;  // from the bottom up
  game._imageFill = fill;
}

void BuildProgress(GameObject& window, SliderGame& game) {
  const float left = (kWidth - 300.0f) * 0.5f;
  ::Slider* bar = StripBar(window, "Progress", "ui_bar_exp", {left, -316.0f}, {300.0f, 30.0f});
  // The silent setter raises no change event, so the label gets its first text, 0%, by hand below.
  bar->SetValueWithoutNotify(0.0f);
  game._progress = bar;
  GameObject* text = Child(bar->gameObject(), "Percent");
  text->rectTransform().Stretch();
  Label* label = AddLabel(*text, 22.0f, TextAlignment::Center, kWhite);
  label->bold = true;
  label->text = SliderValuePassModern::Percent(0.0f);
  // Added after the Label, because Awake looks it up on this same object; without it
  // UpdateProgress changes nothing.
  Ref<SliderValuePassModern> percent = text->AddComponent<SliderValuePassModern>();
  bar->onValueChanged->Add([percent](float value) {
    if (percent) percent->UpdateProgress(value);
  });
}

Image* Arrow(GameObject& handle, const char* name, bool below) {
  GameObject* o = Child(handle, name);
  // The pivot is the edge opposite the anchor, which puts the arrow outside the handle. Anchor y 1
  // with pivot y 0 sets the top arrow's lower edge 2 units above the bar; anchor 0 with pivot 1
  // hangs the other one 2 units below.
  const float side = below ? 0.0f : 1.0f;
  Pin(*o, {0.5f, side}, {0.5f, 1.0f - side}, {0.0f, below ? -2.0f : 2.0f}, {kArrow, kArrow});
  Image* arrow = AddImage(*o, "slider_arrow", false);
  arrow->flipY = below;  // the picture points down: turned over, it points up at the bar
  return arrow;
}

void BuildBar(GameObject& window, SliderGame& game) {
  GameObject* o = Child(window, "SliderBar");
  Pin(*o, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, kBarTop}, {kBarWidth, kBarHeight});
  auto* slider = o->AddComponent<::Slider>();
  slider->interactable = false;  // the arrow is the game's, not the player's
  game._slider = slider;
  GameObject* back = Child(*o, "Background");
  back->rectTransform().Stretch();
  AddImage(*back, "ui_bar_bg", false);
  GameObject* zone = Child(*o, "_clickArea");
  zone->rectTransform().Stretch();
  AddImage(*zone, "slider_zone", false);
  game._clickArea = zone;
  GameObject* area = Child(*o, "Handle Slide Area");
  area->rectTransform().Stretch();
  GameObject* handle = Child(*area, "Handle");
  RectTransform& rt = handle->rectTransform();
  // Zero width at full height makes the handle a vertical line, so both arrows, centred on it,
  // point at the exact spot it marks.
  rt.anchorMin = {0.0f, 0.0f};
  rt.anchorMax = {0.0f, 1.0f};
  rt.pivot = {0.5f, 0.5f};
  rt.sizeDelta = {0.0f, 0.0f};
  slider->handleRect = handle;
  game._arrowTop = Arrow(*handle, "_arrowTop", false);
  game._arrowDown = Arrow(*handle, "_arrowDown", true);
  game._fill = handle;
  game._sliderCheck = Check();
}

void BuildButton(GameObject& window, SliderGame& game) {
  // Over the bar and both arrows, so a tap near the arrow counts.
  GameObject* o = Child(window, "SliderButton");
  // Centred on the bar's middle, -420 - 22 = -442. The height 44 + 96 + 30 = 170 covers the bar,
  // both arrows and their 2-unit gaps (144) with 13 to spare above and below; the width adds 30 at
  // each end, where an arrow sticks out by 24.
  Pin(*o, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, kBarTop - kBarHeight * 0.5f},
      {kBarWidth + 60.0f, kBarHeight + 2.0f * kArrow + 30.0f});
  AddImage(*o, "")->color = kClear;
  auto* button = o->AddComponent<Button>();
  Ref<SliderGame> self = &game;
  button->onClick->Add([self] {
    if (self) self->Click();
  });
}

void BuildEnergy(GameObject& window, SliderGame& game) {
  GameObject* name = Child(window, "EnergyName");
  // Name and bar form a centred row: 150 to 370 and 390 to 710, with 150 left free on either side.
  Pin(*name, {0.0f, 1.0f}, {0.0f, 1.0f}, {150.0f, -552.0f}, {220.0f, 40.0f});
  AddText(*name, 26.0f, TextAlignment::Right, "Энергия", "Energy", "Energia");
  ::Slider* bar = StripBar(window, "Energy", "ui_bar_hp", {390.0f, -558.0f}, {320.0f, 28.0f});
  game._heroHp = bar;
}

AudioSource* Sound(GameObject& root, const char* name, const char* clip) {
  auto* source = Child(root, name)->AddComponent<AudioSource>();
  source->clip = clip;
  return source;
}

}  // namespace

Prefab Panel(const std::vector<std::shared_ptr<ItemData>>& items) {
  std::vector<SliderGame::ItemSprite> sprites;
  // Copies the name and sprite out of each item, so the builder can run after the catalogue is
  // released. The pointers must not be null.
  for (const auto& item : items) sprites.push_back({item->Name, item->Sprite});
  return {"SliderGame", [sprites](GameObject& root) {
            root.rectTransform().Stretch();
            root.AddComponent<Image>()->color = kDim;  // taps stop here: the game is modal
            auto* group = root.AddComponent<CanvasGroup>();
            auto* game = root.AddComponent<SliderGame>();
            game->_canvasGroup = group;
            game->_itemsImg = sprites;
            game->_goodSound = Sound(root, "GoodSound", "sfx_slider_good");
            game->_badSound = Sound(root, "BadSound", "sfx_slider_bad");

            GameObject* window = Child(root, "Window");
            Pin(*window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {kWidth, kHeight});
            AddImage(*window, "ui_panel");
            BuildTitle(*window);
            BuildPicture(*window, *game);
            BuildProgress(*window, *game);
            BuildBar(*window, *game);
            BuildButton(*window, *game);
            BuildEnergy(*window, *game);
          }};
}

Prefab Check() {
  return {"SliderCheck", [](GameObject& root) {
            // 60 high against the bar's 44, so a mark centred on the bar shows 8 units above and
            // below it.
            Pin(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {18.0f, 60.0f});
            Image* image = AddImage(root, "slider_check", false);
            auto* check = root.AddComponent<SliderCheck>();
            check->_img = image;
          }};
}

}  // namespace SliderPrefabs
