#pragma once
#include "locations/StoryScript.h"

// The dump: the rubbish heap with the pirate's compass, and the bandit Don
// once he has been let go.
class Dump : public StoryScript {
 public:
  void Awake() override;
  void Start() override;

  void ClickDump();
  void ClickDon();

 protected:
  void Jump() override;

 private:
  void ApplyBandit() const;
};
