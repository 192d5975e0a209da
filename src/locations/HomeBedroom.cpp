#include "locations/HomeBedroom.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "locations/Interface.h"
#include "shell/MainAudio.h"

namespace {

constexpr ::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr ::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kNightVolume = 0.25f;
constexpr float kVolumeHalf = 2.0f;  // down, then as long back up

}  // namespace

void HomeBedroom::Awake() {
  AddHandler("Sleep", [this](const std::string&) { Sleep(); });
  AddHandler("Clear", [this](const std::string&) { Clear(); });
  AddHandler("JumpKitchen", [this](const std::string&) { JumpKitchen(); });
  AddHandler("JumpHallway", [this](const std::string&) { JumpHallway(); });
  AddHandler("Exit", [this](const std::string&) { Exit(); });
}

void HomeBedroom::Start() {
  StoryScript::Start();
  const bool cleaning = Step(Kep_7lvl_ТарвикТобас, 1)();
  SetShown("_sleep", !cleaning);
  SetShown("_clear", cleaning);
}

void HomeBedroom::Jump() {
  if (Step(Kep_7lvl_ТарвикТобас, 1)()) {
    HideObj("_sleep");
    ShowObj("_clear");
  }
}

void HomeBedroom::JumpKitchen() { Go(Location::HomeKitchen); }
void HomeBedroom::JumpHallway() { Go(Location::HomeHallway); }
void HomeBedroom::Exit() { Go(Location::Velgrad); }

void HomeBedroom::Clear() {
  FirstOf({
      // The cleaning's success moves Tarvik's mission on (the slider game's outcome).
      {Has("РукиДомашнихЗабот"), [] { Slider("Уборка", 2); }},
      {Always(), [] { Note("NeedHands"); }},
  });
  HideObj("_clear");
}

void HomeBedroom::SetNightButtonsShown(bool shown) const {
  SetShown("_jumpKitchen", shown);
  SetShown("_sleep", shown);
  SetShown("_hallway", shown);
  // The street's door too: leaving mid-night would destroy the fades that
  // bring the display back, and the display would stay hidden for good.
  SetShown("Exit", shown);
}

// The whole night runs on completions of tweens of the room's own
// background, so leaving the layout ends it quietly with the layout.
void HomeBedroom::Sleep() {
  auto* fon = gameObject().GetComponent<Image>();
  if (!fon) return;
  if (Interface::AllHide) Interface::AllHide();
  if (MainAudio::Static && MainAudio::Static->AudioSource) {
    MainAudio::Static->AudioSource->VolumeTween(kNightVolume, kVolumeHalf).SetLoops(2, LoopType::Yoyo);
  }
  SetNightButtonsShown(false);
  _fonBase = fon->sprite;
  UiTweens::Color(*fon, kBlack, kNightFade).OnComplete(Bound<HomeBedroom>([](HomeBedroom& room) {
    room.NightFalls();
  }));
}

void HomeBedroom::NightFalls() {
  auto* fon = gameObject().GetComponent<Image>();
  fon->sprite = _hightSprite;
  UiTweens::Color(*fon, kWhite, kNightFade).OnComplete(Bound<HomeBedroom>([](HomeBedroom& room) { room.NightEnds(); }));
}

void HomeBedroom::NightEnds() {
  auto* fon = gameObject().GetComponent<Image>();
  UiTweens::Color(*fon, kBlack, kNightFade).OnComplete(Bound<HomeBedroom>([](HomeBedroom& room) {
    room.MorningComes();
  }));
}

void HomeBedroom::MorningComes() {
  auto* fon = gameObject().GetComponent<Image>();
  fon->sprite = _fonBase;
  NightPassed();
  UiTweens::Color(*fon, kWhite, kNightFade).OnComplete(Bound<HomeBedroom>([](HomeBedroom& room) {
    if (Interface::AllShow) Interface::AllShow();
    room.SetNightButtonsShown(true);
  }));
}

void HomeBedroom::NightPassed() {
  // One night advances one story at most: Voviz's first night wins.
  FirstOf({
      {Step(LostIdentity, 1), [] { Next(LostIdentity); }},
      {Step(Kep_5lvl_ТарвикСпасиДев, 1), [] { Next(Kep_5lvl_ТарвикСпасиДев); }},
  });
  Hp(-kNightCost);
}
