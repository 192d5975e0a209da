#pragma once
#include <string>

#include "locations/StoryScript.h"

class Image;

// The far end of the highway, in the neighbouring town: Tobas drives back
// free of charge, and Tarvik's first arrival moves his errand on.
class HighwayB : public StoryScript {
 public:
  void Awake() override;
  void Start() override;

  void ClickTobas();
  void ClickZedorarar();
  void TobasDrive();

  std::string _tobasDrive = "bg_tobas_drive";  // the picture of the drive

 protected:
  void Jump() override;

 private:
  Image* ButtonImage() const;
};
