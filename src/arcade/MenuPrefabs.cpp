/*
 * Builds the arcade menu in code: the play, hero choice and information panels, their buttons, the
 * menu object and the background. Each template is a Prefab, a name with a function that fills a
 * root object, so nothing exists until it is instantiated. Menu wires the panel templates into
 * MenuBall, which clones them under its content object; PanelPlay in turn hands the button and
 * digit templates to PanelMenuBall. The builders create objects, fill component fields and connect
 * clicks, while behaviour stays in the components. Sizes are written by hand, so a changed height
 * or offset has to be checked against its neighbours.
 */
#include "arcade/MenuPrefabs.h"

#include "arcade/BGBall.h"
#include "arcade/BttnExit.h"
#include "arcade/ExpAddBall.h"
#include "arcade/FonSparks.h"
#include "arcade/LoadingPrefabs.h"
#include "arcade/MenuBall.h"
#include "arcade/NextButton.h"
#include "arcade/PanelChoice.h"
#include "arcade/PanelInfo.h"
#include "arcade/PanelMenuBall.h"
#include "arcade/ProgressLvlT360.h"
#include "arcade/ResumeButton.h"
#include "economy/PanelLayout.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

using namespace PanelLayout;

namespace {

constexpr Color kYellow{1.0f, 0.86f, 0.25f, 1.0f};
constexpr Color kBlue{0.45f, 0.78f, 1.0f, 1.0f};
constexpr Color kPanelTint{1.0f, 1.0f, 1.0f, 0.96f};

// Filled by position, so {"Играть", "Play", "Jogar"} must keep the order Russian, English,
// Portuguese in which the texts go on to AddText. Only pointers are stored, which suits string
// literals.
struct Caption {
  const char* rus;
  const char* eng;
  const char* por;
};

// A button of the menu: its picture, its caption, and its own name so a
// script taps it by that name.
GameObject& MakeButton(GameObject& root, const std::string& sprite, const Caption& caption) {
  root.rectTransform().sizeDelta = {MenuPrefabs::kButtonWidth, MenuPrefabs::kButtonHeight};
  AddImage(root, sprite);
  // The Button comes without an action. A template with a click of its own fetches the component
  // after this call; before it, GetComponent<Button>() would find nothing to attach to.
  root.AddComponent<Button>();
  GameObject* text = Child(root, "Text");
  Inset(*text, 20.0f, 20.0f, 10.0f, 10.0f);
  AddText(*text, 38.0f, TextAlignment::Center, caption.rus, caption.eng, caption.por, kWhite)->bold = true;
  return root;
}

// A positive down lowers the window from the centre, hence the minus sign in its position:
// PanelPlay's window, 1080 high and lowered by 45, has its top edge 495 above the centre and its
// lower edge 585 below.
GameObject* Window(GameObject& root, float height, float down = 0.0f) {
  GameObject* window = Child(root, "Window");
  Pin(*window, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -down}, {MenuPrefabs::kWindowWidth, height});
  AddImage(*window, "ui_panel")->color = kPanelTint;
  return window;
}

Label* TopLabel(GameObject& parent, const std::string& name, float y, float height, float size, Color color) {
  GameObject* object = Child(parent, name);
  Pin(*object, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {MenuPrefabs::kWindowWidth - 60.0f, height});
  Label* label = AddLabel(*object, size, TextAlignment::Center, color);
  label->enableWordWrapping = false;
  return label;
}

// --- the play panel ----------------------------------------------------------------

Label* LevelLabel(GameObject& parent, const std::string& name, float x) {
  GameObject* object = Child(parent, name);
  // The cells sit 250 to each side of the row's centre and are 84 wide, so their inner edges are
  // at 208, leaving 8 beside the 400 wide slider, which ends at 200. A wider cell or bar has to
  // move them apart.
  Pin(*object, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {84.0f, 64.0f});
  AddImage(*object, "ui_cell_blue", false);
  GameObject* text = Child(*object, "Text");
  text->rectTransform().Stretch();
  Label* label = AddLabel(*text, 40.0f, TextAlignment::Center, kBlue);
  label->bold = true;
  label->enableWordWrapping = false;
  return label;
}

