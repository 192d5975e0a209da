// The runner's commands and snapshot parts for the adverts, the music and
// the settings: the internet switch, what the local test adverts do, a
// slider moved as a player's drag moves it.
#include <cmath>
#include <sstream>

#include "app/Game.h"
#include "app/RunnerSnapshots.h"
#include "app/ScriptRunner.h"
#include "economy/EdMob.h"
#include "economy/LocalAdvert.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Slider.h"
#include "fights/ClickerIconPlayer.h"
#include "shell/MainAudio.h"
#include "state/SS.h"

namespace {

// The argument is compared as a whole and case counts, so `On` fails just as `maybe` does, and a
// failed line leaves the device as it was.
RunnerStep SetInternet(ScriptRunner& r, const RunnerLine& line) {
  if (line.rest != "on" && line.rest != "off") return r.Fail(line, "set-internet takes on or off");
  // Past the check the word can only be `on` or `off`, so one comparison is enough. The sense is
  // turned round: `on` passes false to SetOffline.
  r.game().device().SetOffline(line.rest == "off");
  return RunnerStep::Next;
}

// The choice goes into a static of LocalAdvert, so it holds for later lines of the script until
// another `ads` replaces it. No frame is played here, unlike in `edmob`, so a script can set the
// choice and open an advert with no time passing in between.
RunnerStep Ads(ScriptRunner& r, const RunnerLine& line) {
  if (line.rest == "accept") {
    LocalAdvert::Automate = LocalAdvert::Automation::Accept;
  } else if (line.rest == "decline") {
    LocalAdvert::Automate = LocalAdvert::Automation::Decline;
  } else if (line.rest == "manual") {
    LocalAdvert::Automate = LocalAdvert::Automation::Manual;
  } else {
    return r.Fail(line, "ads takes accept, decline or manual");
  }
  return RunnerStep::Next;
}

// A frame follows each accepted word, while an unknown word fails before any frame runs. The
// answer false from the wrapper is not a failure of the command: it is printed and the script goes
// on.
RunnerStep Edmob(ScriptRunner& r, const RunnerLine& line) {
  if (line.rest == "full" || line.rest == "bet") {
    // Rewarded and interstitial requests share this branch because both give an answer to print;
    // the banner calls below are made for their effect alone.
    const bool accepted = line.rest == "full" ? EdMob::ShowAdsFull() : EdMob::ShowAdsBet();
    r.out() << r.Where(line) << "the advert wrapper answered " << (accepted ? "true" : "false") << '\n';
  } else if (line.rest == "banner") {
    EdMob::ShowBanner();
  } else if (line.rest == "hide-banner") {
    EdMob::HideBanner();
  } else {
    return r.Fail(line, "edmob takes full, bet, banner or hide-banner");
  }
  r.Frames(1);
  return RunnerStep::Next;
}

// TARGET ends at the first whitespace, so a path with a space in it cannot be given. `Music 0.5`
// passes, `Music` fails for want of a number and `Music 0.5 x` fails on what is left over.
RunnerStep SliderSet(ScriptRunner& r, const RunnerLine& line) {
  std::istringstream in(line.rest);
  std::string target;
  double value = 0.0;
  // The test after std::ws asks for eof() and not for the stream's state: reading a number that
  // ends the text already sets the end flag, and skipping whitespace from there can set the fail
  // flag although the line is well formed.
  if (!(in >> target >> value) || !(in >> std::ws).eof() || !std::isfinite(value)) {
    return r.Fail(line, "slider-set takes a TARGET and a VALUE (a number)");
  }
  std::string error;
  GameObject* object = r.Resolve(target, error);
  if (!object) return r.Fail(line, error);
  auto* slider = object->GetComponent<::Slider>();
  if (!slider) return r.Fail(line, target + " is not a slider");
  // A player cannot drag what is locked; then nothing moves, as on screen.
  if (slider->IsInteractable()) slider->SetValue(static_cast<float>(value));
  // The frame runs for a locked slider too, and the command still succeeds, so a script has to
  // look at the result to tell whether the slider moved.
  r.Frames(1);
  return RunnerStep::Next;
}

RunnerStep Music(ScriptRunner& r, const RunnerLine& line) {
  // Checked before the word is read, so in a scene without music even a misspelt word gets this
  // message.
  if (!MainAudio::Static) return r.Fail(line, "this scene has no music");
  MainAudio& music = *MainAudio::Static;
  if (line.rest == "start") {
    music.PlayStart();
  } else if (line.rest == "fon") {
    music.PlayFon();
  } else if (line.rest == "battle") {
    music.PlayBattle();
  } else if (line.rest == "slider") {
    music.PlaySlider();
  } else {
    return r.Fail(line, "music takes start, fon, battle or slider");
  }
  r.Frames(1);
  return RunnerStep::Next;
}

void WriteAudio(Json& snap, Scene&) {
  // These zeros are what the snapshot shows if GetFloat leaves a value unset.
  float musicDb = 0.0f, soundDb = 0.0f;
  AudioMixer::GetFloat("MusicVolume", musicDb);
  AudioMixer::GetFloat("SoundVolume", soundDb);
  Json audio = Json::object();
  audio["playing"] = MainAudio::Static ? MainAudio::Static->Playing() : std::string();
  audio["musicDb"] = musicDb;
  audio["soundDb"] = soundDb;
  // Both the save and its player have to exist before ActiveHero is asked. Without them the index
  // is 0, which reads the same as a hero whose index is 0.
  audio["index"] = SS::sv && SS::sv->Player ? ClickerIconPlayer::ActiveHero().IndexMusic : 0;
  snap["audio"] = audio;
}

// With no advert card in the scene the whole `advert` part is left out, so its presence alone
// tells that one is there. A format other than Rewarded is written as interstitial.
void WriteAdvert(Json& snap, Scene& scene) {
  const auto* card = scene.FindObjectOfType<LocalAdvert>();
  if (!card) return;
  Json advert = Json::object();
  advert["kind"] = card->format() == AdvertFormat::Rewarded ? "rewarded" : "interstitial";
  advert["secondsLeft"] = card->SecondsLeft();
  advert["closable"] = card->Closable();
  advert["waiting"] = EdMob::Waiting();
  snap["advert"] = advert;
}

using A = RunnerArgs;
// The argument shapes and the help are plain text that nothing ties to the handlers. A word added
// to a handler's comparisons has to be added here as well, and the seconds quoted for `ads` have
// to follow LocalAdvert.
const RunnerCommands::Registration kCommands[] = {
    RunnerCommands::Registration{
        {"set-internet", A::Required, "on|off",
         "make the internet reachable or not from now on (as `--offline` does from the start); adverts ask for it",
         SetInternet}},
    RunnerCommands::Registration{
        {"ads", A::Required, "accept|decline|manual",
         "what the runner does with every local test advert that opens from now on: `accept` lets it play to its "
         "end (the close works after 5 s for a rewarded, 3 s for an interstitial advert; the end is 3 s later) and "
         "closes it then, `decline` closes it the first frame its close works, `manual` (the start) leaves it to "
         "`tap BttnCloseAds`",
         Ads}},
    RunnerCommands::Registration{
        {"edmob", A::Required, "full|bet|banner|hide-banner",
         "ask the advert wrapper as the game's callers do: `EdMob.ShowAdsFull` (rewarded) or `ShowAdsBet` "
         "(interstitial), printing its answer, or `ShowBanner`/`HideBanner`; then play a frame",
         Edmob}},
    RunnerCommands::Registration{
        {"music", A::Required, "start|fon|battle|slider",
         "what the story asks of the music: `MainAudio.PlayStart`, `PlayFon` (on with the hero's playlist), "
         "`PlayBattle` or `PlaySlider`, then play a frame",
         Music}},
    RunnerCommands::Registration{
        {"slider-set", A::Required, "TARGET VALUE",
         "move the slider TARGET to VALUE (held to its range) as a drag would, raising its change event, then play "
         "a frame; a locked slider does not move",
         SliderSet}},
};

const RunnerSnapshots::Registration kAudio{"audio", WriteAudio};
const RunnerSnapshots::Registration kAdvert{"advert", WriteAdvert};

}  // namespace
