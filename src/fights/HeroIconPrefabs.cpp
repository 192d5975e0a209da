/*
 * Builds the hero's icon for the main display straight into a given parent, not as a template.
 * ClickerIconPlayer sits on the root and receives the portrait, the names, the health bar and the
 * repair button; taps on the portrait and on the repair button go back to it. The experience bar
 * stands apart, with its own LvlManager. The portrait fills the left side and the rest is lined up
 * from kRight. FightPrefabs lays its hero plate over this icon with the same sizes.
 */
#include "fights/HeroIconPrefabs.h"

#include "economy/PanelLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "fights/ClickerIconPlayer.h"
#include "fights/LvlManager.h"

using namespace PanelLayout;

namespace HeroIconPrefabs {

namespace {

constexpr float kPortrait = 128.0f;
constexpr float kRight = kPortrait + 16.0f;  // where the bars begin
constexpr float kBarWidth = 196.0f;

void BuildPortrait(GameObject& root, ClickerIconPlayer& icon) {
  GameObject* frame = Child(root, "_buttonLvlUp");
  Pin(*frame, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {kPortrait, kPortrait});
  AddImage(*frame, "hud_hero_frame");
  // The button is on the frame, so the whole portrait with its badge works as the level-up button.
  auto* button = frame->AddComponent<Button>();
  Ref<ClickerIconPlayer> self = &icon;
  button->onClick->Add([self] {
    if (self) self->LvlUp();
  });
  GameObject* portrait = Child(*frame, "Portrait");
  Inset(*portrait, 10.0f, 10.0f, 10.0f, 10.0f);
  Image* face = AddImage(*portrait, "", false);
  face->preserveAspect = true;
  icon._icon = face;
  // Both pictures are handed over by name, because the face above starts without a sprite.
  icon._tarvikIcon = "hud_portrait_tarvik";
  icon._vovizIcon = "hud_portrait_voviz";
  GameObject* letter = Child(*frame, "Class");
  // Centred on a point 10 units inside the frame's lower right corner, so the 44 unit badge sticks
  // out by 12.
  Pin(*letter, {1.0f, 0.0f}, {0.5f, 0.5f}, {-10.0f, 10.0f}, {44.0f, 44.0f});
  AddImage(*letter, "ui_class_badge", false);
  GameObject* text = Child(*letter, "Letter");
  Inset(*text, 4.0f, 4.0f, 4.0f, 4.0f);
  Label* label = AddLabel(*text, 26.0f, TextAlignment::Center, kWhite);
  label->bold = true;
  label->enableWordWrapping = false;
  icon.Lvl = label;
}

void BuildNames(GameObject& root, ClickerIconPlayer& icon) {
  // Makes one name label. The English and Portuguese texts are the same, so other is passed for
  // both. Both heroes' labels lie at the same spot, and the component gets both objects so that
  // one can be shown at a time.
  auto name = [&root](const char* object, const char* rus, const char* other) {
    GameObject* o = Child(root, object);
    Pin(*o, {0.0f, 1.0f}, {0.0f, 1.0f}, {kRight, -2.0f}, {kBarWidth + 56.0f, 40.0f});
    Label* label = AddText(*o, 30.0f, TextAlignment::Left, rus, other, other, kWhite);
    label->bold = true;
    label->enableWordWrapping = false;
    return o;
  };
  icon._nameTarvik = name("_nameTarvik", "Тарвик", "Tarvik");
  icon._nameVoviz = name("_nameVoviz", "Вирус", "Voviz");
}

void BuildRepair(GameObject& root, ClickerIconPlayer& icon) {
  GameObject* repair = Child(root, "_repairAds");
  // Starts 8 units after the health bar's end, at 144 + 196 + 8 = 348. Its height of 48 from -38
  // puts its middle at -62, level with the bar's at -61.
  Pin(*repair, {0.0f, 1.0f}, {0.0f, 1.0f}, {kRight + kBarWidth + 8.0f, -38.0f}, {48.0f, 48.0f});
  AddImage(*repair, "ui_repair");
  auto* button = repair->AddComponent<Button>();
  Ref<ClickerIconPlayer> self = &icon;
  button->onClick->Add([self] {
    if (self) self->ClickRepair();
  });
  icon.Repair = repair;
}

void BuildExp(GameObject& root) {
  ::Slider* bar = StripBar(root, "Exp", "ui_bar_exp", {kRight, -94.0f}, {kBarWidth, 30.0f});
  GameObject* text = Child(bar->gameObject(), "Text");
  Inset(*text, 6.0f, 6.0f, 2.0f, 2.0f);
  Label* label = AddLabel(*text, 20.0f, TextAlignment::Center, kWhite);
  label->bold = true;
  label->enableWordWrapping = false;
  // The component sits on the bar's own object and not on the root, so it has to be added to the
  // object StripBar returned.
  bar->gameObject().AddComponent<LvlManager>()->_textExp = label;
}

}  // namespace

void Build(GameObject& parent) {
  GameObject* root = Child(parent, "_iconPlayer");
  Pin(*root, {0.0f, 1.0f}, {0.0f, 1.0f}, {20.0f, -20.0f}, {kWidth, kHeight});
  // Fields first, the component's creation reads them.
  auto* icon = root->AddComponent<ClickerIconPlayer>();
  BuildPortrait(*root, *icon);
  BuildNames(*root, *icon);
  // The height and offset are repeated by the fight's hero plate.
  icon->Slider = StripBar(*root, "Health", "ui_bar_hp", {kRight, -44.0f}, {kBarWidth, 34.0f});
  BuildRepair(*root, *icon);
  BuildExp(*root);
}

}  // namespace HeroIconPrefabs
