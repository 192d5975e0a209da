/*
 * Builds the duel panel's object tree and wires it together. The root gets the FightDialog first,
 * then each builder adds one part of the window and stores references to it in the dialog or the
 * wheel. Taps run back the other way: the wheel's button goes to RouletteContent, the message and
 * the two leaving buttons go to FightDialog. The dialog and the wheel point at each other, so both
 * must exist before the pointer and the message are built. Build order is also drawing order,
 * later children lying over earlier ones.
 */
#include "fights/DuelPrefabs.h"

#include "economy/PanelLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KeyBinding.h"
#include "fights/FightDialog.h"
#include "fights/FightIcon.h"
#include "fights/RouletteContent.h"
#include "state/SS.h"

using namespace PanelLayout;

namespace DuelPrefabs {

namespace {

constexpr float kWidth = 1200.0f;
constexpr float kHeight = 680.0f;
constexpr float kWheel = 330.0f;
constexpr float kWheelY = -5.0f;
constexpr float kSlot = 84.0f;
constexpr float kFrame = 220.0f;
constexpr float kIconX = 410.0f;

// Anchor and pivot are both the middle, so the offset runs from the parent's centre to the
// object's centre.
GameObject* Centred(GameObject& parent, const std::string& name, glm::vec2 offset, glm::vec2 size) {
  GameObject* object = Child(parent, name);
  Pin(*object, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size);
  return object;
}

void BuildTexts(GameObject& window) {
  GameObject* title = Child(window, "Title");
  Pin(*title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -20.0f}, {kWidth - 80.0f, 48.0f});
  AddText(*title, 40.0f, TextAlignment::Center, "Дуэль", "Duel", "Duelo", kGold)->bold = true;
  GameObject* sparring = Child(window, "Sparring");
  Pin(*sparring, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -70.0f}, {kWidth - 120.0f, 30.0f});
  AddText(*sparring, 22.0f, TextAlignment::Center, "Тренировочный бой: здоровье, опыт и награды не меняются.",
          "Sparring: your health, experience and rewards stay as they are.",
          "Treino: a saúde, a experiência e as recompensas não mudam.");
  GameObject* hint = Child(window, "Hint");
  Pin(*hint, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -102.0f}, {kWidth - 120.0f, 28.0f});
  AddText(*hint, 22.0f, TextAlignment::Center, "Остановите колесо касанием, затем нажмите на сообщение.",
          "Tap the wheel to stop it, then tap the message.", "Toque na roda para pará-la e depois na mensagem.",
          kGold);
}

// Returns the icon with its picture, bar and number already linked; the health itself is set
// later. The root is 110 units taller than the frame, which leaves room below the portrait for the
// bar and the 60 unit high number.
FightIcon* BuildFighter(GameObject& window, const std::string& name, float x) {
  GameObject* root = Centred(window, name, {x, 20.0f}, {kFrame + 20.0f, kFrame + 110.0f});
  auto* icon = root->AddComponent<FightIcon>();
  GameObject* frame = Child(*root, "Frame");
  Pin(*frame, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {kFrame, kFrame});
  GameObject* picture = Child(*frame, "Picture");
  // The inset leaves a picture of 220 - 44 = 176 units, so its corners are tucked under the rim.
  Inset(*picture, 22.0f, 22.0f, 22.0f, 22.0f);
  Image* face = AddImage(*picture, "", false);
  face->preserveAspect = true;
  icon->_icon = face;
  // The frame is drawn over the picture, so a square portrait reads as round.
  GameObject* rim = Child(*frame, "Rim");
  rim->rectTransform().Stretch();
  AddImage(*rim, "ui_fight_frame", false);
  icon->_slider = StripBar(*root, "Bar", "ui_bar_hp", {0.0f, -(kFrame + 12.0f)}, {kFrame + 20.0f, 28.0f});
  GameObject* hp = Child(*root, "HP");
  Pin(*hp, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {kFrame, 60.0f});
  Label* text = AddLabel(*hp, 40.0f, TextAlignment::Center, kWhite);
  text->bold = true;
  icon->_text = text;
  return icon;
}

