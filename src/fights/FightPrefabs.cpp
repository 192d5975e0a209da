/*
 * Builds the clicker fight's panel and its blood splash. The Clicker component is created first,
 * and each builder then hangs its part under the root and stores the references Clicker needs. The
 * opponent's picture carries its own button, whose taps go to MoveEnemy, which in turn knows the
 * Clicker. The arena is built before the plates and texts, so these stay visible when the picture
 * or a splash passes under them. The two plates share their frame and bar helpers and differ in
 * the side they are anchored to.
 */
#include "fights/FightPrefabs.h"

#include "economy/PanelLayout.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "fights/BloodBoom.h"
#include "fights/Clicker.h"
#include "fights/ClikerIconEnemy.h"
#include "fights/MoveEnemy.h"

using namespace PanelLayout;

namespace FightPrefabs {

namespace {

constexpr Color kBehind{0.02f, 0.0f, 0.05f, 0.78f};
constexpr glm::vec2 kPicture{300.0f, 450.0f};
// The hero's plate lies exactly over the hero icon of the display (which
// the panel dims), and the opponent's mirrors it on the right.
constexpr glm::vec2 kPlateOffset{20.0f, -20.0f};
constexpr glm::vec2 kPlate{400.0f, 150.0f};
// The sizes down to kBarTop repeat those of the hero icon in HeroIconPrefabs, where the portrait
// is 128, the bars begin 16 further on and the health bar is 196 by 34 at -44. Change them
// together, or the plate no longer covers the icon.
constexpr float kFrame = 128.0f;
constexpr float kGap = 16.0f;
constexpr float kBarWidth = 196.0f;
constexpr float kBarHeight = 34.0f;
constexpr float kBarTop = -44.0f;

// The splashes' component sits on the arena and the moving picture is a child of it, so both share
// one coordinate space.
void BuildArena(GameObject& root, Clicker& clicker) {
  GameObject* arena = Child(root, "Arena");
  arena->rectTransform().Stretch();
  arena->AddComponent<BloodBoom>()->_prefabBlood = Blood();
  GameObject* enemy = Child(*arena, "Enemy");
  // Top left corner from the top middle: the jumps' frame of reference.
  Pin(*enemy, {0.5f, 1.0f}, {0.0f, 1.0f}, {-kPicture.x * 0.5f, -200.0f}, kPicture);
  // The sprite is left empty, since this builder does not know the opponent.
  AddImage(*enemy, "")->preserveAspect = true;
  auto* button = enemy->AddComponent<Button>();
  auto* move = enemy->AddComponent<MoveEnemy>();
  // The component is told which object to move, here the one it sits on.
  move->Enemy = enemy;
  move->_clicker = &clicker;
  Ref<MoveEnemy> self = move;
  button->onClick->Add([self] {
    if (self) self->Click();
  });
  // The link goes both ways: MoveEnemy reaches the Clicker through _clicker, and the Clicker
  // reaches the picture through this field.
  clicker._moveEnemy = move;
}

// A frame with a face in it and the class badge on its lower corner.
Image* Frame(GameObject& plate, const char* name, const char* sprite, glm::vec2 anchor, Label** letter) {
  // Serves both plates: the anchor's x is 0 for the hero on the left and 1 for the opponent on the
  // right. The face is returned and the badge's label is handed back through letter, which must
  // not be null.
  GameObject* frame = Child(plate, name);
  Pin(*frame, anchor, anchor, {0.0f, 0.0f}, {kFrame, kFrame});
  AddImage(*frame, sprite, false);
  GameObject* face = Child(*frame, "Face");
  Inset(*face, 10.0f, 10.0f, 10.0f, 10.0f);
  Image* image = AddImage(*face, "", false);
  image->preserveAspect = true;
  GameObject* badge = Child(*frame, "Class");
  // The badge takes the corner towards the middle of the screen. For x = 0 it is anchored to the
  // frame's lower right and shifted by -10; for x = 1 to the lower left and shifted by 10.
  Pin(*badge, {1.0f - anchor.x, 0.0f}, {0.5f, 0.5f}, {anchor.x > 0.5f ? 10.0f : -10.0f, 10.0f}, {44.0f, 44.0f});
  AddImage(*badge, "ui_class_badge", false);
  GameObject* text = Child(*badge, "Letter");
  Inset(*text, 4.0f, 4.0f, 4.0f, 4.0f);
  *letter = AddLabel(*text, 26.0f, TextAlignment::Center, kWhite);
  (*letter)->bold = true;
  (*letter)->enableWordWrapping = false;
  return image;
}

// A health bar beside the frame, on the side towards the middle.
::Slider* Bar(GameObject& plate, bool right) {
  ::Slider* bar = StripBar(plate, "Health", "ui_bar_hp", {0.0f, 0.0f}, {kBarWidth, kBarHeight});
  // This replaces the place StripBar gave the bar, so the zero offset above has no effect. The
  // distance from the plate's edge is 128 + 16 = 144, counted leftwards as -144 on the right side.
  const glm::vec2 anchor{right ? 1.0f : 0.0f, 1.0f};
  const float x = kFrame + kGap;
  Pin(bar->gameObject(), anchor, anchor, {right ? -x : x, kBarTop}, {kBarWidth, kBarHeight});
  // Both sides start with a full bar until real health is set.
  bar->SetValue(1.0f);
  return bar;
}

void BuildHeroPlate(GameObject& root, Clicker& clicker) {
  GameObject* plate = Child(root, "HeroPlate");
  Pin(*plate, {0.0f, 1.0f}, {0.0f, 1.0f}, kPlateOffset, kPlate);
  Label* letter = nullptr;
  clicker._heroPortrait = Frame(*plate, "Portrait", "hud_hero_frame", {0.0f, 1.0f}, &letter);
  clicker._heroClass = letter;
  GameObject* name = Child(*plate, "Name");
  // The name takes 252 units from 144 on and ends at 396, just inside the plate's 400.
  Pin(*name, {0.0f, 1.0f}, {0.0f, 1.0f}, {kFrame + kGap, -2.0f}, {kBarWidth + 56.0f, 40.0f});
  Label* label = AddLabel(*name, 30.0f, TextAlignment::Left, kWhite);
  label->bold = true;
  label->enableWordWrapping = false;
  clicker._heroName = label;
  clicker._heroBar = Bar(*plate, false);
}

void BuildEnemyPlate(GameObject& root, Clicker& clicker) {
  GameObject* plate = Child(root, "EnemyPlate");
  // Only x changes sign, so the plate keeps the same distance from its own screen edge as the
  // hero's.
  Pin(*plate, {1.0f, 1.0f}, {1.0f, 1.0f}, {-kPlateOffset.x, kPlateOffset.y}, kPlate);
  auto* icon = plate->AddComponent<ClikerIconEnemy>();
  Label* letter = nullptr;
  icon->_icon = Frame(*plate, "Icon", "ui_fight_frame", {1.0f, 1.0f}, &letter);
  // The label in the badge goes into _lvl, the counterpart of _heroClass on the hero's side.
  icon->_lvl = letter;
  icon->_slider = Bar(*plate, true);
  clicker._iconEnemy = icon;
}

void BuildTexts(GameObject& root, Clicker& clicker) {
  GameObject* name = Child(root, "NameRole");
  Pin(*name, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -30.0f}, {480.0f, 84.0f});
  AddImage(*name, "ui_namebox", false);
  GameObject* text = Child(*name, "Text");
  Inset(*text, 24.0f, 24.0f, 8.0f, 8.0f);
  Label* label = AddLabel(*text, 40.0f, TextAlignment::Center, kGold);
  label->bold = true;
  label->enableWordWrapping = false;
  clicker._nameRole = label;

