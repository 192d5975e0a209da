/*
 * Builds the comfort menus in code: each template pairs a name with a function that fills an empty
 * root object. Title, GameMenu, Slots and Confirm dim the root, add the panel's component, then
 * hang on widgets whose presses call that component's methods through a Ref. Behaviour stays in
 * the components; here are only layout, looks and the fields they need filled. Compose works on
 * the running scene instead: it makes the menu canvas, hands its MenuHost the four templates and
 * the hidden toast, and puts the corner button on a canvas of its own.
 */
#include "comforts/ComfortPrefabs.h"

#include <string>

#include "comforts/ComfortLayers.h"
#include "comforts/ConfirmBox.h"
#include "comforts/GameMenu.h"
#include "comforts/MenuHost.h"
#include "comforts/SlotsPanel.h"
#include "comforts/TitleMenu.h"
#include "economy/PanelLayout.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Screen.h"
#include "shell/ComfortActions.h"
#include "shell/LaungeSystem.h"

using namespace PanelLayout;

namespace ComfortPrefabs {

namespace {

constexpr float kButtonWidth = 400.0f;
constexpr float kButtonHeight = 62.0f;
// Centre to centre, so buttons 62 tall stand 10 apart.
constexpr float kButtonStep = 72.0f;

// A label that follows the language, from the word tables.
Label* Words(GameObject& object, float size, TextAlignment alignment, const std::string& key, Color color = kInk) {
  // All three languages are looked up here, once, while the panel is being built.
  return AddText(object, size, alignment, LaungeSystem::WordIn(key, 0), LaungeSystem::WordIn(key, 1),
                 LaungeSystem::WordIn(key, 2), color);
}

// The dim over everything below a modal window; it takes the taps.
void Dim(GameObject& root, float alpha = kDim.a) {
  root.rectTransform().Stretch();
  root.AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, alpha};
}

GameObject* Window(GameObject& root, glm::vec2 size) {
  GameObject* window = Child(root, "Window");
  Pin(*window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  AddImage(*window, "ui_panel");
  return window;
}

// The title takes the strip from 26 to 86 below the window's top edge, so whatever a window puts
// under it has to start lower than that.
void Heading(GameObject& window, const std::string& key, float width) {
  GameObject* title = Child(window, "Title");
  Pin(*title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -26.0f}, {width - 80.0f, 60.0f});
  Words(*title, 44.0f, TextAlignment::Center, key, kGold)->bold = true;
}

// The offset places the button's centre, as the pivot is {0.5, 0.5}, not its corner. Panel is
// deduced from both the panel and the method pointer, so the method must be declared in that very
// class; one inherited from a base would not compile here.
template <typename Panel>
Button* MenuButton(GameObject& parent, Panel& panel, const std::string& name, const std::string& key, glm::vec2 anchor,
                   glm::vec2 offset, void (Panel::*act)(), const std::string& sprite = "ui_button",
                   glm::vec2 size = {kButtonWidth, kButtonHeight}) {
  GameObject* object = Child(parent, name);
  Pin(*object, anchor, {0.5f, 0.5f}, offset, size);
  AddImage(*object, sprite);
  auto* button = object->AddComponent<Button>();
  // The press keeps a Ref, not the reference passed in, and tests it each time, so a press after
  // the panel is gone does nothing.
  Ref<Panel> self = &panel;
  button->onClick->Add([self, act] {
    if (self) (self.get()->*act)();
  });
  GameObject* text = Child(*object, "Text");
  Inset(*text, 16.0f, 16.0f, 6.0f, 6.0f);
  Words(*text, 30.0f, TextAlignment::Center, key, kWhite)->bold = true;
  return button;
}

// ------------------------------------------------------------------ title

void TitleArt(GameObject& root) {
  // Made from back to front: the picture, the shade, the crest and the name. Title adds the button
  // column after them.
  GameObject* back = Child(root, "Background");
  back->rectTransform().Stretch();
  // The picture is stretched to the screen's shape instead of keeping its own, so no bare strips
  // are left at the sides.
  AddImage(*back, Screen::portrait() ? "bg_arcade" : "bg_velgrad")->preserveAspect = false;
  GameObject* shade = Child(root, "Shade");
  shade->rectTransform().Stretch();
  AddImage(*shade, "", false)->color = {0.02f, 0.03f, 0.08f, 0.55f};
  GameObject* crest = Child(root, "Crest");
  Pin(*crest, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -34.0f}, {132.0f, 132.0f});
  AddImage(*crest, "crest_white", false)->preserveAspect = true;
  GameObject* name = Child(root, "GameName");
  // The crest ends 166 below the top edge (34 + 132), so the name starts 4 below it. Moving or
  // resizing the crest means moving this too.
  Pin(*name, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -170.0f}, {700.0f, 96.0f});
  Label* label = AddLabel(*name, 84.0f, TextAlignment::Center, kGold);
  label->text = "VELGRAD";
  label->bold = true;
  label->enableWordWrapping = false;
}

}  // namespace

