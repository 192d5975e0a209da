/*
 * Builds the level panel, which serves both as the hero's sheet and as the celebration of a new
 * class. Panel's lambda adds the lvlUpPanel component first, then each helper builds one part of
 * the window and stores the objects in the component's fields. Badge, upgrade pictures and locks
 * are handed over as whole objects, so they can be switched on and off. The upgrade sprites are
 * shared state of this file, set through SetUpgradeSprites before a panel is instantiated.
 */
#include "economy/LvlUpPrefabs.h"

#include "economy/PanelLayout.h"
#include "economy/lvlUpPanel.h"
#include "engine/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Slider.h"
#include "shell/PreferensPrefabs.h"

using namespace PanelLayout;

namespace LvlUpPrefabs {

namespace {

constexpr float kWidth = 860.0f;
constexpr float kHeight = 600.0f;
constexpr float kRowHeight = 52.0f;

// Read while a panel is being built. Setting new sprites later leaves the pictures of an open
// panel as they are.
std::array<std::string, 4> gUpgradeSprites;
// In this file: whatever uses the sprites links the reset with them.
const bool kUpgradeSpritesReset = StaticReset::Register([] { gUpgradeSprites = {}; });

// On the sheet only: a celebration is no time for sparring.
void BuildDuel(GameObject& stats, lvlUpPanel& panel) {
  GameObject* duel = Child(stats, "Duel");
  Pin(*duel, {1.0f, 0.0f}, {1.0f, 0.0f}, {-56.0f, 28.0f}, {190.0f, 72.0f});
  AddImage(*duel, "ui_button");
  auto* button = duel->AddComponent<Button>();
  Ref<lvlUpPanel> self = &panel;
  button->onClick->Add([self] {
    if (self) self->DuelOpen();
  });
  GameObject* text = Child(*duel, "Text");
  Inset(*text, 16.0f, 16.0f, 8.0f, 8.0f);
  AddText(*text, 30.0f, TextAlignment::Center, "Дуэль", "Duel", "Duelo", kWhite)->bold = true;
}

// Everything here hangs under one object kept in _stat, so the rows, upgrades and duel button can
// be hidden together.
void BuildStats(GameObject& window, lvlUpPanel& panel) {
  GameObject* stats = Child(window, "Stats");
  stats->rectTransform().Stretch();
  panel._stat = stats;
  struct Row {
    const char* rus;
    const char* eng;
    const char* por;
    // A pointer to member ties a row to the field its bar goes into, so a row's names and its
    // target cannot drift apart.
    Ref<::Slider> lvlUpPanel::*bar;
  };
  const Row rows[] = {
      {"Здоровье", "Health", "Saúde", &lvlUpPanel::_health},
      {"Урон", "Damage", "Dano", &lvlUpPanel::_damage},
      {"Агрессия", "Aggression", "Agressão", &lvlUpPanel::_agress},
      {"Жители", "Residents", "Moradores", &lvlUpPanel::_resident},
      {"Орлен", "Orlen", "Orlen", &lvlUpPanel::_repOrlen},
  };
  // Rows step down by kRowHeight, so the five start at -110, -162, -214, -266 and -318.
  float y = -110.0f;
  for (const Row& row : rows) {
    // The English name goes into the object names, which therefore stay the same whatever language
    // is played.
    GameObject* name = Child(*stats, std::string("Name") + row.eng);
    Pin(*name, {0.0f, 1.0f}, {0.0f, 1.0f}, {48.0f, y}, {190.0f, 40.0f});
    AddText(*name, 26.0f, TextAlignment::Left, row.rus, row.eng, row.por);
    // The bar is 24 tall beside a name of 40, so dropping it by 8 centres the two on one line.
    panel.*row.bar = StripBar(*stats, std::string("Bar") + row.eng, "ui_bar_stat", {248.0f, y - 8.0f}, {250.0f, 24.0f});
    y -= kRowHeight;
  }
  // The order matters: entry i receives the picture built from gUpgradeSprites[i], so _item1 goes
  // with the first sprite.
  Ref<GameObject> lvlUpPanel::*items[] = {&lvlUpPanel::_item1, &lvlUpPanel::_item2, &lvlUpPanel::_item3,
                                          &lvlUpPanel::_item4};
  for (int i = 0; i < 4; ++i) {
    GameObject* item = Child(*stats, "Upgrade" + std::to_string(i + 1));
    // A grid of two by two: the remainder gives the column and the quotient the row. For i = 3
    // that is x = 560 + 130 = 690 and top = -110 - 130 = -240. Cells of 116 at a step of 130 leave
    // gaps of 14.
    const float x = 560.0f + static_cast<float>(i % 2) * 130.0f;
    const float top = -110.0f - static_cast<float>(i / 2) * 130.0f;
    Pin(*item, {0.0f, 1.0f}, {0.0f, 1.0f}, {x, top}, {116.0f, 116.0f});
    AddImage(*item, "ui_cell_purple", false);
    GameObject* picture = Child(*item, "Picture");
    Inset(*picture, 12.0f, 12.0f, 12.0f, 12.0f);
    AddImage(*picture, gUpgradeSprites[i], false)->preserveAspect = true;
    // Upgrades start hidden, and the panel holds the reference it needs to show them.
    item->SetActive(false);
    panel.*items[i] = item;
  }
  BuildDuel(*stats, panel);
}

// The celebration's part, kept under one object as _badge so that caption and letter appear
// together. The letter itself is left empty here and reached through _lvl.
void BuildBadge(GameObject& window, lvlUpPanel& panel) {
  GameObject* badge = Child(window, "Badge");
  badge->rectTransform().Stretch();
  GameObject* caption = Child(*badge, "Caption");
  Pin(*caption, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -28.0f}, {kWidth - 80.0f, 60.0f});
  AddText(*caption, 44.0f, TextAlignment::Center, "Новый класс!", "New class!", "Nova classe!", kGold)->bold = true;
  GameObject* plate = Child(*badge, "Plate");
  Pin(*plate, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -100.0f}, {240.0f, 240.0f});
  AddImage(*plate, "ui_class_badge", false);
  GameObject* letter = Child(*plate, "Letter");
  Inset(*letter, 20.0f, 20.0f, 20.0f, 20.0f);
  Label* label = AddLabel(*letter, 140.0f, TextAlignment::Center, kWhite);
  label->bold = true;
  // Without wrapping the class mark stays on one line; auto-sizing may still shrink it from 140.
  label->enableWordWrapping = false;
  panel._lvl = label;
  // Hidden at first while Stats is left active, so a new panel starts out as the sheet.
  badge->SetActive(false);
  panel._badge = badge;
}

