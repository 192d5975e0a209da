/*
 * Builds the inventory's objects in code: the button directly on a given object, the panel, cell,
 * coin counter and close button as prefabs whose build function fills a new root. They share size
 * constants, so parts made separately still line up. Click handlers hold a Ref and test it, so a
 * tap does nothing once the component is gone. Child order is part of the contract, because
 * Inventory finds the grid and its own temporary objects by index.
 */
#include "economy/InventoryPrefabs.h"

#include <algorithm>

#include "economy/Coins.h"
#include "economy/Inventory.h"
#include "economy/PanelLayout.h"
#include "economy/ShopItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

using namespace PanelLayout;

namespace InventoryPrefabs {

namespace {

// Two margins of 30, five cells and four gaps: 60 + 750 + 64 = 874. The margins must equal the
// viewport's side insets in Scroll, or the five columns no longer fit exactly.
constexpr float kPanelWidth = 2 * 30.0f + kColumns * kCell + (kColumns - 1) * kCellGap;
constexpr float kPanelHeight = 520.0f;
constexpr float kPanelGap = 16.0f;  // between the button and the panel above it
constexpr float kTitleHeight = 72.0f;

}  // namespace

void BuildButton(GameObject& button, Inventory& inventory) {
  Pin(button, {1.0f, 0.0f}, {1.0f, 0.0f}, {-kEdge, kEdge}, {kButtonSize, kButtonSize});
  button.AddComponent<Image>()->color = {1.0f, 1.0f, 1.0f, 0.0f};  // the picture is the icon; this takes the taps
  auto* click = button.AddComponent<Button>();
  Ref<Inventory> self = &inventory;
  click->onClick->Add([self] {
    if (self) self->Open();
  });
  // Icon and marker must stay the only two children made here: Inventory::ListShown takes a third
  // child as an open panel, and CloseSequence destroys everything from index 2 on.
  GameObject* icon = Child(button, "Icon");
  icon->rectTransform().Stretch();
  AddImage(*icon, "hud_inventory", false);
  GameObject* badge = Child(button, "_nofifi");
  Pin(*badge, {1.0f, 1.0f}, {1.0f, 1.0f}, {-4.0f, -4.0f}, {32.0f, 32.0f});
  AddImage(*badge, "ui_badge_new", false);
  // Hidden until Inventory::Awake applies the saved flag or a new kind of item arrives.
  badge->SetActive(false);
  inventory._nofifi = badge;
}

Prefab Scroll() {
  return {"Scroll", [](GameObject& root) {
            // Right edges line up, and the panel's bottom lies 128 + 16 = 144 above the button's.
            Pin(root, {1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, kButtonSize + kPanelGap}, {kPanelWidth, kPanelHeight});
            AddImage(root, "ui_panel");
            // Inventory fades the whole panel through this group.
            root.AddComponent<CanvasGroup>();

            // Created before the title, because Inventory::Grid looks for the grid under child 0.
            GameObject* viewport = Child(root, "Viewport");
            Inset(*viewport, 30.0f, 30.0f, kTitleHeight, 24.0f);
            viewport->AddComponent<RectMask>();
            auto* scroll = viewport->AddComponent<ScrollRect>();
            GameObject* grid = Child(*viewport, "Grid");
            // The height starts at 0; FitGrid sets it once the cells exist.
            TopContent(*grid, 0.0f);
            auto* layout = grid->AddComponent<GridLayoutGroup>();
            layout->cellSize = {kCell, kCell};
            layout->spacing = {kCellGap, kCellGap};
            layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
            layout->constraintCount = kColumns;
            scroll->content = grid;
            scroll->viewport = viewport;

            GameObject* title = Child(root, "Title");
            // Starts 14 below the top and ends at 62, within the 72 kept free above the viewport.
            Pin(*title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -14.0f}, {kPanelWidth - 160.0f, 48.0f});
            AddText(*title, 36.0f, TextAlignment::Center, "Инвентарь", "Inventory", "Inventário", kGold)->bold = true;
          }};
}

