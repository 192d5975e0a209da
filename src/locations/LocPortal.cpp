/*
 * Drives the portal through the story: Start decides whether it stands open, Jump starts the talks
 * that are due and keeps its look in step, and ClickPortal turns a tap into a fight, the passage
 * to Voviz or one of the two endings. They share the ActivePortal flag in the saved record, which
 * the passage clears and Start sets again for the late quests. The passage rebuilds the location,
 * so the next part of the story is picked up by a fresh copy of this script.
 */
#include "locations/LocPortal.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "locations/Interface.h"
#include "locations/LocMngr.h"
#include "shell/MainAudio.h"
#include "state/SS.h"

namespace {

// The condition reads the record each time it is evaluated, and counts as false without one. Hence
// the double brackets at the calls: the first pair makes the condition, the second asks it.
StoryScript::Cond ActivePortal() {
  return {[] { return SS::sv && SS::sv->ActivePortal; }};
}

StoryScript::Cond BothFlags() {
  return {[] { return SS::sv && SS::sv->BitaVoviz && SS::sv->BitaTarvik; }};
}

// The display reads the record again now that the buttons are unlocked.
void ReRunInterface() {
  Scene* scene = Scene::Active();
  if (Interface* hud = scene ? scene->FindObjectOfType<Interface>() : nullptr) hud->StartInterface();
}

}  // namespace

void LocPortal::Awake() {
  AddHandler("ClickPortal", [this](const std::string&) { ClickPortal(); });
  auto* sound = gameObject().AddComponent<AudioSource>();
  sound->clip = kSound;
}

void LocPortal::Start() {
  StoryScript::Start();
  // The portal opens again for the last two steps of the story.
  if (SS::sv && (Step(Kep_6lvl_ВирусПриставка, 3)() || Step(Kep_7lvl_ТарвикТобас, 6)() ||
                 Done(Kep_7lvl_ТарвикТобас)())) {
    SS::sv->ActivePortal = true;
  }
  // Has to follow the block above, or a portal that has just been reopened would be hidden.
  if (!ActivePortal()()) {
    if (GameObject* portal = PortalObject()) portal->SetActive(false);
  }
}

void LocPortal::Jump() {
  // Not a FirstOf: the reopening is told and the rest still runs.
  if ((Step(Kep_6lvl_ВирусПриставка, 3) && !Seen("ПорталСноваОткрыт"))()) {
    Say("ПорталСноваОткрыт", [] {
      Next(Kep_6lvl_ВирусПриставка);
      Stat(&Hero::StatAgress, -0.1f);
      RewardWord("NewBlock");
      RewardExp(150, [] { Exp(150); });
    });
  }
  // Until this talk has been seen, Jump stops here: the portal neither blinks nor fades, and no
  // hero talk starts over the first one.
  if (!Seen("portalEnemy")()) {
    Say("portalEnemy");
    if (SS::sv) SS::sv->ActiveIconPlayer = true;
    return;
  }
  if (ActivePortal()()) {
    AmimPortal();
  } else {
    FadeAway();
  }
  FirstOf({
      {V() && !Seen("portalVoviz"),
       [] {
         if (Hero* hero = ActiveHero()) StartSpetipicationsTarvik(*hero);
         Say("portalVoviz", [] {
           if (SS::sv) SS::sv->ActiveInterface = true;
           ReRunInterface();
           Add(LostIdentity);
           if (Interface::ButtonShow) Interface::ButtonShow();
         });
       }},
      {T() && !Seen("portalTarvikOrlen") && KeplerAtLeast(2),
       [] {
         if (Hero* hero = ActiveHero()) StartSpetipicationsTarvik(*hero);
         // Both answers move the story on from Kepler_2lvl to Kep_3lvl_DarkHero; the first one
         // also starts the fight with Vesk.
         Ask(
             "portalTarvikOrlen",
             [] {
               Complete(Kepler_2lvl);
               Add(Kep_3lvl_DarkHero);
               Fight(Vesk);
             },
             [] {
               Complete(Kepler_2lvl);
               Add(Kep_3lvl_DarkHero);
             });
       }},
  });
}

