#pragma once
#include <string>

#include "locations/StoryScript.h"
#include "shell/FadeTime.h"

// The bedroom: the bed (the night that moves the story on a day) and the
// cleaning Tarvik owes Orlen.
class HomeBedroom : public StoryScript {
 public:
  // A night: fade to black, the night picture, black again, the day.
  static constexpr float kNightFade = 3 * kDurationFade;
  static constexpr float kNightCost = 0.15f;  // of the hero's health, whatever the step

  void Awake() override;
  void Start() override;

  void Sleep();
  void Clear();
  void JumpKitchen();
  void JumpHallway();
  void Exit();

 protected:
  void Jump() override;

 private:
  // The room's ways out and the bed, hidden for the whole night.
  void SetNightButtonsShown(bool shown) const;
  // The steps of the night, each started by the completion of the fade before.
  void NightFalls();
  void NightEnds();
  void MorningComes();
  static void NightPassed();

  std::string _hightSprite = "bg_home_bedroom_night";
  std::string _fonBase;  // the day picture, kept while the night is shown
};
