#pragma once
#include <string>

#include "locations/StoryScript.h"

// The start screen: the language is asked for once, then the story begins
// with "start" and moves on to the portal.
class LocStart : public StoryScript {
 public:
  void Awake() override;
  void Start() override;

  // The three language buttons pass "rus", "eng" and "por".
  void ClichChoise(const std::string& lang);
};
