#pragma once
#include "locations/StoryScript.h"

// The cave: the hungry creature in the grotto that trades the Zunkoti key
// for a fish and a crayfish, and the spider queen of Kagiyar's errand.
class Cave : public StoryScript {
 public:
  void Awake() override;
  void Start() override;

  void ClickCave();
  void ClickAngiyar();
  void ClickSpider();

 protected:
  void Jump() override;

 private:
  void ActiveBttn() const;
};