Prefab Title() {
  return {"TitleMenu", [](GameObject& root) {
            // Fully opaque, unlike the dim of the other menus: nothing of the scene shows through
            // behind the title.
            Dim(root, 1.0f);
            // Added before the buttons, because each of them takes a Ref to it. The other
            // templates keep the same order.
            auto* menu = root.AddComponent<TitleMenu>();
            TitleArt(root);
            GameObject* column = Child(root, "Buttons");
            // The 5 is the number of rows below and must change with them: 5 * 72 + 40 makes the
            // column 400 tall.
            Pin(*column, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -110.0f}, {kButtonWidth + 60.0f, 5 * kButtonStep + 40.0f});
            AddImage(*column, "ui_panel");
            struct Row {
              const char* name;
              const char* key;
              void (TitleMenu::*act)();
              const char* sprite;
            };
            const Row rows[] = {
                {"BttnContinue", "MenuContinue", &TitleMenu::Continue, "ui_button_green"},
                {"BttnNewGame", "MenuNewGame", &TitleMenu::NewGame, "ui_button"},
                {"BttnLoad", "MenuLoad", &TitleMenu::Load, "ui_button"},
                {"BttnSettings", "MenuSettings", &TitleMenu::Settings, "ui_button"},
                {"BttnQuit", "MenuQuit", &TitleMenu::Quit, "ui_button_gray"},
            };
            // Centre of the first button, measured down from the column's top edge: -20 - 36 =
            // -56. The fifth lands at -344, so with a half height of 31 there are 25 free above
            // the first and 25 below the last.
            float y = -20.0f - kButtonStep * 0.5f;
            for (const Row& row : rows) {
              MenuButton(*column, *menu, row.name, row.key, {0.5f, 1.0f}, {0.0f, y}, row.act, row.sprite);
              y -= kButtonStep;
            }
          }};
}

Prefab GameMenu() {
  return {"GameMenu", [](GameObject& root) {
            Dim(root);
            // The leading :: is needed: inside this namespace the plain name GameMenu means the
            // template function, which hides the class.
            auto* menu = root.AddComponent<::GameMenu>();
            // The 7 must match the number of rows below: 7 * 72 + 130 = 634, the 130 being room
            // for the heading and the margins.
            const float height = 7 * kButtonStep + 130.0f;
            GameObject* window = Window(root, {kButtonWidth + 100.0f, height});
            Heading(*window, "MenuGame", kButtonWidth + 100.0f);
            struct Row {
              const char* name;
              const char* key;
              void (::GameMenu::*act)();
            };
            const Row rows[] = {
                {"BttnResume", "MenuResume", &::GameMenu::Resume},   {"BttnSave", "MenuSave", &::GameMenu::Save},
                {"BttnLoad", "MenuLoad", &::GameMenu::Load},         {"BttnHistory", "MenuHistory", &::GameMenu::History},
                {"BttnSettings", "MenuSettings", &::GameMenu::Settings}, {"BttnTitle", "MenuTitle", &::GameMenu::Title},
                {"BttnQuit", "MenuQuit", &::GameMenu::Quit},
            };
            // The first centre is at -104 - 36 + 10 = -130, so that button's top edge is at -99,
            // 13 under the heading. The seventh is centred at -562 and ends at -593, 41 above the
            // window's lower edge.
            float y = -104.0f - kButtonStep * 0.5f + 10.0f;
            for (const Row& row : rows) {
              // The method pointer also tells the rows apart: the one that calls Resume gets the
              // green sprite and, below, the Close key.
              Button* b = MenuButton(*window, *menu, row.name, row.key, {0.5f, 1.0f}, {0.0f, y}, row.act,
                                     row.act == &::GameMenu::Resume ? "ui_button_green" : "ui_button");
              // Escape resumes, as it closes any panel.
              if (row.act == &::GameMenu::Resume) b->gameObject().AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
              y -= kButtonStep;
            }
          }};
}

