#pragma once
#include "locations/StoryScript.h"

// The settlement of Kagiyar, whose ruler sends Tarvik after the spider queen.
class Kagiyar : public StoryScript {
 public:
  void Awake() override;
  void Start() override;

  void ClickHome();
  void JumpExit();

 protected:
  void Jump() override;

 private:
  void ActiveHome() const;
};
