#include "locations/HomeKitchen.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "shell/FadeTime.h"

void HomeKitchen::Awake() {
  AddHandler("ClickOrlen", [this](const std::string&) { ClickOrlen(); });
  AddHandler("ClickKitchen", [this](const std::string&) { ClickKitchen(); });
  AddHandler("JumpBedroom", [this](const std::string&) { JumpBedroom(); });
  AddHandler("JumpHallway", [this](const std::string&) { JumpHallway(); });
  AddHandler("Exit", [this](const std::string&) { Exit(); });
}

void HomeKitchen::Start() {
  StoryScript::Start();
  // Orlen is away while Tarvik saves the girl.
  if ((Step(Kep_5lvl_ТарвикСпасиДев, 0) || Step(Kep_5lvl_ТарвикСпасиДев, 2) || Step(Kep_5lvl_ТарвикСпасиДев, 3))()) {
    HideObj("_orlen");
  }
  const char* shown = V()() ? "_white" : "_black";
  ShowObj(shown);
  if (GameObject* picture = Obj(shown)) _crntOrlen = picture->GetComponent<Image>();
}

void HomeKitchen::FadeOrlen(float alpha) const {
  if (Image* orlen = _crntOrlen.get()) UiTweens::Fade(*orlen, alpha, kDurationFade);
}

void HomeKitchen::DeleteSpagetty() {
  // The inventory keeps one entry per name with a count: this takes one.
  if (Has("Лапша")()) Take("Лапша");
}

void HomeKitchen::Jump() {
  HideObj("_kitchenBttn");
  ShowObj("_growBttn");
  FadeOrlen(1.0f);
  FirstOf({
      {Step(Kep_3lvl_DarkHero, 1) || Has("ПлащОрлены") || Step(Kep_3lvl_DarkHero, 3) || Step(Kep_4lvl_ВирусШтаб, 0),
       nullptr},
      {Step(Kep_5lvl_ТарвикСпасиДев, 0),
       [this] {
         ShowObj("_kitchenBttn");
         if (!Seen("ОрленаГражданский")()) DeleteSpagetty();
       }},
      // Orlen is gone: the hero finds out by himself on entering.
      {Step(Kep_5lvl_ТарвикСпасиДев, 2), [] { Say("ОрленыНет", [] { Next(Kep_5lvl_ТарвикСпасиДев); }); }},
      {Step(Kep_6lvl_ВирусПриставка, 0) || Step(Kep_7lvl_ТарвикТобас, 0), nullptr},
      {Always(), [this] { SetShown("_growBttn", Step(Kep_7lvl_ТарвикТобас, 2)()); }},
  });
}

void HomeKitchen::ClickOrlen() {
  HideObj("_growBttn");
  // Orlen fades while her dialog runs; the refresh after it brings her back.
  // A refused level check and the Kepler reminder leave her as she is.
  bool fade = true;
  FirstOf({
      {Step(Kep_3lvl_DarkHero, 1),
       [] {
         Say("Второй Далог Орлены и Тарвика", [] {
           Next(Kep_3lvl_DarkHero);
           Give("ГрязныйПлащ");
           Stat(&Hero::StatAgress, 0.07f);
         });
       }},
      {Has("ПлащОрлены"),
       [] {
         Say("Вещи Постираны", [] {
           Stat(&Hero::StatOrlen, 0.15f);
           RewardWord("NewBlock", [] {
             Next(Kep_3lvl_DarkHero);
             Take("ПлащОрлены");
           });
           RewardExp(40, [] { Exp(40); });
         });
       }},
      {Step(Kep_3lvl_DarkHero, 3),
       [&fade] {
         fade = false;
         // Any other Kepler level: the arcade scene completes this step.
         if (LevelCheck(2) && Kepler() == 2) Note("KeplerNeed3lvl");
       }},
      {Step(Kep_4lvl_ВирусШтаб, 0),
       [&fade] {
         fade = LevelCheck(2);
         if (!fade) return;
         Say("СтреллЗоветВШтаб", [] { Next(Kep_4lvl_ВирусШтаб); });
       }},
      {Step(Kep_6lvl_ВирусПриставка, 0),
       [&fade] {
         fade = LevelCheck(3);
         if (!fade) return;
         Say("ВирусВМастерскую", [] {
           Next(Kep_6lvl_ВирусПриставка);
           Stat(&Hero::StatAgress, -0.2f);
         });
       }},
      {Step(Kep_7lvl_ТарвикТобас, 0),
       [&fade] {
         fade = LevelCheck(3);
         if (!fade) return;
         Say("ЯУберусь", [] {
           Next(Kep_7lvl_ТарвикТобас);
           Stat(&Hero::StatAgress, -0.05f);
         });
       }},
      {Step(Kep_7lvl_ТарвикТобас, 2), [] { Say("ИдёмКТобасу", [] { Next(Kep_7lvl_ТарвикТобас); }); }},
  });
  if (fade) FadeOrlen(0.0f);
}

void HomeKitchen::ClickKitchen() {
  if (!LevelCheck(2)) return;
  FirstOf({
      // The ramen's success takes a noodle and moves the mission on (the slider game's outcome).
      {Has("Лапша"), [] { Slider("Рамен", 2); }},
      {Always(), [] { Note("NeedNoodles"); }},
  });
}

void HomeKitchen::JumpBedroom() { Go(Location::HomeBedroom); }
void HomeKitchen::JumpHallway() { Go(Location::HomeHallway); }
void HomeKitchen::Exit() { Go(Location::Velgrad); }