// The Kepler slider between the current and the next level's numbers.
ProgressLvlT360* KeplerSlider(GameObject& parent) {
  GameObject* row = Child(parent, "ProgressLvlT360");
  Pin(*row, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -400.0f}, {MenuPrefabs::kWindowWidth - 40.0f, 90.0f});
  GameObject* bar = Child(*row, "Slider");
  Pin(*bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 34.0f});
  Slider* slider = FillBar(*bar, "ui_slider_bg", "ui_slider_fill");
  GameObject* handle = Child(*bar, "Handle");
  handle->rectTransform().sizeDelta = {44.0f, 44.0f};
  AddImage(*handle, "ui_slider_handle", false)->preserveAspect = true;
  slider->handleRect = handle;
  handle->SetActive(false);

  auto* progress = row->AddComponent<ProgressLvlT360>();
  progress->_slider = slider;
  progress->Handle = handle;
  progress->_yellow = kYellow;
  progress->_crntlvl = LevelLabel(*row, "CrntLvl", -250.0f);
  progress->_nextlvl = LevelLabel(*row, "NextLvl", 250.0f);
  GameObject* percent = Child(*row, "Percent");
  Pin(*percent, {0.5f, 0.5f}, {0.5f, 1.0f}, {-120.0f, -26.0f}, {180.0f, 34.0f});
  // Despite its name this object starts with a fixed text, not a percentage. Its pinned position
  // repeats _positionStart below, and _positionFinish mirrors it at 120, so the three have to be
  // moved together.
  AddLabel(*percent, 24.0f, TextAlignment::Center, kInk)->text = "VOZURO 360";
  progress->_percent = percent;
  progress->_positionStart = {-120.0f, -26.0f};
  progress->_positionFinish = {120.0f, -26.0f};
  return progress;
}

// The won level's experience: what is added and the new total, side by
// side under the Kepler slider that the same points fill.
GameObject* AddExp(GameObject& window, ProgressLvlT360& progress) {
  GameObject* addExp = Child(window, "AddExp");
  Pin(*addExp, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -560.0f}, {MenuPrefabs::kWindowWidth - 60.0f, 76.0f});
  addExp->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  GameObject* added = Child(*addExp, "ExpAdd");
  // Both numbers are 260 wide with centres 140 from the middle, so they cover 10 to 270 on each
  // side with 20 between them; kWindowWidth must be at least 600 for the row to hold both.
  Pin(*added, {0.5f, 0.5f}, {0.5f, 0.5f}, {-140.0f, 0.0f}, {260.0f, 70.0f});
  Label* expAdd = AddLabel(*added, 52.0f, TextAlignment::Center, kGold);
  expAdd->bold = true;
  GameObject* total = Child(*addExp, "ExpTotal");
  Pin(*total, {0.5f, 0.5f}, {0.5f, 0.5f}, {140.0f, 0.0f}, {260.0f, 70.0f});
  Label* exp = AddLabel(*total, 52.0f, TextAlignment::Center, kWhite);
  exp->bold = true;
  auto* count = addExp->AddComponent<ExpAddBall>();
  count->_sliderProgress = &progress;
  count->_exp = exp;
  count->_expAdd = expAdd;
  auto* audio = addExp->AddComponent<AudioSource>();
  audio->clip = "sfx_coin";
  audio->loop = true;
  count->_audio = audio;
  addExp->SetActive(false);
  return addExp;
}

// Rows hang from the window's top edge, and each offset has to clear the row before: the title
// covers 40 to 110, the caption 118 to 162, the digits 170 to 298 and the experience 318 to 370.
// The Kepler slider follows at 400 to 490 and the won experience at 560 to 636. A taller row means
// lowering those after it.
void PlayPanelTop(GameObject& window, PanelMenuBall& panel) {
  TopLabel(window, "Title", -40.0f, 70.0f, 54.0f, kGold)->text = "VOZURO 360";
  GameObject* caption = Child(window, "LevelCaption");
  Pin(*caption, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -118.0f}, {MenuPrefabs::kWindowWidth - 60.0f, 44.0f});
  AddText(*caption, 32.0f, TextAlignment::Center, "Блок синхронизации", "Synchronization block",
          "Bloco de sincronização");
  GameObject* digits = Child(window, "ContentLvl");
  Pin(*digits, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -170.0f}, {MenuPrefabs::kWindowWidth - 60.0f, 128.0f});
  panel._contentLvl = digits;
  GameObject* expRow = Child(window, "Exp");
  Pin(*expRow, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -318.0f}, {MenuPrefabs::kWindowWidth - 60.0f, 52.0f});
  GameObject* expCaption = Child(*expRow, "Caption");
  Pin(*expCaption, {0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, 0.0f}, {300.0f, 52.0f});
  AddText(*expCaption, 32.0f, TextAlignment::Right, "Опыт:", "Experience:", "Experiência:");
  GameObject* expCount = Child(*expRow, "ExpCound");
  Pin(*expCount, {0.0f, 0.5f}, {0.0f, 0.5f}, {356.0f, 0.0f}, {200.0f, 52.0f});
  Label* count = AddLabel(*expCount, 36.0f, TextAlignment::Left, kGold);
  count->bold = true;
  panel._expCound = count;
}

}  // namespace

