/*
 * Fades the hero choice in, finds the menu and answers the three clicks. Clicking the active hero
 * leads back to the novel while SS::sv->ActiveInterface is set; otherwise a hero click opens the
 * menu's information panel. Without a menu in the scene the clicks skip their menu call.
 */
#include "arcade/PanelChoice.h"

#include "arcade/MenuBall.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "fights/ClickerIconPlayer.h"
#include "state/SS.h"
#include "state/ST.h"

namespace {

const char* NameOf(const ClickerIconPlayer::Specifications* hero) {
  if (!hero) return "null";
  return hero->Name == Player::Voviz ? "Voviz" : "Tarvik";
}

bool VovizActive() { return ClickerIconPlayer::ActiveHero().Name == Player::Voviz; }

}  // namespace

void PanelChoice::Awake() {
  if (auto* group = gameObject().GetComponent<CanvasGroup>()) {
    group->alpha = 0.0f;
    UiTweens::GroupFade(*group, 1.0f, MenuBall::kPanelFade);
  }
  _menuBall = scene().FindObjectOfType<MenuBall>();
  Debug::Log(std::string("SS.sv.Player.Name = ") + NameOf(SS::sv->Player.get()));
  Debug::Log(std::string("SS.sv.Voviz.Name = ") + NameOf(SS::sv->Voviz.get()));
  Debug::Log(std::string("SS.sv.Tarvik.Name = ") + NameOf(SS::sv->Tarvik.get()));
  // Past this point the active hero's frame is set pulsing, so a visit with no new hero stays
  // still.
  if (!ST::sv->NewCharacter) return;
  // The hero the rise has switched to waits to be taken back.
  Ref<Image> frame = VovizActive() ? _frameVoviz : _frameTarvik;
  if (frame) UiTweens::Color(*frame, _yellow, kPulseSeconds).SetLoops(-1, LoopType::Yoyo);
}

void PanelChoice::ClickKepler() {
  if (!_menuBall) return;
  // A PanelMenuBall that starts under Next raises LvlTowerView, so leaving Next set here would
  // count the same win a second time.
  if (_menuBall->PanelType == MenuBall::BuildPanelType::Next) _menuBall->PanelType = MenuBall::BuildPanelType::Play;
  _menuBall->BuildPanel();
}

void PanelChoice::ClickTarvik() {
  if (VovizActive() || !SS::sv->ActiveInterface) {
    if (_menuBall) _menuBall->BuildInfo();
    return;
  }
  ReturnToNovel();
}

void PanelChoice::ClickVoviz() {
  if (!VovizActive() || !SS::sv->ActiveInterface) {
    if (_menuBall) _menuBall->BuildInfo();
    return;
  }
  ReturnToNovel();
}

void PanelChoice::ReturnToNovel() {
  SS::sv->CrntScene = CrntScene::Novella;
  // Cleared so that a later visit does not pulse the frame again for the same hero.
  ST::sv->NewCharacter = false;
  if (_menuBall) _menuBall->JumpScene();
}
