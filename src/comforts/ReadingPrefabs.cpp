/*
 * Builds the history and settings panels in code, as prefabs whose lambdas fill an empty root
 * object. Window lays down the canvas, the dim screen and the titled frame; the other helpers add
 * buttons and rows to that frame. Each prefab puts its panel component on the root, then hands it
 * the objects it will work with, such as the content, the scroll or the value labels. Click
 * handlers hold a Ref to the panel and test it before calling.
 */
#include "comforts/ReadingPrefabs.h"

#include "comforts/HistoryPanel.h"
#include "comforts/ReadingComforts.h"
#include "comforts/SettingsPanel.h"
#include "economy/PanelLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/PreferensPrefabs.h"

using namespace PanelLayout;

namespace ReadingPrefabs {

namespace {

// One text in the three languages, in the order AddText takes them.
struct Words {
  const char* rus;
  const char* eng;
  const char* por;
};

// The dim screen over everything, with a window of SIZE and its title.
GameObject* Window(GameObject& root, glm::vec2 size, const Words& title) {
  root.rectTransform().Stretch();
  root.AddComponent<Canvas>()->sortOrder = ReadingComforts::kSortOrder;
  root.AddComponent<Image>()->color = kDim;
  GameObject* window = Child(root, "Window");
  Pin(*window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  AddImage(*window, "ui_panel");
  GameObject* caption = Child(*window, "Title");
  // The title leaves 100 units free on each side, 800 of 1000 in the history window, so it stays
  // clear of the close button, which takes up 16 + 56 = 72 at the right.
  Pin(*caption, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -22.0f}, {size.x - 200.0f, 56.0f});
  AddText(*caption, 40.0f, TextAlignment::Center, title.rus, title.eng, title.por, kGold)->bold = true;
  return window;
}

// Returns the button without a handler; the caller adds its panel's own Close. The KeyBinding lets
// the key for closing press the same button.
Button* CloseCorner(GameObject& window, const std::string& name) {
  GameObject* close = Child(window, name);
  Pin(*close, {1.0f, 1.0f}, {1.0f, 1.0f}, {-16.0f, -16.0f}, {56.0f, 56.0f});
  AddImage(*close, "ui_close");
  auto* button = close->AddComponent<Button>();
  close->AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
  return button;
}

Button* TextButton(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                   const char* sprite) {
  GameObject* object = Child(parent, name);
  // The pivot is the button's centre, so OFFSET places its middle, not an edge.
  Pin(*object, anchor, {0.5f, 0.5f}, offset, size);
  AddImage(*object, sprite);
  return object->AddComponent<Button>();
}

// Adds an empty label: the caller sets the text, and also the translations if the words depend on
// the language.
Label* ButtonText(Button& button, float size) {
  GameObject* text = Child(button.gameObject(), "Text");
  Inset(*text, 10.0f, 10.0f, 4.0f, 10.0f);  // the sprite's shadow is at the bottom
  Label* label = AddLabel(*text, size, TextAlignment::Center, kWhite);
  label->bold = true;
  label->enableWordWrapping = false;
  return label;
}

constexpr float kSettingsWidth = 900.0f;
constexpr float kSettingsHeight = 640.0f;
constexpr float kRowHeight = 66.0f;

struct RowLook {
  const char* name;
  Words caption;
};

// The order must follow SettingsPanel::Row: SettingsRow casts the index to that enum for the
// handlers and uses it again for _values, so a swapped line would put a caption beside another
// setting's buttons.
const RowLook kRows[SettingsPanel::kRows] = {
    {"Speed", {"Скорость текста", "Text speed", "Velocidade do texto"}},
    {"AutoDelay", {"Пауза автопрокрутки", "Auto-advance delay", "Pausa do avanço automático"}},
    {"Skip", {"Пропуск", "Skip", "Pular"}},
    {"Display", {"Экран", "Display", "Tela"}},
    {"TextSize", {"Размер текста", "Text size", "Tamanho do texto"}},
    {"Voice", {"Озвучивание", "Self-voicing", "Leitura em voz alta"}},
};

void SettingsRow(GameObject& window, SettingsPanel& panel, int i) {
  const RowLook& look = kRows[i];
  GameObject* row = Child(window, std::string("Row") + look.name);
  // Rows step down by 66 + 6 = 72 units from 96 below the window's top. The sixth starts at 456
  // and ends at 522, which leaves 118 of the 640 for the volumes button, whose top is 93 above the
  // bottom edge.
  Pin(*row, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -96.0f - i * (kRowHeight + 6.0f)}, {kSettingsWidth - 80.0f, kRowHeight});
  GameObject* caption = Child(*row, "Caption");
  Pin(*caption, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {340.0f, kRowHeight});
  AddText(*caption, 28.0f, TextAlignment::Left, look.caption.rus, look.caption.eng, look.caption.por);