// --- templates -----------------------------------------------------------------------

std::vector<std::string> MenuPrefabs::Digits() {
  std::vector<std::string> digits;
  // Position equals digit: index 7 holds arcade_digit_7, so a digit serves directly as the index.
  // Another order would show wrong numbers.
  for (int d = 0; d < 10; ++d) digits.push_back("arcade_digit_" + std::to_string(d));
  return digits;
}

Prefab MenuPrefabs::Digit() {
  return {"Namber", [](GameObject& root) {
            // The pictures' own size (the native size of the digit art).
            root.rectTransform().sizeDelta = {kDigitWidth, kDigitHeight};
            AddImage(root, "arcade_digit_0", false)->preserveAspect = true;
          }};
}

Prefab MenuPrefabs::BttnPlay() {
  return {"BttnPlay", [](GameObject& root) { MakeButton(root, "ui_button_green", {"Играть", "Play", "Jogar"}); }};
}

Prefab MenuPrefabs::BttnRestart() {
  return {"BttnRestart",
          [](GameObject& root) { MakeButton(root, "ui_button_blue", {"Заново", "Restart", "Reiniciar"}); }};
}

Prefab MenuPrefabs::BttnNext() {
  return {"BttnNext", [](GameObject& root) {
            MakeButton(root, "ui_button_green", {"Дальше", "Next", "Próximo"});
            auto* next = root.AddComponent<NextButton>();
            next->_canvasGroup = root.AddComponent<CanvasGroup>();
            next->_button = root.GetComponent<Button>();
          }};
}

Prefab MenuPrefabs::BttnExit() {
  return {"BttnExit", [](GameObject& root) {
            MakeButton(root, "ui_button_gray", {"Выход", "Exit", "Sair"});
            // Inside a MenuPrefabs method the plain name BttnExit means the method itself, so the
            // class needs the leading colons. The same holds for the PanelChoice and PanelInfo
            // components below.
            auto* exit = root.AddComponent<::BttnExit>();
            exit->_yellow = kYellow;
            // The Ref is tested at tap time, so a tap that comes after the component is gone does
            // nothing.
            Ref<::BttnExit> self(exit);
            root.GetComponent<Button>()->onClick->Add([self] {
              if (self) self->Click();
            });
          }};
}

Prefab MenuPrefabs::BttnResume() {
  return {"BttnResume", [](GameObject& root) {
            // MakeButton's caption starts 20 from the left edge and would lie across the ring, so
            // this button lays out its own parts: the ring covers 14 to 86 and each text starts at
            // 96.
            root.rectTransform().sizeDelta = {kButtonWidth, kButtonHeight};
            AddImage(root, "ui_button_yellow");
            root.AddComponent<Button>();
            root.AddComponent<CanvasGroup>();
            auto* resume = root.AddComponent<ResumeButton>();
            GameObject* ring = Child(root, "Fill");
            Pin(*ring, {0.0f, 0.5f}, {0.0f, 0.5f}, {14.0f, 0.0f}, {72.0f, 72.0f});
            Image* fill = AddImage(*ring, "arcade_ring", false);
            fill->type = Image::Type::Filled;
            fill->fillMethod = FillMethod::Radial360;
            fill->fillAmount = 0.0f;
            resume->_fill = fill;
            GameObject* text = Child(root, "Text");
            Inset(*text, 96.0f, 16.0f, 6.0f, 34.0f);
            Label* label = AddLabel(*text, 34.0f, TextAlignment::Center, kWhite);
            label->bold = true;
            resume->_text = label;
            GameObject* online = Child(root, "EnableInternet");
            Inset(*online, 96.0f, 16.0f, 56.0f, 4.0f);
            AddText(*online, 22.0f, TextAlignment::Center, "за рекламу", "watch an advert", "assista a um anúncio",
                    kWhite);
            resume->_enableIntertet = online;
            GameObject* offline = Child(root, "DisableInternet");
            Inset(*offline, 96.0f, 16.0f, 56.0f, 4.0f);
            AddText(*offline, 22.0f, TextAlignment::Center, "нет интернета", "no internet", "sem internet", kWhite);
            // Both captions fill the same rectangle, so only one of them may be active at a time;
            // the advert one is shown first.
            offline->SetActive(false);
            resume->_disableIntertet = offline;
          }};
}