void BuildClasses(GameObject& window, lvlUpPanel& panel) {
  GameObject* classes = Child(window, "Classes");
  // Four tiles of 96 with three gaps of 24 make 456. The loop's step of 120 is a tile plus a gap,
  // so the last tile starts at 360 and ends exactly at 456.
  Pin(*classes, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 124.0f}, {4 * 96.0f + 3 * 24.0f, 96.0f});
  const char* letters[] = {"C", "B", "A", "S"};
  // Runs parallel to letters: _close1 covers C and _close4 covers S. Changing the order of one
  // array alone would put the locks on the wrong classes.
  Ref<GameObject> lvlUpPanel::*locks[] = {&lvlUpPanel::_close1, &lvlUpPanel::_close2, &lvlUpPanel::_close3,
                                          &lvlUpPanel::_close4};
  for (int i = 0; i < 4; ++i) {
    GameObject* tile = Child(*classes, std::string("Class") + letters[i]);
    Pin(*tile, {0.0f, 0.5f}, {0.0f, 0.5f}, {static_cast<float>(i) * 120.0f, 0.0f}, {96.0f, 96.0f});
    AddImage(*tile, "ui_class_badge", false);
    GameObject* letter = Child(*tile, "Letter");
    Inset(*letter, 8.0f, 8.0f, 8.0f, 8.0f);
    Label* label = AddLabel(*letter, 52.0f, TextAlignment::Center, kWhite);
    label->bold = true;
    label->text = letters[i];
    // A dark cover with the padlock on it: the class letter stays hidden until unlocked.
    GameObject* lock = Child(*tile, "Lock");
    // Margins of 14 make the cover 68 square inside the 96 tile. The padlock's negative margins
    // let it reach 10 past the cover on each side, to 88.
    Inset(*lock, 14.0f, 14.0f, 14.0f, 14.0f);
    lock->AddComponent<Image>()->color = {0.12f, 0.09f, 0.24f, 0.92f};
    GameObject* padlock = Child(*lock, "Padlock");
    Inset(*padlock, -10.0f, -10.0f, -10.0f, -10.0f);
    AddImage(*padlock, "ui_lock", false)->preserveAspect = true;
    panel.*locks[i] = lock;
  }
}

