#pragma once
#include "locations/StoryScript.h"

// The settlement of Shinava: Strell's recruit check for Tarvik, which ends
// with what he tells about Vernak and so decides whether the bandit Don is
// let go to the dump.
class Shinava : public StoryScript {
 public:
  void Awake() override;
  void Start() override;

  void ClickHome();

 protected:
  void Jump() override;

 private:
  void ActiveStrell() const;
};