namespace {

// One slot: its picture, number and date, hero and place, and a delete mark.
SlotsPanel::Cell SlotCell(GameObject& grid, SlotsPanel& panel, int i, glm::vec2 offset, glm::vec2 size) {
  // Collects the widgets the panel has to reach later. The picture and the three lines of words
  // stay unfilled here.
  SlotsPanel::Cell cell;
  GameObject* root = Child(grid, "Slot" + std::to_string(i + 1));
  Pin(*root, {0.0f, 1.0f}, {0.0f, 1.0f}, offset, size);
  AddImage(*root, "ui_slot");
  auto* button = root->AddComponent<Button>();
  Ref<SlotsPanel> self = &panel;
  // The index is captured by value and is the cell's place in the grid from 0, while the object's
  // name counts from 1. It says nothing of the page, so the panel has to add that itself.
  button->onClick->Add([self, i] {
    if (self) self->Pick(i);
  });
  cell.root = root;
  cell.button = button;

  // The thumbnail a little under its stored size, keeping its shape, so
  // three lines of words fit under it.
  const glm::vec2 picture = glm::vec2{static_cast<float>(SaveSlots::kThumbWidth),
                                      static_cast<float>(SaveSlots::kThumbHeight)} * 0.875f;
  GameObject* frame = Child(*root, "Frame");
  Pin(*frame, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -10.0f}, picture + glm::vec2{6.0f, 6.0f});
  // An empty slot shows this well: the panel's own violet, a shade deeper.
  AddImage(*frame, "", false)->color = {0.13f, 0.11f, 0.24f, 1.0f};
  GameObject* thumb = Child(*frame, "Thumbnail");
  // The 3 on each side use up the 6 added to the frame, so the picture area is exactly the scaled
  // thumbnail size and its shape is kept.
  Inset(*thumb, 3.0f, 3.0f, 3.0f, 3.0f);
  cell.thumbnail = AddImage(*thumb, "", false);

  // The labels sit in the card's dark band, clear of its rim, a line each:
  // the number (or the quick save's name), the date, the hero and the place.
  const float text = size.x - 64.0f;
  // The lines are measured up from the card's lower edge, and this top one ends at 100. A card 236
  // tall with the frame 10 below its top leaves 126 for the frame, so a stored thumbnail up to 137
  // high fits (137 * 0.875 + 6 is just under 126).
  GameObject* title = Child(*root, "Title");
  Pin(*title, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 76.0f}, {text, 24.0f});
  cell.title = AddLabel(*title, 21.0f, TextAlignment::Left, kGold);
  cell.title->bold = true;
  cell.title->enableWordWrapping = false;
  GameObject* date = Child(*root, "Date");
  Pin(*date, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 53.0f}, {text, 22.0f});
  cell.date = AddLabel(*date, 18.0f, TextAlignment::Left, kGold);
  cell.date->enableWordWrapping = false;
  GameObject* place = Child(*root, "Place");
  Pin(*place, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 30.0f}, {text, 24.0f});
  cell.place = AddLabel(*place, 20.0f, TextAlignment::Left, kInk);
  cell.place->enableWordWrapping = false;

  GameObject* remove = Child(*root, "BttnDelete");
  // Centred 10 inside the corner and 52 wide, so the mark sticks out 16 past the card's top and
  // right edges. The gap of 22 between cards leaves 6 before the neighbour; a narrower gap could
  // make them touch.
  Pin(*remove, {1.0f, 1.0f}, {0.5f, 0.5f}, {-10.0f, -10.0f}, {52.0f, 52.0f});
  AddImage(*remove, "ui_close");
  remove->AddComponent<Button>()->onClick->Add([self, i] {
    if (self) self->Delete(i);
  });
  cell.remove = remove;
  return cell;
}

}  // namespace

