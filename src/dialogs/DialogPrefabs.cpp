/*
 * Builds the dialog box and its choice buttons entirely in code. Tablo returns a template whose
 * function makes the root with its DialogTablo first, then calls one Build function per piece;
 * each hangs its objects under the root and stores the handles the box needs in the DialogTablo's
 * fields. Click handlers lead back to the box through a Ref, or to ComfortActions by name. Pieces
 * for special moments, such as the portraits, the name plate and the skip question, are created
 * inactive. Choice and ChoiceGem are separate templates, which the box holds as prefabs.
 */
#include "dialogs/DialogPrefabs.h"

#include <algorithm>
#include <string>

#include "dialogs/DialogFon.h"
#include "dialogs/DialogTablo.h"
#include "dialogs/MenuBuilder.h"
#include "dialogs/SpriteCharacter.h"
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
#include "shell/AdaptiveText.h"
#include "shell/ComfortActions.h"

namespace DialogPrefabs {

namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

GameObject* Child(GameObject& parent, const std::string& name) { return parent.scene().CreateObject(name, &parent); }

// A rect of `size` whose pivot sits at `anchor` of the parent, moved by `offset`.
void Pin(GameObject& object, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 offset, glm::vec2 size) {
  RectTransform& rt = object.rectTransform();
  // Both anchors at one point mean the rect does not stretch with the parent, so sizeDelta is the
  // size itself.
  rt.anchorMin = rt.anchorMax = anchor;
  rt.pivot = pivot;
  rt.anchoredPosition = offset;
  rt.sizeDelta = size;
}

// The whole parent less the given margins.
void Inset(GameObject& object, float left, float right, float top, float bottom) {
  RectTransform& rt = object.rectTransform();
  rt.anchorMin = {0.0f, 0.0f};
  rt.anchorMax = {1.0f, 1.0f};
  rt.pivot = {0.5f, 0.5f};
  // With the anchors at the parent's corners, sizeDelta is the difference from the parent's size.
  // Margins of 32 left, 88 right, 24 top and 24 bottom give {-120, -48}, and the centre then moves
  // by {-28, 0}, towards the smaller margin.
  rt.sizeDelta = {-(left + right), -(top + bottom)};
  rt.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

// The text starts at `size` and may shrink down to `minSize` to fit, but never grows beyond
// `size`.
Label* AddLabel(GameObject& object, float size, float minSize, TextAlignment alignment) {
  auto* label = object.AddComponent<Label>();
  label->color = kWhite;
  label->fontSize = size;
  label->enableAutoSizing = true;
  label->fontSizeMax = size;
  label->fontSizeMin = minSize;
  label->alignment = alignment;
  label->enableWordWrapping = true;
  return label;
}

// A label in the player's language, re-translated when the language changes.
Label* AddText(GameObject& object, float size, const char* rus, const char* eng, const char* por) {
  // The minimum is 14 unless the requested size is smaller still, which keeps the minimum from
  // exceeding the maximum. A 21 point caption may shrink to 14.
  Label* label = AddLabel(object, size, std::min(size, 14.0f), TextAlignment::Center);
  label->text = rus;
  // Captions stay on one line, so a longer translation has to fit by shrinking instead of
  // wrapping.
  label->enableWordWrapping = false;
  auto* text = object.AddComponent<AdaptiveText>();
  text->_rus = rus;
  text->_eng = eng;
  text->_por = por;
  return label;
}

void BuildFon(GameObject& root, DialogTablo& tablo) {
  GameObject* fon = Child(root, "Fon");
  fon->rectTransform().Stretch();
  auto* image = fon->AddComponent<Image>();
  image->color = {0.0f, 0.0f, 0.0f, 0.0f};  // no picture yet: nothing to see, but taps stop here
  auto* fitter = fon->AddComponent<AspectRatioFitter>();
  fitter->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
  fitter->aspectRatio = kFonAspect;
  fitter->SetEnabled(false);  // the box switches it on when it starts
  auto* fonScr = fon->AddComponent<DialogFon>();
  fonScr->_fon = image;
  tablo._fonScr = fonScr;
}

void BuildCharacters(GameObject& root, DialogTablo& tablo) {
  GameObject* characters = Child(root, "Characters");
  characters->rectTransform().Stretch();
  // Fractions of the parent's width, in slot order: left, centre, right.
  const float places[] = {0.2f, 0.5f, 0.8f};
  for (int i = 0; i < 3; ++i) {
    GameObject* slot = Child(*characters, "Slot" + std::to_string(i));
    // Growing from the feet up, raised so the shoulders show above the text box.
    Pin(*slot, {places[i], 0.0f}, {0.5f, 0.0f}, {0.0f, kPortraitLift}, {kPortraitWidth, kPortraitHeight});
    auto* portrait = slot->AddComponent<Image>();
    portrait->preserveAspect = true;
    // Taps on a portrait pass through to whatever lies behind it.
    portrait->raycastTarget = false;
    slot->AddComponent<SpriteCharacter>()->ImgSprite = portrait;
    // A slot stays out of sight until it is switched on for a character.
    slot->SetActive(false);
  }
  tablo._contentChar = characters;
}

void BuildChoices(GameObject& root, DialogTablo& tablo) {
  GameObject* choices = Child(root, "Choices");
  const float bottom = ChoicesBottom(kTextBoxHeight);
  // The column's foot stands at `bottom` and its height is what remains of 720 units after that
  // and a margin at the top. A foot at 300 and a margin of 20 would leave 400.
  Pin(*choices, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, bottom}, {kChoiceWidth, 720.0f - bottom - kMargin});
  auto* layout = choices->AddComponent<VerticalLayoutGroup>();
  layout->spacing = 12.0f;
  layout->childAlignment = ChildAlignment::LowerCenter;  // the last choice just above the text
  tablo._contentMenu = choices;
  // These are templates, not objects: no choice button exists until the box instantiates one under
  // the Choices object.
  tablo._menuBttn = Choice();
  tablo._menuBttnGem = ChoiceGem();
}

void BuildTextBox(GameObject& root, DialogTablo& tablo) {
  GameObject* box = Child(root, "TextBox");
  RectTransform& rt = box->rectTransform();
  rt.anchorMin = {0.0f, 0.0f};
  rt.anchorMax = {1.0f, 0.0f};
  rt.pivot = {0.5f, 0.0f};
  rt.anchoredPosition = {0.0f, kMargin};
  // Horizontally the anchors span the parent, so the width is the parent's less one margin on each
  // side; vertically they coincide, so the height is fixed.
  rt.sizeDelta = {-2.0f * kMargin, kTextBoxHeight};
  box->AddComponent<Image>()->sprite = "ui_textbox";
  // The whole box is the next control, so a tap anywhere on it moves on.
  auto* next = box->AddComponent<Button>();
  next->disabledColor = kWhite;  // while choices are shown the text stays readable
  next->pressedColor = {0.9f, 0.9f, 0.9f, 1.0f};
  box->AddComponent<KeyBinding>()->role = KeyBinding::Role::Advance;
  // This is the button DialogAutomation::NextControl returns and Advance clicks.
  tablo._bttnNext = next;
  tablo._textBox = box;

  GameObject* text = Child(*box, "Text");
  Inset(*text, 32.0f, 88.0f, 24.0f, 24.0f);  // the right margin leaves room for the arrow
  Label* label = AddLabel(*text, kTextSize, kTextSizeMin, TextAlignment::TopLeft);
  label->richText = false;  // typed letter by letter: a half-typed tag would flash on screen
  tablo._text = label;

  GameObject* arrow = Child(*box, "Next");
  Pin(*arrow, {1.0f, 0.0f}, {1.0f, 0.0f}, {-24.0f, 20.0f}, {48.0f, 48.0f});
  auto* arrowImage = arrow->AddComponent<Image>();
  arrowImage->sprite = "ui_next";
  // The arrow is decoration: with its raycast off, a tap on it reaches the text box button
  // underneath.
  arrowImage->raycastTarget = false;
  tablo._nextIcon = arrow;

  GameObject* nameBox = Child(*box, "NameBox");
  // The plate's bottom left corner is tied to the box's top left corner and lowered by 8, so the
  // plate stands on the box and overlaps its upper edge by 8 units.
  Pin(*nameBox, {0.0f, 1.0f}, {0.0f, 0.0f}, {kPlateInset, -8.0f}, {300.0f, 56.0f});
  nameBox->AddComponent<Image>()->sprite = "ui_namebox";
  GameObject* name = Child(*nameBox, "Name");
  Inset(*name, 16.0f, 16.0f, 6.0f, 6.0f);
  Label* nameLabel = AddLabel(*name, 28.0f, 18.0f, TextAlignment::Center);
  nameLabel->bold = true;
  nameLabel->enableWordWrapping = false;
  // Hidden at first, so a phrase without a speaker shows no empty plate.
  nameBox->SetActive(false);
  tablo._nameBox = nameBox;
  tablo._name = nameLabel;
}

void BuildClose(GameObject& root, DialogTablo& tablo) {
  GameObject* close = Child(root, "Close");
  Pin(*close, {1.0f, 1.0f}, {1.0f, 1.0f}, {-24.0f, -24.0f}, {56.0f, 56.0f});
  close->AddComponent<Image>()->sprite = "ui_close";
  auto* button = close->AddComponent<Button>();
  // A Ref rather than the raw pointer, so a click handled after the box is destroyed finds it gone
  // and does nothing.
  Ref<DialogTablo> box = &tablo;
  button->onClick->Add([box] {
    if (box) box->Esc();
  });
  tablo._closeBttn = close;

  // Escape reaches the ✕ through a question: a tap on the ✕ is meant, a key
  // may be a stray one.
  GameObject* key = Child(root, "CloseKey");
  // A rect of zero size offers nothing to tap, which leaves the object reachable through its key
  // binding alone.
  Pin(*key, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  key->AddComponent<Button>()->onClick->Add([box] {
    if (box) box->AskSkipScene();
  });
  key->AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;

  GameObject* guard = Child(root, "KeyGuard");
  Pin(*guard, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  // This button has no click handler, so pressing it through the Advance key has no effect. It
  // starts inactive, and the box gets the handle to switch it.
  guard->AddComponent<Button>();
  guard->AddComponent<KeyBinding>()->role = KeyBinding::Role::Advance;
  guard->SetActive(false);
  tablo._keyGuard = guard;
}

// One row of the quick bar table: BuildQuickBar makes a button per row, in table order from left
// to right.
struct QuickButton {
  const char* name;    // the object's name and the comfort it runs
  const char* action;
  const char* rus;
  const char* eng;
  const char* por;
};

const QuickButton kQuickButtons[] = {
    {"QuickBack", "back", "Назад", "Back", "Voltar"},
    {"QuickHistory", "history", "История", "History", "Histórico"},
    {"QuickSkip", "skip", "Пропуск", "Skip", "Pular"},
    {"QuickAuto", "auto", "Авто", "Auto", "Auto"},
    {"QuickSave", "save", "Сохранить", "Save", "Salvar"},
    {"QuickQSave", "quick-save", "Б.сохр.", "Q.Save", "S.Rápido"},
    {"QuickQLoad", "quick-load", "Б.загр.", "Q.Load", "C.Rápido"},
    {"QuickSettings", "settings", "Настройки", "Settings", "Opções"},
};

// Lays the table out as one centred row. The bar's vertical offset is half of what the margin
// strip leaves over, so the free space above and below it is equal.
void BuildQuickBar(GameObject& root, DialogTablo& tablo) {
  GameObject* bar = Child(root, "QuickBar");
  constexpr float kWidth = 128.0f;
  constexpr float kGap = 8.0f;
  // Counted from the table, so adding a row widens the bar without any other change.
  constexpr int kCount = static_cast<int>(sizeof(kQuickButtons) / sizeof(kQuickButtons[0]));
  // Eight buttons of 128 and seven gaps of 8 make 1024 + 56 = 1080.
  const float total = kCount * kWidth + (kCount - 1) * kGap;
  // In the strip under the text box, so a tap on it never moves the text on.
  Pin(*bar, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, (kMargin - kQuickBarHeight) * 0.5f}, {total, kQuickBarHeight});
  for (int i = 0; i < kCount; ++i) {
    const QuickButton& look = kQuickButtons[i];
    GameObject* object = Child(*bar, look.name);
    // Each button starts 136 units after the one before: the fourth at 408, the eighth at 952,
    // whose right edge is 1080, the end of the bar.
    Pin(*object, {0.0f, 0.5f}, {0.0f, 0.5f}, {i * (kWidth + kGap), 0.0f}, {kWidth, kQuickBarHeight});
    auto* image = object->AddComponent<Image>();
    image->sprite = "ui_namebox";
    image->color = {1.0f, 1.0f, 1.0f, 0.85f};
    // A comfort nobody published (its owner is not in this build) does nothing.
    object->AddComponent<Button>()->onClick->Add([action = std::string(look.action)] { ComfortActions::Run(action); });
    GameObject* text = Child(*object, "Text");
    Inset(*text, 6.0f, 6.0f, 1.0f, 1.0f);
    Label* label = AddText(*text, 21.0f, look.rus, look.eng, look.por);
    // Replaces the white set by AddLabel; captions start in the colour of a switched-off toggle.
    label->color = kToggleOff;
    // Wrapped in a std::string to compare the characters, as == on two const char* compares
    // addresses. The skip and auto labels are handed to the box because these two are its toggle
    // lights.
    if (std::string(look.action) == "skip") tablo._skipLight = label;
    if (std::string(look.action) == "auto") tablo._autoLight = label;
  }
  tablo._quickBar = bar;
}

// The way back from a hidden box: a transparent button over the whole screen calls
// SetHidden(false) on a tap or on the Advance key. It must stay inactive otherwise, or it would
// take taps meant for the box.
void BuildReveal(GameObject& root, DialogTablo& tablo) {
  GameObject* reveal = Child(root, "Reveal");
  reveal->rectTransform().Stretch();
  reveal->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};  // nothing to see, but it takes the tap
  Ref<DialogTablo> box = &tablo;
  reveal->AddComponent<Button>()->onClick->Add([box] {
    if (box) box->SetHidden(false);
  });
  reveal->AddComponent<KeyBinding>()->role = KeyBinding::Role::Advance;
  reveal->SetActive(false);
  tablo._reveal = reveal;
}

// `x` is the distance of the button's centre from the window's middle. At -130 and 130, two
// buttons 220 wide cover -240 to -20 and 20 to 240, leaving a gap of 40. The caller adds the click
// handler and the key.
Button* AskButton(GameObject& window, const char* name, float x, const char* sprite, const char* rus, const char* eng,
                  const char* por) {
  GameObject* object = Child(window, name);
  Pin(*object, {0.5f, 0.0f}, {0.5f, 0.0f}, {x, 32.0f}, {220.0f, 68.0f});
  object->AddComponent<Image>()->sprite = sprite;
  auto* button = object->AddComponent<Button>();
  GameObject* text = Child(*object, "Text");
  Inset(*text, 12.0f, 12.0f, 6.0f, 12.0f);
  AddText(*text, 30.0f, rus, eng, por)->bold = true;
  return button;
}

void BuildAskSkip(GameObject& root, DialogTablo& tablo) {
  GameObject* ask = Child(root, "AskSkip");
  ask->rectTransform().Stretch();
  // Dims the scene and, as it fills the root, also catches taps that miss the window.
  ask->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.62f};
  GameObject* window = Child(*ask, "Window");
  Pin(*window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {620.0f, 250.0f});
  window->AddComponent<Image>()->sprite = "ui_panel";
  GameObject* question = Child(*window, "Question");
  // In the window of height 250 the question takes 44 to 114 from the top and the buttons 150 to
  // 218, so they do not meet.
  Pin(*question, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -44.0f}, {540.0f, 70.0f});
  Label* label = AddText(*question, 38.0f, "Пропустить эту сцену?", "Skip this scene?", "Pular esta cena?");
  label->bold = true;
  label->color = kToggleOn;
  Ref<DialogTablo> box = &tablo;
  Button* yes = AskButton(*window, "BttnSkipYes", -130.0f, "ui_button_green", "Да", "Yes", "Sim");
  yes->onClick->Add([box] {
    if (box) box->AnswerSkipScene(true);
  });
  // The usual keys answer the question: Advance confirms the skip, and Close, the same role that
  // raised the question, declines it.
  yes->gameObject().AddComponent<KeyBinding>()->role = KeyBinding::Role::Advance;
  Button* no = AskButton(*window, "BttnSkipNo", 130.0f, "ui_button", "Нет", "No", "Não");
  no->onClick->Add([box] {
    if (box) box->AnswerSkipScene(false);
  });
  no->gameObject().AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
  ask->SetActive(false);
  tablo._askSkip = ask;
}