void FitGrid(GameObject& grid) {
  int cells = 0;
  // During a rebuild the old cells, already marked for destruction, can still be among the
  // children; counting them would make the content too tall.
  for (const GameObject* cell : grid.children()) cells += cell->destroyPending() ? 0 : 1;
  // Rounds up to whole rows: 5 cells give 1, 6 give 2, none give 0.
  const int rows = (cells + kColumns - 1) / kColumns;
  // Two rows need 2 * 150 + 16 = 316. With no rows the sum is -16, which the max turns into 0.
  grid.rectTransform().sizeDelta.y = std::max(0.0f, rows * kCell + (rows - 1) * kCellGap);
}

Prefab Cell() {
  return {"ShopItem", [](GameObject& root) {
            Pin(root, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {kCell, kCell});
            Image* fon = AddImage(root, "ui_cell_gray");
            // The item is not known yet: Inventory::AddItem sets ItemData only after this build
            // has run, so nothing here may read it.
            auto* cell = root.AddComponent<ShopItem>();
            cell->_fon = fon;
            cell->_gray = "ui_cell_gray";
            cell->_green = "ui_cell_green";
            cell->_blue = "ui_cell_blue";
            cell->_purple = "ui_cell_purple";
            auto* button = root.AddComponent<Button>();
            Ref<ShopItem> self = cell;
            button->onClick->Add([self] {
              if (self) self->Click();
            });

            GameObject* icon = Child(root, "Icon");
            Inset(*icon, 18.0f, 18.0f, 18.0f, 18.0f);
            Image* picture = AddImage(*icon, "", false);
            picture->preserveAspect = true;
            cell->_icon = picture;

            GameObject* frame = Child(root, "CoundFrame");
            Pin(*frame, {1.0f, 0.0f}, {1.0f, 0.0f}, {-6.0f, 6.0f}, {56.0f, 36.0f});
            AddImage(*frame, "ui_count_frame", false);
            GameObject* count = Child(*frame, "CoudText");
            Inset(*count, 4.0f, 4.0f, 2.0f, 2.0f);
            Label* text = AddLabel(*count, 24.0f, TextAlignment::Center, kWhite);
            text->bold = true;
            text->enableWordWrapping = false;
            frame->SetActive(false);
            cell->CoundFrame = frame;
            cell->CoudText = text;
          }};
}

Prefab CoinsCounter() {
  return {"Coins", [](GameObject& root) {
            // Left of the inventory button, on its bottom line.
            Pin(root, {0.0f, 0.0f}, {1.0f, 0.0f}, {-kPanelGap, 0.0f}, {230.0f, 72.0f});
            AddImage(root, "ui_panel");
            root.AddComponent<CanvasGroup>();
            auto* button = root.AddComponent<Button>();
            GameObject* icon = Child(root, "Icon");
            Pin(*icon, {0.0f, 0.5f}, {0.0f, 0.5f}, {12.0f, 0.0f}, {52.0f, 52.0f});
            AddImage(*icon, "icon_coin", false);
            GameObject* amount = Child(root, "Amount");
            // The icon spans 12 to 64 from the left, so the number begins 8 after it.
            Inset(*amount, 72.0f, 16.0f, 8.0f, 8.0f);
            Label* label = AddLabel(*amount, 34.0f, TextAlignment::Right, kGold);
            label->bold = true;
            label->enableWordWrapping = false;
            // The label is set before the counter is created: it is the counter, not the publisher.
            auto* coins = root.AddComponent<Coins>();
            coins->_coins = label;
            Ref<Coins> self = coins;
            button->onClick->Add([self] {
              if (self) self->ClickCoins();
            });
          }};
}

Prefab CloseButton() {
  return {"InventoryClose", [](GameObject& root) {
            // On the panel's top right corner (the panel hangs from the screen's bottom right).
            const float top = kEdge + kButtonSize + kPanelGap + kPanelHeight;
            // Placed from the canvas corner, not from the button, so the button's edge distance
            // counts too: top is 24 + 128 + 16 + 520 = 688, and the button sits 12 inside the
            // panel's corner.
            Pin(root, {1.0f, 0.0f}, {1.0f, 1.0f}, {-kEdge - 12.0f, top - 12.0f}, {56.0f, 56.0f});
            AddImage(root, "ui_close");
            // Gets no handler here; Inventory::OpenSequence adds the one that closes the panel.
            root.AddComponent<Button>();
            root.AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
          }};
}

}  // namespace InventoryPrefabs