Prefab Slots() {
  return {"SlotsPanel", [](GameObject& root) {
            Dim(root);
            auto* panel = root.AddComponent<SlotsPanel>();
            // Three across the novel's wide screen, two across the arcade's tall one.
            const bool tall = Screen::portrait();
            const int columns = tall ? 2 : 3;
            const glm::vec2 cellSize = tall ? glm::vec2{300.0f, 236.0f} : glm::vec2{340.0f, 236.0f};
            const float gap = 22.0f;
            // Whole division: kPerPage has to be a multiple of both 2 and 3, or the last, partly
            // filled row would fall outside the grid's height in one of the two layouts.
            const int rows = SaveSlots::kPerPage / columns;
            // Gaps lie only between cells, one fewer than the columns or rows: three columns give
            // 3 * 340 + 2 * 22 = 1064, two give 2 * 300 + 22 = 622.
            const glm::vec2 gridSize{columns * cellSize.x + (columns - 1) * gap, rows * cellSize.y + (rows - 1) * gap};
            // The 196 is 92 above the grid for the heading and 104 below it for the page tabs and
            // the close button, which reach up to 98.
            const glm::vec2 size{gridSize.x + 70.0f, gridSize.y + 196.0f};
            GameObject* window = Window(root, size);
            GameObject* title = Child(*window, "Title");
            Pin(*title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -22.0f}, {size.x - 80.0f, 60.0f});
            panel->_heading = AddLabel(*title, 42.0f, TextAlignment::Center, kGold);
            panel->_heading->bold = true;

            GameObject* grid = Child(*window, "Grid");
            Pin(*grid, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -92.0f}, gridSize);
            for (int i = 0; i < SaveSlots::kPerPage; ++i) {
              // Fills row by row from the top left. The cell with i = 3 opens the second row in
              // three columns, at {0, -258}, but is the second cell of that row in two columns, at
              // {322, -258}.
              const int c = i % columns, r = i / columns;
              // Pushed in index order, so a cell's position in _cells equals the index its buttons
              // pass to Pick and Delete.
              panel->_cells.push_back(
                  SlotCell(*grid, *panel, i, {c * (cellSize.x + gap), -r * (cellSize.y + gap)}, cellSize));
            }

            GameObject* tabs = Child(*window, "Pages");
            Pin(*tabs, {0.0f, 0.0f}, {0.0f, 0.0f}, {34.0f, 30.0f}, {size.x * 0.6f, 68.0f});
            Ref<SlotsPanel> self = panel;
            // Runs up to and including kQuickPage, so the quick saves are the last tab, marked Q
            // in place of a number.
            for (int page = 0; page <= SlotsPanel::kQuickPage; ++page) {
              GameObject* tab = Child(*tabs, "Page" + std::to_string(page + 1));
              const bool quick = page == SlotsPanel::kQuickPage;
              const float width = quick ? 96.0f : 68.0f;
              // Tabs start every 80, which leaves 12 between numbered ones 68 wide. The quick tab
              // is 96 wide, more than the step, and has room only because no tab follows it.
              Pin(*tab, {0.0f, 0.5f}, {0.0f, 0.5f}, {page * 80.0f, 0.0f}, {width, 64.0f});
              AddImage(*tab, "ui_button_blue");
              auto* button = tab->AddComponent<Button>();
              button->onClick->Add([self, page] {
                if (self) self->ShowPage(page);
              });
              GameObject* text = Child(*tab, "Text");
              text->rectTransform().Stretch();
              Label* label = AddLabel(*text, 30.0f, TextAlignment::Center, kWhite);
              label->bold = true;
              label->text = quick ? "Q" : std::to_string(page + 1);
              // The position in _tabs equals the page number given to ShowPage.
              panel->_tabs.push_back(button);
            }

            GameObject* close = Child(*window, "BttnClose");
            Pin(*close, {1.0f, 0.0f}, {1.0f, 0.0f}, {-34.0f, 30.0f}, {240.0f, 64.0f});
            AddImage(*close, "ui_button");
            close->AddComponent<Button>()->onClick->Add([self] {
              if (self) self->Close();
            });
            close->AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
            GameObject* text = Child(*close, "Text");
            Inset(*text, 12.0f, 12.0f, 6.0f, 6.0f);
            Words(*text, 30.0f, TextAlignment::Center, "MenuClose", kWhite)->bold = true;
          }};
}