// The order of the rules matters. The finale stands before the fight and the closed check, so at
// step 6 of Kep_7lvl_ТарвикТобас it wins whatever those would say. A closed portal has a rule
// without an action: it takes the tap, so the hero switch under Always is not reached.
void LocPortal::ClickPortal() {
  FirstOf({
      {Step(Kep_6lvl_ВирусПриставка, 4), [] { Note("KeplerNeed6lvl"); }},
      {Step(Kep_7lvl_ТарвикТобас, 6) || Done(Kep_7lvl_ТарвикТобас),
       [] {
         if (MainAudio::Static) MainAudio::Static->PlayStart();
         if (BothFlags()()) {
           Say("FinishGood", FinishJump);
         } else {
           Say("FinishBad", FinishJump);
         }
       }},
      {!Beaten(EnemyPortal),
       [this] {
         Fight(EnemyPortal);
         // The kill action turns the portal white again.
         _animPortal.Kill();
       }},
      {!ActivePortal(), nullptr},
      {Always(),
       [this] {
         if (GameObject* portal = PortalObject(); portal && !portal->children().empty()) {
           if (auto* button = portal->children().front()->GetComponent<Button>()) button->interactable = false;
         }
         if (auto* sound = gameObject().GetComponent<AudioSource>()) sound->Play();
         // The hero is switched and the flag cleared before the jump, because the rebuilt layout
         // reads both. The jump passes true since a plain one to the location already shown would
         // only refresh it.
         SwitchHero(Player::Voviz);
         if (SS::sv) {
           SS::sv->ActivePortal = false;
           // The portal is built again, and its Jump then meets Voviz.
           LocMngr::JumpLoc(static_cast<int>(SS::sv->CrntLoc), true);
         }
         if (MainAudio::Static) MainAudio::Static->PlayFon();
       }},
  });
}

// Tarvik gets more health than damage (0.18 and 0.13); a hero of any other name gets the two
// swapped, with high StatResident, StatAgress and StatOrlen.
void LocPortal::StartSpetipicationsTarvik(Hero& player) {
  const bool tarvik = player.Name == Player::Tarvik;
  player.StatHealth = tarvik ? 0.18f : 0.13f;
  player.StatDamage = tarvik ? 0.13f : 0.18f;
  player.StatResident = tarvik ? 0.0f : 0.95f;
  player.StatAgress = tarvik ? 0.04f : 0.98f;
  player.StatOrlen = tarvik ? 0.03f : 0.8f;
}

void LocPortal::FinishJump() {
  if (Interface::AllHide) Interface::AllHide();
  Go(Location::Laboratory);
  if (SS::sv) {
    SS::sv->ActiveInterface = false;
    SS::sv->ActiveIconPlayer = false;
  }
}

void LocPortal::AmimPortal() {
  // The blink loops without end, 1.2 seconds to _endColor and 1.2 back by default, so a repeated
  // Jump must not stack a second one on the same image.
  if (_animPortal.IsActive()) return;
  Image* image = PortalImage();
  if (!image) return;
  Ref<Image> target = image;
  _animPortal = UiTweens::Color(*image, _endColor, _durationBlink)
                    .SetLoops(-1, LoopType::Yoyo)
                    .OnKill([target] {
                      if (target) UiTweens::Color(*target, Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.5f);
                    });
}

void LocPortal::FadeAway() {
  GameObject* portal = PortalObject();
  Image* image = PortalImage();
  if (!portal || !image || !portal->activeSelf()) return;
  image->SetEnabled(false);
  // The layout may be swapped within the half second of the tween, so the callback holds a handle
  // and checks it.
  Ref<GameObject> object = portal;
  UiTweens::Color(*image, Color{0.0f, 0.0f, 0.0f, 0.0f}, 0.5f).OnComplete([object] {
    if (object) object->SetActive(false);
  });
}

GameObject* LocPortal::PortalObject() const { return Obj("_portalBttn"); }

Image* LocPortal::PortalImage() const {
  GameObject* portal = PortalObject();
  return portal ? portal->GetComponent<Image>() : nullptr;
}
