// The way between the scenes in the runner: the loading panels as the
// laboratory's robot and the arcade's hero choice open them, a wait for the
// scene that follows, and what a loading panel shows.
#include <string>

#include "app/Game.h"
#include "app/RunnerCommands.h"
#include "app/RunnerSnapshots.h"
#include "app/Scenes.h"
#include "app/ScriptRunner.h"
#include "arcade/LoadingPrefabs.h"
#include "arcade/LoadingScreen.h"
#include "arcade/LoadingScreenNovella.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "state/SS.h"
#include "state/ST.h"

namespace {

// In seconds; WaitScene turns it into frames at 60 a second, 30 * 60 = 1800.
constexpr double kDefaultSceneWait = 30.0;

// False as well when no scene is active, so it can be polled throughout a switch.
bool Running(const char* name) {
  const Scene* scene = SceneManager::ActiveScene();
  return scene && scene->name() == name;
}

// Returns an empty text on success and otherwise the message for the script error. Each way is
// refused outside the scene it starts from, before anything is changed.
std::string OpenLoading(const std::string& way) {
  Scene* scene = SceneManager::ActiveScene();
  if (!scene) return "load-scene: no scene is running";
  if (way == "arcade") {
    if (!Running(Scenes::kNovella)) return "load-scene arcade starts from the novel scene";
    // As the robot does after its dialog: at the scene's root.
    scene->Instantiate(LoadingPrefabs::ToArcade());
    return "";
  }
  if (way == "novel") {
    if (!Running(Scenes::kFireBalls)) return "load-scene novel starts from the arcade scene";
    // As the hero choice does before the menu opens the panel.
    SS::sv->CrntScene = CrntScene::Novella;
    // Both fields are set before the panel is created, because the panel saves the two records
    // when it starts; a later change would miss that save.
    ST::sv->NewCharacter = false;
    scene->Instantiate(LoadingPrefabs::ToNovel(), scene->Find("Canvas"));
    return "";
  }
  return "load-scene takes arcade or novel, not \"" + way + "\"";
}

// Only opens the panel and does not wait for the next scene; that is left to wait-scene, so a
// script can look at the panel in between.
RunnerStep LoadScene(ScriptRunner& r, const RunnerLine& line) {
  const std::string error = OpenLoading(line.rest);
  if (!error.empty()) return r.Fail(line, error);
  r.Frames(1);  // the panel starts: the screen turns and both records are saved
  return RunnerStep::Next;
}

RunnerStep WaitScene(ScriptRunner& r, const RunnerLine& line) {
  // Without a blank, cut is npos and substr takes the whole text as the name.
  const auto cut = line.rest.find(' ');
  const std::string name = line.rest.substr(0, cut);
  if (name != Scenes::kNovella && name != Scenes::kFireBalls) {
    return r.Fail(line, "wait-scene takes Novella or FireBalls, not \"" + name + "\"");
  }
  long frames = static_cast<long>(kDefaultSceneWait * 60.0);
  std::string error;
  // Finds where the seconds begin, if there are any. In "FireBalls 12" the cut is 9 and the number
  // starts at 10. With no blank the search starts at the end and finds nothing, as it does with
  // trailing blanks alone, and the default stands.
  const auto seconds = line.rest.find_first_not_of(' ', cut == std::string::npos ? line.rest.size() : cut);
  if (seconds != std::string::npos && !ScriptRunner::ParseSeconds(line.rest.substr(seconds), frames, error)) {
    return r.Fail(line, "wait-scene " + error);
  }
  // Frames are played one by one so that the wait ends as soon as the scene runs; if it runs
  // already, none is played.
  for (long i = 0; i < frames && !Running(name.c_str()) && !r.Stopping(); ++i) r.Frames(1);
  // Asks for the scene again instead of looking at the counter, since it may have arrived on the
  // very last frame.
  if (!Running(name.c_str())) {
    r.Failure(line, "the scene " + name + " did not start in time; running: " + r.game().scene().name());
  }
  return RunnerStep::Next;
}

// A missing label gives null, which keeps it apart from a label whose text is empty.
Json LabelText(const Ref<Label>& label) { return label ? Json(label->text) : Json(nullptr); }

void WriteLoading(Json& snap, Scene& scene) {
  // A panel already marked for destruction counts as gone, although the scene still finds it.
  if (LoadingScreen* panel = scene.FindObjectOfType<LoadingScreen>(); panel && !panel->destroyPending()) {
    snap["loading"] = {
        {"panel", "LoadingScreen"},
        {"loads", panel->_loadScene},
        {"title", LabelText(panel->_title)},
        {"progress", LabelText(panel->_progress)},
        {"bar", panel->_slider ? Json(panel->_slider->value()) : Json(nullptr)},
        {"released", panel->_async && panel->_async->allowSceneActivation},
    };
    // Both panels would write the same key, so the first one found ends the search.
    return;
  }
  if (LoadingScreenNovella* panel = scene.FindObjectOfType<LoadingScreenNovella>(); panel && !panel->destroyPending()) {
    // Null for no visible crest, the name for one, "both" for two: when the white one is tested, a
    // crest that is no longer null means the black one is showing.
    Json crest = nullptr;
    if (panel->CrestBlack && panel->CrestBlack->activeSelf()) crest = "CrestBlack";
    if (panel->CrestWhite && panel->CrestWhite->activeSelf()) crest = crest.is_null() ? Json("CrestWhite") : Json("both");
    snap["loading"] = {
        {"panel", "LoadingScreenNovella"},
        {"loads", panel->_loadScene},
        {"crest", crest},
        {"released", panel->_async && panel->_async->allowSceneActivation},
    };
  }
}

const RunnerCommands::Registration kLoadScene{
    {"load-scene", RunnerArgs::Required, "arcade|novel",
     "open the loading panel as the game does and play a frame (the panel starts: the screen turns, both records "
     "are saved): `arcade` from the novel, as the laboratory's robot does after \"ПрыжокНаТ360\" (`LoadingScreen` at "
     "the scene root); `novel` from the arcade, as the hero choice does (`CrntScene` = `Novella`, `NewCharacter` = "
     "false, then `LoadingScreenNovella` on the arcade's canvas). A second panel while a switch is under way does "
     "nothing",
     LoadScene}};
const RunnerCommands::Registration kWaitScene{
    {"wait-scene", RunnerArgs::Required, "Novella|FireBalls [SECONDS]",
     "play frames until that scene is running, at most SECONDS (30): the arcade comes about 10 s after "
     "`load-scene arcade`, the novel 5 s after `load-scene novel`; fails (exit 1) when it does not come in time",
     WaitScene}};
// With neither panel open the writer leaves "loading" out of the snapshot.
const RunnerSnapshots::Registration kLoading{"loading", WriteLoading};

}  // namespace