// The box is built without its question or its act; ConfirmBox::Ask supplies both once it is open.
Prefab Confirm() {
  return {"ConfirmBox", [](GameObject& root) {
            Dim(root);
            auto* box = root.AddComponent<ConfirmBox>();
            const glm::vec2 size{640.0f, 300.0f};
            GameObject* window = Window(root, size);
            GameObject* question = Child(*window, "Question");
            Inset(*question, 40.0f, 40.0f, 36.0f, 120.0f);
            box->_question = AddLabel(*question, 32.0f, TextAlignment::Center, kInk);
            // The two buttons are centred 140 either side of the middle and 240 wide, which leaves
            // 40 between them. Their top edge is at 98, below the 120 kept free under the
            // question.
            MenuButton(*window, *box, "BttnYes", "MenuYes", {0.5f, 0.0f}, {-140.0f, 66.0f}, &ConfirmBox::Yes,
                       "ui_button_green", {240.0f, 64.0f});
            Button* no = MenuButton(*window, *box, "BttnNo", "MenuNo", {0.5f, 0.0f}, {140.0f, 66.0f}, &ConfirmBox::No,
                                    "ui_button", {240.0f, 64.0f});
            // The Close key answers No, so leaving the box by key never runs the act.
            no->gameObject().AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
          }};
}

namespace {

void Corner(Scene& scene, bool novel) {
  GameObject* canvas = scene.CreateObject(ComfortLayers::kCornerCanvas);
  canvas->rectTransform().Stretch();
  // A canvas has a single sort order, so the button needs its own: at 150 it lies under an open
  // menu at 350.
  canvas->AddComponent<Canvas>()->sortOrder = ComfortLayers::kCornerOrder;
  GameObject* button = Child(*canvas, "BttnGameMenu");
  // In the novel the hero icon holds the top left, the missions and the map
  // the top right, the inventory the bottom right and the dialog box the
  // bottom: the button goes beside the missions. The arcade's top left is free.
  if (novel) {
    Pin(*button, {1.0f, 1.0f}, {1.0f, 1.0f}, {-152.0f, -24.0f}, {72.0f, 72.0f});
  } else {
    Pin(*button, {0.0f, 1.0f}, {0.0f, 1.0f}, {20.0f, -20.0f}, {72.0f, 72.0f});
  }
  AddImage(*button, "ui_menu");
  auto* press = button->AddComponent<Button>();
  // Goes by the action's name and captures nothing, so the button depends on no menu object being
  // alive.
  press->onClick->Add([] { ComfortActions::Run("game-menu"); });
  // It lies over every panel; the keys and the pad open the menu with
  // Escape and Start, and their focus stays on the panel's own buttons.
  press->navigable = false;
}

}  // namespace

// Meant to run once for a scene, as each call creates both canvases anew.
void Compose(Scene& scene, bool novel) {
  GameObject* canvas = scene.CreateObject(ComfortLayers::kMenuCanvas);
  canvas->rectTransform().Stretch();
  canvas->AddComponent<Canvas>()->sortOrder = ComfortLayers::kMenuOrder;
  GameObject* toast = Child(*canvas, "Toast");
  // High on the screen, over the place's name plate or a panel's heading,
  // which it hides for a moment only (low, it would cover the phrase being
  // read or the save slots' second row), and as wide as the gap between the
  // hero's bars and the corner buttons: a long message shrinks onto one line.
  Pin(*toast, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -18.0f}, {560.0f, 64.0f});
  AddImage(*toast, "ui_namebox", false);
  GameObject* line = Child(*toast, "Text");
  Inset(*line, 20.0f, 20.0f, 6.0f, 6.0f);
  Label* label = AddLabel(*line, 26.0f, TextAlignment::Center, kInk);
  label->enableWordWrapping = false;
  // Stays hidden until there is a message; the host gets both the box and its label below.
  toast->SetActive(false);
  auto* host = canvas->AddComponent<MenuHost>();
  // These are templates, not menus: no panel exists until one is instantiated, which is why Slots
  // can read the screen's shape at that moment.
  host->_title = Title();
  host->_gameMenu = GameMenu();
  host->_slots = Slots();
  host->_confirm = Confirm();
  host->_toast = label;
  host->_toastBox = toast;
  Corner(scene, novel);
}

}  // namespace ComfortPrefabs
