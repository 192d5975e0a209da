#include "locations/LocStart.h"

#include "shell/MainAudio.h"
#include "state/SS.h"

void LocStart::Awake() {
  AddHandler("ClichChoise", [this](const std::string& lang) { ClichChoise(lang); });
}

void LocStart::Start() {
  StoryScript::Start();
  // The panel asks in English whatever the device says, until a button is pressed.
  if (SS::sv) SS::sv->Lang = lng::eng;
  ShowObj("_choiseLang");
}

void LocStart::ClichChoise(const std::string& lang) {
  if (SS::sv) {
    // Any other text keeps the language and still starts the story.
    if (lang == "rus") SS::sv->Lang = lng::rus;
    if (lang == "eng") SS::sv->Lang = lng::eng;
    if (lang == "por") SS::sv->Lang = lng::por;
  }
  HideObj("_choiseLang");
  if (MainAudio::Static) MainAudio::Static->PlayStart();
  Say("start", [] {
    Go(Location::Portal);
    if (MainAudio::Static) MainAudio::Static->PlayFon();
  });
}
