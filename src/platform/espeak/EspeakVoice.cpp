#include "platform/espeak/EspeakVoice.h"

#include <espeak-ng/speak_lib.h>

#include "engine/Debug.h"

namespace {

// What one Synthesise call collects; espeak hands it back in each event.
struct Collecting {
  std::vector<std::int16_t>* samples;
  const std::atomic<bool>* cancel;
};

int Collect(short* wav, int count, espeak_EVENT* events) {
  auto* into = events ? static_cast<Collecting*>(events->user_data) : nullptr;
  if (into == nullptr) return 0;
  if (into->cancel && into->cancel->load()) return 1;  // stop synthesising
  if (wav != nullptr && count > 0) into->samples->insert(into->samples->end(), wav, wav + count);
  return 0;
}

}  // namespace

std::unique_ptr<EspeakVoice> EspeakVoice::Open(std::string* error) {
  if (open_) {
    if (error) *error = "espeak is already open in this process";
    return nullptr;
  }
  // Started once per process and kept: espeak hangs when it is started a
  // second time after espeak_Terminate. Synchronous: espeak_Synth returns
  // when the phrase is in memory; the caller decides where it plays.
  static const int rate = [] {
    const int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, nullptr, 0);
    if (r > 0) espeak_SetSynthCallback(&Collect);
    return r;
  }();
  if (rate <= 0) {
    if (error) *error = "espeak-ng cannot start (is espeak-ng-data installed?)";
    return nullptr;
  }
  open_ = true;
  return std::unique_ptr<EspeakVoice>(new EspeakVoice(rate));
}

EspeakVoice::~EspeakVoice() { open_ = false; }

bool EspeakVoice::SetLanguage(const std::string& language) {
  if (language == language_) return true;
  const std::string wanted = (language == "ru" || language == "pt") ? language : "en";
  if (espeak_SetVoiceByName(wanted.c_str()) != EE_OK) {
    Debug::LogWarning("speech: no espeak voice for \"" + wanted + "\"");
    return false;
  }
  language_ = language;
  return true;
}

std::vector<std::int16_t> EspeakVoice::Synthesise(const std::string& text, const std::string& language,
                                                  const std::atomic<bool>* cancel) {
  std::vector<std::int16_t> samples;
  if (text.empty() || !SetLanguage(language)) return samples;
  Collecting into{&samples, cancel};
  const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                           espeakCHARS_UTF8, nullptr, &into);
  if (result != EE_OK) Debug::LogWarning("speech: espeak could not say a phrase");
  return samples;
}
