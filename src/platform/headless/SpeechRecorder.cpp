/*
 * Appends phrases to a list and keeps a speaking flag that Stop lowers.
 */
#include "platform/headless/SpeechRecorder.h"

void SpeechRecorder::Speak(const std::string& text, const std::string& language) {
  said_.push_back({text, language});
  speaking_ = true;
}

void SpeechRecorder::Stop() {
  // Repeated Stops count once.
  if (speaking_) ++stops_;
  speaking_ = false;
}

void SpeechRecorder::Clear() {
  said_.clear();
  stops_ = 0;
  speaking_ = false;
}
