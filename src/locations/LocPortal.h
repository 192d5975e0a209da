#pragma once
#include "engine/Tween.h"
#include "locations/StoryScript.h"
#include "platform/Renderer.h"

class GameObject;
class Image;

// The portal on the wasteland: the first fight, the passage that turns the
// hero into Voviz, Tarvik's return with Orlen and, at the end, the finale.
class LocPortal : public StoryScript {
 public:
  // The colour the portal blinks to and the seconds of one blink.
  Color _endColor{0.62f, 0.38f, 1.0f, 1.0f};
  float _durationBlink = 1.2f;
  // The portal's own sound, played as the hero steps through.
  static constexpr const char* kSound = "sfx_portal";

  void Awake() override;
  void Start() override;

  void ClickPortal();

  // Overwrites the five ratings with the ones a hero starts with.
  static void StartSpetipicationsTarvik(Hero& player);

  // The running blink, for the tests and the runner: empty when it stopped.
  const Tween& animPortal() const { return _animPortal; }

 protected:
  void Jump() override;

 private:
  static void FinishJump();
  void AmimPortal();
  void FadeAway();
  GameObject* PortalObject() const;
  Image* PortalImage() const;

  Tween _animPortal;
};
