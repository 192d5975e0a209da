#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// espeak-ng's synthesiser, speaking into memory: a phrase in, 16-bit mono
// samples out. espeak keeps its state in globals, so a process has one
// voice, and every call to it comes from the thread that opened it.
class EspeakVoice {
 public:
  // Null (with ERROR set) when espeak or its voice data cannot be found.
  static std::unique_ptr<EspeakVoice> Open(std::string* error = nullptr);
  ~EspeakVoice();
  EspeakVoice(const EspeakVoice&) = delete;
  EspeakVoice& operator=(const EspeakVoice&) = delete;

  int sampleRate() const { return sampleRate_; }

  // The samples of TEXT spoken in LANGUAGE ("ru", "en", "pt"; another falls
  // back to English). Stops early, with what it has, once CANCEL is set.
  std::vector<std::int16_t> Synthesise(const std::string& text, const std::string& language,
                                       const std::atomic<bool>* cancel = nullptr);

 private:
  explicit EspeakVoice(int sampleRate) : sampleRate_(sampleRate) {}
  bool SetLanguage(const std::string& language);

  int sampleRate_;
  std::string language_;
  static inline bool open_ = false;
};
