/*
 * Runs the samurai's home: Jump asks about the errand until that dialog has been seen, the box
 * opens a hint, and the chest is a combination lock made of repeated dialogs. Progress lives in
 * _trueChoice; the opened chest is recorded through the completed errand, which ApplyChest reads
 * to hide it.
 */
#include "locations/PredatoryHome.h"

#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "locations/Build.h"
#include "locations/LocMngr.h"
#include "locations/StoryPrefabs.h"
#include "state/SS.h"

void PredatoryHome::Awake() {
  AddHandler("ClickBox", [this](const std::string&) { ClickBox(); });
  AddHandler("ClickChest", [this](const std::string&) { ClickChest(); });
  AddHandler("JumpExit", [this](const std::string&) { JumpExit(); });
  _infoPazzle = StoryPrefabs::ChestHint();
}

void PredatoryHome::Start() {
  // The base's Start has to run for Jump to be subscribed. The chest is also updated here, so a
  // finished one does not stay visible until the first Jump.
  StoryScript::Start();
  ApplyChest();
}

void PredatoryHome::Jump() {
  ApplyChest();
  if (Seen("СамурайЖалуется")()) return;
  // The answer alone decides: staying adds the errand, refusing leaves.
  LocMngr::NoJump = true;
  Ask("СамурайЖалуется", [] { Add(НепокорныйСундук); }, [] { Go(Location::PradatoryPath); });
}

void PredatoryHome::ApplyChest() const { SetShown("_chest", !Done(НепокорныйСундук)()); }

void PredatoryHome::ClickBox() {
  Build* panels = scene().FindObjectOfType<Build>();
  if (!panels) return;
  scene().Instantiate(_infoPazzle, &panels->gameObject());
}

void PredatoryHome::ClickChest() {
  // Every tap on the chest starts the sequence afresh, which also clears kWrong.
  _trueChoice = 0;
  Chest();
}

void PredatoryHome::JumpExit() { Go(Location::PradatoryPath); }

// The opening order is 1, 1, 1, 3, 2, 2, 2, 2, then 5: progress goes 1, 2, 3, 4, 5, 6, 7, 8. A
// wrong answer sets 100, which fits no range, so it sticks until answer 4 resets it to 0.
void PredatoryHome::Chest() {
  // Each answer closes the dialog and the next question opens from that
  // close, so every answer must reach this very layout.
  Ask5("Сундук",
       Bound<PredatoryHome>([](PredatoryHome& home) {
         const std::int32_t c = home._trueChoice;
         home.Answer(1, c >= 0 && c <= 2 ? c + 1 : kWrong);
       }),
       Bound<PredatoryHome>([](PredatoryHome& home) {
         const std::int32_t c = home._trueChoice;
         home.Answer(2, c >= 4 && c <= 7 ? c + 1 : kWrong);
       }),
       Bound<PredatoryHome>([](PredatoryHome& home) { home.Answer(3, home._trueChoice == 3 ? 4 : kWrong); }),
       Bound<PredatoryHome>([](PredatoryHome& home) { home.Answer(4, 0); }),
       Bound<PredatoryHome>([](PredatoryHome& home) {
         Debug::Log("5");
         home.TryOpen();
       }));
}

void PredatoryHome::Answer(int number, std::int32_t progress) {
  Debug::Log(std::to_string(number));
  _trueChoice = progress;
  Chest();
}

void PredatoryHome::TryOpen() {
  if (_trueChoice != kOpen) {
    Note("СундукЗакрыт");
    return;
  }
  Say("СундукОткрыт", [] {
    Complete(НепокорныйСундук);
    if (SS::sv) SS::sv->BitaVoviz = true;
    RewardWord("РепутацияСамурая");
    RewardCoins(1000, [] { Coins(1000); });
  });
}
