#pragma once
#include "locations/StoryScript.h"

class Image;

// The city laboratory's gate: Brannok lets Voviz in, and Tarvik only with a pass.
class LocCityLaboratory : public StoryScript {
 public:
  void Awake() override;
  void Start() override;

  void Click();

 private:
  Image* Picture(const char* name) const;
  void FadeBrannok() const;
};