// Needs the dialog before the wheel is built, because the wheel keeps a pointer to it. The
// segments are copied, so the wheel does not depend on the data's lifetime.
RouletteContent* BuildWheel(GameObject& window, const DuelData& data, FightDialog& dialog) {
  GameObject* wheel = Centred(window, "Roulette", {0.0f, kWheelY}, {kWheel, kWheel});
  AddImage(*wheel, "duel_wheel");
  auto* button = wheel->AddComponent<Button>();
  // The slots Segment0 to Segment7 all start at the wheel's centre; nothing in this builder
  // spreads them out.
  for (int i = 0; i < 8; ++i) Centred(*wheel, "Segment" + std::to_string(i), {0.0f, 0.0f}, {kSlot, kSlot});
  auto* roulette = wheel->AddComponent<RouletteContent>();
  roulette->_segments = data.Segments;
  roulette->_prefabSegment = SegmentPicture();
  roulette->_prefabFocus = Focus();
  roulette->_durationRotate = data.DurationRotate;
  // Tied to the wheel's size, so resizing the wheel keeps the proportion: 330 * 0.32 = 105.6.
  roulette->_radius = kWheel * 0.32f;
  roulette->_fightDialog = &dialog;
  // The handler keeps a Ref and tests it on each tap, so a tap with no component behind it does
  // nothing.
  Ref<RouletteContent> self = roulette;
  button->onClick->Add([self] {
    if (self) self->CLick();
  });
  return roulette;
}

// The upper edge of the wheel is -5 + 330 / 2 = 160 above the window's centre, and both shapes are
// placed from it. They stay put while the wheel turns because they are children of the window, not
// of the wheel.
void BuildPointer(GameObject& window, RouletteContent& roulette) {
  const float top = kWheelY + kWheel * 0.5f;
  // The pointer's own shape, larger and gold, behind it: the pointer lights up.
  GameObject* glow = Centred(window, "FocusLine", {0.0f, top - 2.0f}, {88.0f, 88.0f});
  AddImage(*glow, "duel_pointer", false)->color = kGold;
  // Starts dark. FightDialog::MoveEnemy switches it off again through the wheel's FocusLine, so
  // the reference below must be set.
  glow->SetActive(false);
  roulette.FocusLine = glow;
  GameObject* pointer = Centred(window, "Pointer", {0.0f, top - 4.0f}, {64.0f, 64.0f});
  // Built after the glow so that it covers the middle: 88 against 64 units leaves a gold edge of
  // 12 on each side.
  AddImage(*pointer, "duel_pointer", false);
}

void BuildMessage(GameObject& window, FightDialog& dialog) {
  GameObject* message = Child(window, "BttnDialog");
  Pin(*message, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 24.0f}, {600.0f, 100.0f});
  AddImage(*message, "ui_button");
  auto* button = message->AddComponent<Button>();
  Ref<FightDialog> self = &dialog;
  button->onClick->Add([self] {
    if (self) self->ClickDialog();
  });
  // The dialog locks and unlocks this button as the turns change, and writes each blow into the
  // label stored below.
  dialog._bttnDialog = button;
  GameObject* text = Child(*message, "Text");
  Inset(*text, 24.0f, 24.0f, 10.0f, 10.0f);
  Label* label = AddLabel(*text, 26.0f, TextAlignment::Center, kWhite);
  label->bold = true;
  dialog._text = label;
}

void BuildClose(GameObject& window, FightDialog& dialog) {
  GameObject* close = Child(window, "Close");
  Pin(*close, {1.0f, 0.0f}, {1.0f, 0.0f}, {-44.0f, 44.0f}, {220.0f, 68.0f});
  AddImage(*close, "ui_button");
  auto* button = close->AddComponent<Button>();
  // Gives the visible button the same key role as the hidden one, so Escape works after the duel
  // as well.
  close->AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
  Ref<FightDialog> self = &dialog;
  button->onClick->Add([self] {
    if (self) self->Close();
  });
  GameObject* text = Child(*close, "Text");
  Inset(*text, 16.0f, 16.0f, 8.0f, 8.0f);
  AddText(*text, 30.0f, TextAlignment::Center, "Закрыть", "Close", "Fechar", kWhite)->bold = true;
  // The dialog gets the whole object rather than the button, since Awake hides it and Finish shows
  // it.
  dialog._close = close;
}

