// The arcade menu in the runner: which panel is open and what it shows, so a
// script can follow a player through the menu with `tap`, and a lost level
// without aiming a shot at a ring.
#include <string>

#include "app/RunnerCommands.h"
#include "app/RunnerSnapshots.h"
#include "app/ScriptRunner.h"
#include "arcade/Bullet.h"
#include "arcade/LvlProgress.h"
#include "arcade/Tank.h"
#include "app/Scenes.h"
#include "arcade/BGBall.h"
#include "arcade/ExpAddBall.h"
#include "arcade/MenuBall.h"
#include "arcade/NextButton.h"
#include "arcade/PanelChoice.h"
#include "arcade/PanelInfo.h"
#include "arcade/PanelMenuBall.h"
#include "arcade/PlatformGame.h"
#include "arcade/ProgressLvlT360.h"
#include "arcade/ResumeButton.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/SceneManager.h"
#include "state/ST.h"

namespace {

// The switch has no default, so a compiler that checks enum switches can point out an enumerator
// added later. A value outside the three falls through to the question mark.
const char* TypeName(MenuBall::BuildPanelType type) {
  switch (type) {
    case MenuBall::BuildPanelType::Play:
      return "Play";
    case MenuBall::BuildPanelType::Restart:
      return "Restart";
    case MenuBall::BuildPanelType::Next:
      return "Next";
  }
  return "?";
}

// A missing label becomes null and an empty one becomes "", so a script can tell the two apart.
Json LabelText(const Ref<Label>& label) { return label ? Json(label->text) : Json(nullptr); }

// The panel that stays: one fading out is already on its way.
GameObject* OpenPanel(const MenuBall& menu) {
  if (!menu._contentPanel) return nullptr;
  // The loop does not stop at the first match: the last child that is staying wins. With children
  // A, B and C where C is pending, the answer is B; with all of them pending it is null.
  GameObject* open = nullptr;
  for (int i = 0; i < menu._contentPanel->childCount(); ++i) {
    GameObject* child = menu._contentPanel->GetChild(i);
    if (!child->destroyPending()) open = child;
  }
  return open;
}

// `level`, `buttons` and `expCound` are written each time. The other keys appear only when the
// panel has the matching component or object, so a missing key means that the panel lacks that
// piece.
Json PlayPanel(const PanelMenuBall& panel) {
  Json buttons = Json::array();
  if (panel._contentBttn) {
    for (int i = 0; i < panel._contentBttn->childCount(); ++i) {
      const GameObject* b = panel._contentBttn->GetChild(i);
      // Buttons are listed by object name and not by label. Those waiting to be destroyed are
      // skipped, so that a script is not offered one that is about to go.
      if (!b->destroyPending()) buttons.push_back(b->name);
    }
  }
  Json shown = {{"level", panel.ShownNumber()}, {"buttons", buttons}, {"expCound", LabelText(panel._expCound)}};
  // A NextButton without its button leaves the key out altogether, so false here does mean a
  // button that cannot be pressed.
  if (auto* next = panel.gameObject().GetComponentInChildren<NextButton>(); next && next->_button) {
    shown["nextInteractable"] = next->_button->interactable;
  }
  if (auto* resume = panel.gameObject().GetComponentInChildren<ResumeButton>()) {
    // Without a fill image `fill` is 0, the same as for an empty one.
    shown["resume"] = {{"counting", resume->b}, {"time", resume->time}, {"fill", resume->_fill ? resume->_fill->fillAmount : 0.0f}};
  }
  // The gaps differ by key: a missing slider or label gives null, while `handle` is false both
  // when the object is missing and when it is switched off.
  if (auto* kepler = panel.gameObject().GetComponentInChildren<ProgressLvlT360>()) {
    shown["kepler"] = {
        {"slider", kepler->_slider ? Json(kepler->_slider->value()) : Json(nullptr)},
        {"crntlvl", LabelText(kepler->_crntlvl)},
        {"nextlvl", LabelText(kepler->_nextlvl)},
        {"handle", kepler->Handle && kepler->Handle->activeSelf()},
    };
  }
  // The object may exist while switched off, so the part is written only while it is active. If it
  // has no ExpAddBall, both texts are null.
  if (panel._addExp && panel._addExp->activeSelf()) {
    auto* count = panel._addExp->GetComponent<ExpAddBall>();
    shown["addExp"] = {{"exp", count ? LabelText(count->_exp) : Json(nullptr)},
                       {"expAdd", count ? LabelText(count->_expAdd) : Json(nullptr)}};
  }
  return shown;
}

// The part exists only in the arcade scene and only when that scene has a menu; otherwise the
// snapshot has no `arcade-menu` key.
void WriteMenu(Json& snap, Scene& scene) {
  if (scene.name() != Scenes::kFireBalls) return;
  MenuBall* menu = scene.FindObjectOfType<MenuBall>();
  if (!menu) return;
  // `open` starts as null so that the key is there even with no panel open; the name is put over
  // it further down.
  Json part = {{"panelType", TypeName(menu->PanelType)},
               {"backdrop", menu->_bgMenu && menu->_bgMenu->activeSelf()},
               {"open", nullptr},
               {"ExpT360", ST::sv->ExpT360},
               {"FillProgress", ST::sv->FillProgress},
               {"LvlKepler", ST::sv->LvlKepler},
               {"points", ExpAddBall::CrntPoitnExp},
               {"showAds", ResumeButton::ShowAds}};
  if (auto* bg = scene.FindObjectOfType<BGBall>(); bg && bg->FonGame) part["background"] = bg->FonGame->sprite;
  if (GameObject* open = OpenPanel(*menu)) {
    part["open"] = open->name;
    // The components are looked up on the open panel itself, so its kind decides whether `play` or
    // `info` is added.
    if (auto* play = open->GetComponent<PanelMenuBall>()) part["play"] = PlayPanel(*play);
    if (auto* info = open->GetComponent<PanelInfo>()) part["info"] = LabelText(info->_text);
  }
  snap["arcade-menu"] = part;
}

// What a shot that hit a ring and came back to the camera does.
RunnerStep ArcadeLose(ScriptRunner& r, const RunnerLine& line) {
  // The checks come before the first change, so a failed line leaves gun, counter and menu as they
  // were.
  Scene* scene = SceneManager::ActiveScene();
  if (!scene || scene->name() != Scenes::kFireBalls) return r.Fail(line, "arcade-lose works in the arcade scene");
  if (!scene->FindObjectOfType<PlatformGame>()) return r.Fail(line, "no arcade level is running");
  Tank::BulletGun = false;
  if (LvlProgress::UI) LvlProgress::UI->SetActive(false);
  // The callback may be empty, and calling an empty std::function would throw, hence the test; the
  // same goes for the counter object above it.
  if (Bullet::MenuBuildRestart) Bullet::MenuBuildRestart();
  // One frame gets the menu going but is not enough for its panel to be up, which is why the help
  // asks for a wait.
  r.Frames(1);
  return RunnerStep::Next;
}

// The name here and the key that WriteMenu fills are separate literals; keep them the same when
// renaming the part.
const RunnerSnapshots::Registration kArcadeMenu{"arcade-menu", WriteMenu};
const RunnerCommands::Registration kArcadeLose{
    {"arcade-lose", RunnerArgs::None, "",
     "lose the running arcade level as a shot that hit a ring and came back to the camera does: the gun stops, the "
     "level's counter hides and the menu opens its restart panel (`wait 1` for it), with the continue offer while "
     "one is left for the tower",
     ArcadeLose}};

}  // namespace