Prefab MenuPrefabs::PanelPlay() {
  return {"PanelMenuBall", [](GameObject& root) {
            root.rectTransform().Stretch();
            // MenuBall::DestroyPanelContent fades out and destroys just the children that have a
            // CanvasGroup. Without one on the root this panel would remain when the next one
            // opens; the hero choice and information panels need theirs for the same reason.
            root.AddComponent<CanvasGroup>();
            // On the root, not on a child: MenuBall looks for PanelMenuBall on the object it has
            // just cloned and sets mb there.
            auto* panel = root.AddComponent<PanelMenuBall>();
            // Lowered clear of the level's points counter at the top of the screen.
            GameObject* window = Window(root, 1080.0f, 45.0f);
            PlayPanelTop(*window, *panel);
            // The slider row has to exist first, because AddExp links the experience counter to
            // it.
            panel->_addExp = AddExp(*window, *KeplerSlider(*window));
            GameObject* buttons = Child(*window, "ContentBttn");
            // Room for three buttons and 44 for the gaps. The column starts at 680, so it ends at
            // 724 plus three button heights and stays inside the 1080 high window while
            // kButtonHeight is at most 118.
            Pin(*buttons, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -680.0f}, {kButtonWidth, 3 * kButtonHeight + 44.0f});
            panel->_contentBttn = buttons;
            panel->_btnPlay = BttnPlay();
            panel->_btnResume = BttnResume();
            panel->_btnRestart = BttnRestart();
            panel->_btnExit = BttnExit();
            panel->_btnNext = BttnNext();
            panel->_namber = Digit();
          }};
}

// --- the hero choice and the information panel -----------------------------------------

namespace {

// The method to call comes in as a member pointer, so both heroes share this builder, and the
// returned frame is what PanelChoice keeps. Cards are 270 wide at -150 and 150, covering 15 to 285
// on each side with 30 between them.
Image* HeroButton(GameObject& window, PanelChoice& choice, const std::string& name, float x,
                  const std::string& portrait, const Caption& caption, void (PanelChoice::*click)()) {
  GameObject* hero = Child(window, name);
  Pin(*hero, {0.5f, 1.0f}, {0.5f, 1.0f}, {x, -140.0f}, {270.0f, 380.0f});
  // The whole card takes the tap; the frame is what lights up.
  hero->AddComponent<Image>()->color = {1.0f, 1.0f, 1.0f, 0.0f};
  auto* button = hero->AddComponent<Button>();
  Ref<PanelChoice> self(&choice);
  button->onClick->Add([self, click] {
    if (self) (self.get()->*click)();
  });
  GameObject* frameObject = Child(*hero, "Frame");
  Pin(*frameObject, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {270.0f, 300.0f});
  Image* frame = AddImage(*frameObject, "hud_hero_frame", false);
  GameObject* picture = Child(*frameObject, "Portrait");
  Inset(*picture, 22.0f, 22.0f, 22.0f, 22.0f);
  AddImage(*picture, portrait, false)->preserveAspect = true;
  GameObject* text = Child(*hero, "Name");
  Pin(*text, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 8.0f}, {250.0f, 60.0f});
  AddText(*text, 38.0f, TextAlignment::Center, caption.rus, caption.eng, caption.por, kWhite)->bold = true;
  return frame;
}

}  // namespace

Prefab MenuPrefabs::PanelChoice() {
  return {"PanelChoice", [](GameObject& root) {
            root.rectTransform().Stretch();
            root.AddComponent<CanvasGroup>();
            auto* choice = root.AddComponent<::PanelChoice>();
            choice->_yellow = kYellow;
            GameObject* window = Window(root, 760.0f);
            GameObject* title = Child(*window, "Title");
            Pin(*title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {kWindowWidth - 60.0f, 70.0f});
            AddText(*title, 46.0f, TextAlignment::Center, "Выбор героя", "Choose a hero", "Escolha o herói", kGold)
                ->bold = true;
            choice->_frameTarvik = HeroButton(*window, *choice, "ClickTarvik", -150.0f, "hud_portrait_tarvik",
                                              {"Тарвик", "Tarvik", "Tarvik"}, &PanelChoice::ClickTarvik);
            choice->_frameVoviz = HeroButton(*window, *choice, "ClickVoviz", 150.0f, "hud_portrait_voviz",
                                             {"Вирус", "Voviz", "Voviz"}, &PanelChoice::ClickVoviz);
            GameObject* kepler = Child(*window, "ClickKepler");
            Pin(*kepler, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 50.0f}, {kButtonWidth, kButtonHeight});
            MakeButton(*kepler, "ui_button_blue", {"Vozuro 360", "Vozuro 360", "Vozuro 360"});
            Ref<::PanelChoice> self(choice);
            kepler->GetComponent<Button>()->onClick->Add([self] {
              if (self) self->ClickKepler();
            });
          }};
}

