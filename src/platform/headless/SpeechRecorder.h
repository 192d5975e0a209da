#pragma once
#include <string>
#include <vector>

#include "platform/Speech.h"

// The voice of a run without sound: it keeps what it was asked to say, in
// order, for the tests and the runner's "speech" snapshot. It is "speaking"
// from a phrase until the next Stop, as if every phrase were long.
class SpeechRecorder : public Speech {
 public:
  struct Line {
    std::string text;
    std::string language;
  };

  void Speak(const std::string& text, const std::string& language) override;
  void Stop() override;
  bool IsSpeaking() const override { return speaking_; }

  const std::vector<Line>& said() const { return said_; }
  // How many times the speech was cut short (a Stop while speaking).
  int stops() const { return stops_; }
  void Clear();

 private:
  std::vector<Line> said_;
  int stops_ = 0;
  bool speaking_ = false;
};
