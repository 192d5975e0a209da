#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

class GameObject;
class Speech;

// Reads the story aloud while the player's setting asks for it: each phrase
// with its speaker's name as it appears, the choices on offer, and the
// button the keyboard's focus lands on. A new phrase cuts the last one
// short. Publishes "voice", which turns it on and off and keeps the setting.
class SelfVoicing : public Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  // Turns the voice on or off, saves the setting and says which it is now.
  static void Toggle();
  // The voice for the game's current language ("ru", "en", "pt").
  static std::string LanguageCode();
  // What is said for a phrase: "Speaker. Text", or the text alone.
  static std::string PhraseLine(const std::string& speaker, const std::string& text);

 private:
  static bool On();
  static void Say(const std::string& text, bool cutShort);
  static void Phrase(const std::string& speaker, const std::string& text);
  static void Choices(const std::vector<std::string>& texts);
  static void Focus(GameObject& button);

  std::uint64_t phraseToken_ = 0, choicesToken_ = 0, focusToken_ = 0;
};
