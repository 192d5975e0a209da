#include "arcade/LoadingScreenNovella.h"

#include <algorithm>

#include "arcade/LoadingScreen.h"
#include "fights/ClickerIconPlayer.h"
#include "missions/MissionManager.h"
#include "platform/Platform.h"
#include "state/SS.h"
#include "state/ST.h"

namespace {

bool KeplerTwoDone() {
  if (MissionManager::IsComplite) return MissionManager::IsComplite(Mission::Kepler_2lvl);
  // No novel has published its operations in this process yet (a test that
  // builds the arcade alone): the record says the same.
  const auto& done = SS::sv->CompliteMissions;
  return std::find(done.begin(), done.end(), Mission::Kepler_2lvl) != done.end();
}

}  // namespace

void LoadingScreenNovella::StartingLocation() {
  if (ST::sv->LvlKepler == 2 && !KeplerTwoDone()) SS::sv->CrntLoc = Location::Portal;
}

void LoadingScreenNovella::Start() {
  _async = LoadingScreen::BeginSwitch(_loadScene, false);
  if (!_async) {
    // The first panel goes on; this one would only restart its wait.
    scene().Destroy(&gameObject());
    return;
  }
  Platform::device().RequestOrientation(ScreenOrientation::Landscape);
  ShowCrest();
  StartingLocation();
  // The hero choice has set it already; the panel alone must not bring the
  // player into a novel that sends them straight back to the arcade.
  SS::sv->CrntScene = ::CrntScene::Novella;
  StartCoroutine(AllowAfterWait());
  LoadingScreen::SaveBoth(false);
}

void LoadingScreenNovella::ShowCrest() {
  const bool tarvik = ClickerIconPlayer::ActiveHero().Name == ::Player::Tarvik;
  if (CrestBlack) CrestBlack->SetActive(tarvik);
  if (CrestWhite) CrestWhite->SetActive(!tarvik);
}

Routine LoadingScreenNovella::AllowAfterWait() {
  co_await Wait(kWait);
  if (_async) _async->allowSceneActivation = true;
}
