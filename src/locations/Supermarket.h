#pragma once
#include "locations/StoryScript.h"

// The supermarket: the grocery counter, and the juice shelf while the juice is wanted.
class Supermarket : public StoryScript {
 public:
  void Awake() override;
  void Start() override;

  void ClickJuice();
  void ClickGrocery();
  void Exit();

 protected:
  void Jump() override;

 private:
  void ApplyShelves() const;
};