// Escape presses the topmost Close button: without one of the duel's own,
// mid-duel it would close the hero sheet under the duel. Sparring may be
// left at any time, so Escape leaves it.
void BuildEscape(GameObject& window, FightDialog& dialog) {
  GameObject* leave = Child(window, "Leave");
  // Zero size leaves nothing to tap, so the button is reached through its key binding.
  Pin(*leave, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* button = leave->AddComponent<Button>();
  leave->AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
  Ref<FightDialog> self = &dialog;
  button->onClick->Add([self] {
    if (self) self->Close();
  });
}

}  // namespace

Prefab SegmentPicture() {
  return {"SegmentPicture", [](GameObject& root) {
            root.rectTransform().Stretch();
            GameObject* picture = Child(root, "Picture");
            picture->rectTransform().Stretch();
            // The sprite stays empty here because one template serves every slice.
            AddImage(*picture, "", false)->preserveAspect = true;
          }};
}

Prefab Focus() {
  return {"Focus", [](GameObject& root) {
            // Negative insets push the ring 18 units beyond its parent on every side: over a slot
            // of 84 units it measures 120.
            Inset(root, -18.0f, -18.0f, -18.0f, -18.0f);
            AddImage(root, "duel_focus", false);
          }};
}

// The builder shares ownership of the data, so the template can be used after the caller has let
// go of it. The data must not be null, as it is read without a test.
Prefab Panel(std::shared_ptr<const DuelData> data) {
  return {"FightDialog", [data](GameObject& root) {
            root.rectTransform().Stretch();
            root.AddComponent<Image>()->color = kDim;  // taps stop here: the panel is modal
            // The panel starts invisible and nothing in this builder raises the alpha, so whoever
            // opens it has to fade it in. FightDialog::Close fades the same group out.
            root.AddComponent<CanvasGroup>()->alpha = 0.0f;
            // Awake reads the opponents, the icons and the buttons, so it has to run after this
            // whole builder has filled them in.
            auto* dialog = root.AddComponent<FightDialog>();
            dialog->_enemes = data->Enemes;
            // Without a save or a player the other portrait is used.
            const bool voviz = SS::sv && SS::sv->Player && SS::sv->Player->Name == Player::Voviz;
            dialog->_playerSprite = voviz ? "hud_portrait_voviz" : "hud_portrait_tarvik";

            GameObject* window = Centred(root, "Window", {0.0f, 0.0f}, {kWidth, kHeight});
            AddImage(*window, "ui_panel");
            BuildTexts(*window);
            dialog->_iconPlayer = BuildFighter(*window, "IconPlayer", -kIconX);
            // FightDialog::Awake passes maxHp() back to EnterHp, so the health from the data has
            // to be in place by then.
            dialog->_iconPlayer->_maxHp = dialog->_iconPlayer->_crntHp = data->HeroHP;
            dialog->_iconEnemy = BuildFighter(*window, "IconEnemy", kIconX);
            RouletteContent* roulette = BuildWheel(*window, *data, *dialog);
            // This is the panel's root, not the window inside it.
            roulette->_fight = &root;
            dialog->_rouletteContent = roulette;
            BuildPointer(*window, *roulette);
            BuildMessage(*window, *dialog);
            // Goes before the visible Close button, so that once the duel is over the visible one
            // lies on top. Both call the same method, and while Close is hidden this one answers
            // Escape.
            BuildEscape(*window, *dialog);
            BuildClose(*window, *dialog);
          }};
}

}  // namespace DuelPrefabs