Prefab MenuPrefabs::PanelInfo() {
  return {"PanelInfo", [](GameObject& root) {
            root.rectTransform().Stretch();
            root.AddComponent<CanvasGroup>();
            auto* info = root.AddComponent<::PanelInfo>();
            GameObject* window = Window(root, 620.0f);
            GameObject* text = Child(*window, "Text");
            // The lower margin of 170 keeps the text above the close button, which starts 50 from
            // the bottom; that leaves 120 for the button's height.
            Inset(*text, 50.0f, 50.0f, 50.0f, 170.0f);
            Label* label = AddLabel(*text, 36.0f, TextAlignment::Center, kInk);
            label->enableAutoSizing = false;
            info->_text = label;
            GameObject* close = Child(*window, "ClickClose");
            Pin(*close, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 50.0f}, {kButtonWidth, kButtonHeight});
            MakeButton(*close, "ui_button_blue", {"Закрыть", "Close", "Fechar"});
            Ref<::PanelInfo> self(info);
            close->GetComponent<Button>()->onClick->Add([self] {
              if (self) self->ClickClose();
            });
          }};
}

// --- the menu and the background ---------------------------------------------------------

void MenuPrefabs::Menu(GameObject& canvas, std::vector<std::shared_ptr<const LvlData>> levels) {
  GameObject* menu = Child(canvas, "MenuBall");
  menu->rectTransform().Stretch();
  GameObject* backdrop = Child(*menu, "BgMenu");
  backdrop->rectTransform().Stretch();
  backdrop->AddComponent<Image>()->color = kDim;
  // MenuBall::OpenMenu fades this group from 0 to 1; without it the backdrop would appear at once,
  // though the panel would still wait.
  backdrop->AddComponent<CanvasGroup>();
  GameObject* content = Child(*menu, "ContentPanel");
  content->rectTransform().Stretch();
  auto* audio = menu->AddComponent<AudioSource>();
  audio->clip = "sfx_menu_open";
  auto* mb = menu->AddComponent<MenuBall>();
  mb->_contentPanel = content;
  mb->_bgMenu = backdrop;
  mb->_panelPlay = PanelPlay();
  mb->_panelChoice = PanelChoice();
  mb->_panelInfo = PanelInfo();
  // Must carry a builder: with an empty one MenuBall::JumpScene logs a warning and stays in the
  // arcade.
  mb->_panelLoading = LoadingPrefabs::ToNovel();
  mb->Nambers = Digits();
  // The list is moved in and holds shared pointers, so no level is duplicated. _platformGame is
  // not set here, and while it is empty MenuBall::Play makes a bare object and adds the
  // PlatformGame itself.
  mb->_allLVL = std::move(levels);
  mb->_audio = audio;
}

void MenuPrefabs::Background(GameObject& fon) {
  auto* bg = fon.AddComponent<BGBall>();
  // Looked up, not added: fon must already carry its Image when this is called.
  bg->FonGame = fon.GetComponent<Image>();
  bg->_returnColor = kWhite;
  // Each picture has its own drift: slow and sparse, denser, then quick.
  bg->_fons.push_back({"bg_arcade", Sparks(22, 55.0f)});
  bg->_fons.push_back({"bg_arcade_2", Sparks(32, 70.0f)});
  bg->_fons.push_back({"bg_arcade_3", Sparks(26, 110.0f)});
}

Prefab MenuPrefabs::Sparks(int count, float maxSpeed) {
  // count and maxSpeed are copied into the builder, so they outlive this call and each background
  // gets a template with its own values.
  return {"FonSparks", [count, maxSpeed](GameObject& root) {
            root.rectTransform().Stretch();
            auto* sparks = root.AddComponent<FonSparks>();
            sparks->_count = count;
            sparks->_maxSpeed = maxSpeed;
          }};
}