// What both choice buttons share: the bar, its button and the MenuBuilder.
MenuBuilder* BuildChoiceButton(GameObject& root, const char* sprite, bool preserveAspect) {
  Pin(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {kChoiceWidth, kChoiceHeight});
  auto* image = root.AddComponent<Image>();
  image->sprite = sprite;
  // The gem keeps its proportions inside the wide rect, while the plain bar is stretched to fill
  // it.
  image->preserveAspect = preserveAspect;
  auto* choice = root.AddComponent<MenuBuilder>();
  // Kept on the root beside the MenuBuilder, because DialogAutomation::Choose looks for the Button
  // on that very object.
  choice->_button = root.AddComponent<Button>();
  GameObject* text = Child(root, "Text");
  Inset(*text, 24.0f, 24.0f, 6.0f, 6.0f);
  choice->Text = AddLabel(*text, kChoiceTextSize, 18.0f, TextAlignment::Center);
  return choice;
}

}  // namespace

// The function inside runs when the template is instantiated, as in Dialog::MakeTablo, which then
// looks for the DialogTablo made here.
Prefab Tablo() {
  return {"DialogTablo", [](GameObject& root) {
            root.rectTransform().Stretch();
            root.AddComponent<Canvas>()->sortOrder = kSortOrder;
            auto* group = root.AddComponent<CanvasGroup>();
            // Must exist before the Build calls below, since each of them writes into its fields.
            auto* tablo = root.AddComponent<DialogTablo>();
            tablo->_group = group;
            // The call order is the order of the root's children: the background first, and the
            // full-size Reveal and AskSkip last, since they have to take taps ahead of the rest.
            BuildFon(root, *tablo);
            BuildCharacters(root, *tablo);
            BuildChoices(root, *tablo);
            BuildTextBox(root, *tablo);
            BuildClose(root, *tablo);
            BuildQuickBar(root, *tablo);
            BuildReveal(root, *tablo);
            BuildAskSkip(root, *tablo);
          }};
}

Prefab Choice() {
  return {"Choice", [](GameObject& root) { BuildChoiceButton(root, "ui_choice", false); }};
}

// The gem itself is the button; the bar's width stays tappable around it.
Prefab ChoiceGem() {
  return {"ChoiceGem", [](GameObject& root) { BuildChoiceButton(root, "icon_gem", true); }};
}

}  // namespace DialogPrefabs
