#pragma once
#include "locations/StoryScript.h"

// The bar's room: the barman sends Voviz up the fist-fight ladder, and
// tells Tarvik who Vernak is when the recruit check asks him to.
class Bar : public StoryScript {
 public:
  void Awake() override;
  void Start() override;

  void ClickBarman();
  void ClickExit();

 protected:
  void Jump() override;

 private:
  void ApplyBarman() const;
};
