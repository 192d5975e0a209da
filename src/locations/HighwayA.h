#pragma once
#include <string>

#include "engine/Routine.h"
#include "locations/StoryScript.h"

class Image;
class LocMngr;

// The near end of the highway, where the driver Tobas waits to take the
// hero to the far end for a fare.
class HighwayA : public StoryScript {
 public:
  static constexpr int kFare = 100;
  static constexpr float kDriveSeconds = 3.0f;  // the drive's picture stays this long

  void Awake() override;
  void Start() override;

  void ClickTobas();
  void JumpEtale();
  void TobasDrive();

  // The drive's picture with the display hidden, then the jump to `to`.
  // Both ends start it; it runs on the location manager, because the jump
  // destroys the layout it started from at the very moment its last step
  // brings the display back.
  static void Drive(const std::string& picture, Location to);

  std::string _tobasDrive = "bg_tobas_drive";  // the picture of the drive

 protected:
  void Jump() override;

 private:
  static Routine DriveRoutine(LocMngr& mngr, Location to);
  void FadeButton(float alpha) const;
  Image* ButtonImage() const;
  void PayAndDrive();
};