  Ref<SettingsPanel> self = &panel;
  const auto which = static_cast<SettingsPanel::Row>(i);
  // Centred at 392 and 68 wide, it spans 358 to 426, between the end of the caption at 340 and the
  // start of the value at 436.
  Button* prev = TextButton(*row, std::string("BttnPrev") + look.name, {0.0f, 0.5f}, {392.0f, 0.0f}, {68.0f, 58.0f},
                            "ui_button");
  ButtonText(*prev, 32.0f)->text = "<";
  prev->onClick->Add([self, which] {
    if (self) self->Step(which, -1);
  });
  // Anchored to the row's right end; the offset of -34 is half its width, so its edge is flush
  // with the row's.
  Button* next = TextButton(*row, std::string("BttnNext") + look.name, {1.0f, 0.5f}, {-34.0f, 0.0f}, {68.0f, 58.0f},
                            "ui_button");
  ButtonText(*next, 32.0f)->text = ">";
  next->onClick->Add([self, which] {
    if (self) self->Step(which, +1);
  });
  GameObject* value = Child(*row, "Value");
  Pin(*value, {0.0f, 0.5f}, {0.0f, 0.5f}, {436.0f, 0.0f}, {318.0f, kRowHeight});
  Label* label = AddLabel(*value, 28.0f, TextAlignment::Center, kGold);
  label->bold = true;
  label->enableWordWrapping = false;
  // The label has no text yet; the panel gets it under the row's index so that it can write the
  // current value there.
  panel._values[i] = label;
}

}  // namespace

Prefab History() {
  return {"HistoryPanel", [](GameObject& root) {
            auto* panel = root.AddComponent<HistoryPanel>();
            // The panel keeps the prefab of a single entry, to be instantiated for the lines of
            // history.
            panel->_entry = HistoryEntry();
            GameObject* window = Window(root, {1000.0f, 640.0f}, {"История", "History", "Histórico"});
            GameObject* viewport = Child(*window, "Viewport");
            // Leaves a view of 900 by 512 units in the 1000 by 640 window. The top inset of 92
            // clears the title, which ends at 78, and the width holds an entry of 860.
            Inset(*viewport, 50.0f, 50.0f, 92.0f, 36.0f);
            viewport->AddComponent<RectMask>();
            auto* scroll = viewport->AddComponent<ScrollRect>();
            GameObject* content = Child(*viewport, "Content");
            TopContent(*content, 0.0f);
            auto* layout = content->AddComponent<VerticalLayoutGroup>();
            layout->spacing = 6.0f;
            // The scroll needs both: the content is what moves, the viewport the area it moves
            // behind, clipped by the RectMask.
            scroll->content = content;
            scroll->viewport = viewport;
            panel->_content = content;
            panel->_scroll = scroll;
            Ref<HistoryPanel> self = panel;
            CloseCorner(*window, "BttnHistoryClose")->onClick->Add([self] {
              if (self) self->Close();
            });
          }};
}

Prefab HistoryEntry() {
  return {"HistoryEntry", [](GameObject& root) {
            Pin(root, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {HistoryPanel::kEntryWidth, 60.0f});
            GameObject* speaker = Child(root, "Speaker");
            // A margin of 16 units on both sides leaves 828 of the 860 for the name.
            Pin(*speaker, {0.0f, 1.0f}, {0.0f, 1.0f}, {16.0f, -4.0f}, {HistoryPanel::kEntryWidth - 32.0f, 30.0f});
            Label* name = AddLabel(*speaker, 24.0f, TextAlignment::Left, kGold);
            name->bold = true;
            name->enableWordWrapping = false;
            GameObject* text = Child(root, "Text");
            RectTransform& rt = text->rectTransform();
            rt.anchorMin = {0.0f, 1.0f};
            rt.anchorMax = {1.0f, 1.0f};
            rt.pivot = {0.5f, 1.0f};
            // The anchors span the entry's width, so this x is a difference, not a width: 860 - 40
            // = 820. Shifted by 4 from the middle, the text has a margin of 24 on the left and 16
            // on the right.
            rt.sizeDelta = {-40.0f, 30.0f};
            rt.anchoredPosition = {4.0f, 0.0f};
            AddLabel(*text, HistoryPanel::kTextSize, TextAlignment::TopLeft, kInk);
          }};
}

Prefab Settings() {
  return {"SettingsPanel", [](GameObject& root) {
            auto* panel = root.AddComponent<SettingsPanel>();
            panel->_volumes = PreferensPrefabs::Panel();
            GameObject* window =
                Window(root, {kSettingsWidth, kSettingsHeight}, {"Настройки", "Settings", "Configurações"});
            for (int i = 0; i < SettingsPanel::kRows; ++i) SettingsRow(*window, *panel, i);
            Ref<SettingsPanel> self = panel;
            Button* volumes = TextButton(*window, "BttnVolumes", {0.5f, 0.0f}, {0.0f, 58.0f}, {420.0f, 70.0f},
                                         "ui_button_blue");
            Label* label = ButtonText(*volumes, 28.0f);
            label->text = "Звук и язык";
            // ButtonText makes a label without translations, so AdaptiveText is added here with
            // all three; the Russian above is only the starting text.
            auto* words = label->gameObject().AddComponent<AdaptiveText>();
            words->_rus = "Звук и язык";
            words->_eng = "Sound and language";
            words->_por = "Som e idioma";
            volumes->onClick->Add([self] {
              if (self) self->OpenVolumes();
            });
            CloseCorner(*window, "BttnSettingsClose")->onClick->Add([self] {
              if (self) self->Close();
            });
          }};
}

}  // namespace ReadingPrefabs