void BuildContinue(GameObject& window, lvlUpPanel& panel) {
  GameObject* next = Child(window, "Continue");
  Pin(*next, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 28.0f}, {300.0f, 72.0f});
  AddImage(*next, "ui_button");
  auto* button = next->AddComponent<Button>();
  // Close sits on the same object as Continue, so the key role and the button belong together and
  // no separate close button is needed.
  next->AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
  Ref<lvlUpPanel> self = &panel;
  button->onClick->Add([self] {
    if (self) self->ClickContinum();
  });
  GameObject* text = Child(*next, "Text");
  Inset(*text, 16.0f, 16.0f, 8.0f, 8.0f);
  AddText(*text, 30.0f, TextAlignment::Center, "Продолжить", "Continue", "Continuar", kWhite)->bold = true;
}

// The gear in the window's corner opens the settings over the panel.
void BuildPreferens(GameObject& window, lvlUpPanel& panel) {
  // Stores the template, not an open panel: the settings are not built along with this window.
  panel._preferens = PreferensPrefabs::Panel();
  GameObject* gear = Child(window, "BttnPreferens");
  Pin(*gear, {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -20.0f}, {76.0f, 76.0f});
  AddImage(*gear, "ui_settings")->preserveAspect = true;
  auto* button = gear->AddComponent<Button>();
  Ref<lvlUpPanel> self = &panel;
  button->onClick->Add([self] {
    if (self) self->PreferensOpen();
  });
}

}  // namespace

// Copies the four names. Call it before instantiating Panel, as BuildStats reads them at that
// moment.
void SetUpgradeSprites(const std::array<std::string, 4>& sprites) { gUpgradeSprites = sprites; }

Prefab Panel() {
  return {"lvlUpPanel", [](GameObject& root) {
            root.rectTransform().Stretch();
            root.AddComponent<Image>()->color = kDim;
            root.AddComponent<CanvasGroup>();
            // Added before the window because the helpers below write their references into it.
            auto* panel = root.AddComponent<lvlUpPanel>();

            GameObject* window = Child(root, "Window");
            Pin(*window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {kWidth, kHeight});
            AddImage(*window, "ui_panel");

            GameObject* title = Child(*window, "Title");
            // The same rect as the badge's caption: 780 by 60, 28 below the top. The two would
            // overlap if both were shown, which is why the title object is kept in _title beside
            // its label.
            Pin(*title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -28.0f}, {kWidth - 80.0f, 60.0f});
            Label* name = AddLabel(*title, 44.0f, TextAlignment::Center, kGold);
            name->bold = true;
            panel->_title = title;
            panel->_titleText = name;

            BuildStats(*window, *panel);
            BuildBadge(*window, *panel);
            BuildClasses(*window, *panel);
            BuildContinue(*window, *panel);
            BuildPreferens(*window, *panel);
          }};
}

}  // namespace LvlUpPrefabs
