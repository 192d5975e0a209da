#pragma once
#include "engine/Ref.h"
#include "locations/StoryScript.h"

class Image;

// The kitchen: Orlen, who moves most of the main line on a step, and the
// stove where Tarvik cooks the ramen.
class HomeKitchen : public StoryScript {
 public:
  void Awake() override;
  void Start() override;

  void ClickOrlen();
  void ClickKitchen();
  void JumpBedroom();
  void JumpHallway();
  void Exit();

 protected:
  void Jump() override;

 private:
  void FadeOrlen(float alpha) const;
  // Orlen's own dinner is cooked from the hero's noodles: one goes before
  // she has told him about the civilian.
  static void DeleteSpagetty();

  Ref<Image> _crntOrlen;  // the picture of Orlen shown to the active hero
};
