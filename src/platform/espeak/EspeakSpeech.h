#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Speech.h"

class EspeakVoice;

// The desktop's voice: espeak-ng synthesises each phrase on a thread of its
// own and SDL plays it on an audio device of its own, so neither the frame
// loop nor the game's sounds wait for a phrase. Where the environment names
// a file in VELGRAD_SPEECH_WAV, the last phrase said is also written there.
class EspeakSpeech : public Speech {
 public:
  static constexpr const char* kWavVariable = "VELGRAD_SPEECH_WAV";

  // Null (with ERROR set) when espeak cannot start; no sound device is not
  // an error (the phrases are synthesised and, if asked, written).
  static std::unique_ptr<EspeakSpeech> Open(std::string* error = nullptr);
  ~EspeakSpeech() override;
  EspeakSpeech(const EspeakSpeech&) = delete;
  EspeakSpeech& operator=(const EspeakSpeech&) = delete;

  void Speak(const std::string& text, const std::string& language) override;
  void Stop() override;
  bool IsSpeaking() const override;

 private:
  struct Request {
    std::string text, language;
  };
  EspeakSpeech() = default;
  void Work(std::promise<std::string>* opened);
  void Say(EspeakVoice& voice, const Request& request);
  void Play(const std::int16_t* samples, std::size_t count);
  bool OpenDevice(int sampleRate);
  static void ReleaseAudio();

  std::thread worker_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Request> queue_;
  bool quit_ = false;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> busy_{false};
  std::uint32_t device_ = 0;  // SDL's audio device; 0 when there is none
  std::filesystem::path wav_;
};
