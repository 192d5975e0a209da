#pragma once
#include <string>

// A voice that reads the game aloud to a player who cannot (or would rather
// not) read the screen. Speak returns at once: the frame loop never waits
// for a voice.
class Speech {
 public:
  virtual ~Speech() = default;

  // Says TEXT in LANGUAGE ("ru", "en", "pt") after what is being said now.
  virtual void Speak(const std::string& text, const std::string& language) = 0;
  // Silences what is being said and drops what waits to be said.
  virtual void Stop() = 0;
  virtual bool IsSpeaking() const = 0;

  // The service the game speaks through; null before one is installed.
  static Speech* Installed();
  // The owner keeps SPEECH alive while it is installed and installs null
  // before it destroys it.
  static void Install(Speech* speech);
};