  GameObject* hint = Child(root, "Hint");
  Pin(*hint, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 24.0f}, {720.0f, 48.0f});
  AddText(*hint, 30.0f, TextAlignment::Center, "Бей противника, пока хватает энергии!",
          "Tap the opponent while your energy lasts!", "Toque no adversário enquanto a energia durar!", kInk)
      ->bold = true;
  // Clicker gets the object and not the label, so the hint can be hidden as a whole.
  clicker._hint = hint;
}

// Only names the clip; nothing is played while the panel is being built.
AudioSource* Sound(GameObject& sounds, const char* name, const char* clip) {
  auto* source = Child(sounds, name)->AddComponent<AudioSource>();
  source->clip = clip;
  return source;
}

}  // namespace

Prefab Panel() {
  return {"Clicker", [](GameObject& root) {
            root.rectTransform().Stretch();
            AddImage(root, "")->color = kBehind;  // also keeps taps off the location
            root.AddComponent<CanvasGroup>();
            // Created before its parts because every builder below writes into it. Those fields
            // are still empty at this moment.
            auto* clicker = root.AddComponent<Clicker>();
            BuildArena(root, *clicker);
            BuildHeroPlate(root, *clicker);
            BuildEnemyPlate(root, *clicker);
            BuildTexts(root, *clicker);
            GameObject* sounds = Child(root, "Sounds");
            clicker->_hitSound = Sound(*sounds, "Hit", "sfx_hit");
            clicker->_winSound = Sound(*sounds, "Win", "sfx_win");
            clicker->_loseSound = Sound(*sounds, "Lose", "sfx_lose");
          }};
}

Prefab Blood() {
  return {"Blood", [](GameObject& root) {
            // The splash is centred on its parent and, at 460 units square, slightly taller than
            // the opponent's picture of 450.
            Pin(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, 460.0f});
            AddImage(root, "fx_blood", false)->preserveAspect = true;
          }};
}

}  // namespace FightPrefabs
