#include "platform/espeak/EspeakSpeech.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/Debug.h"
#include "platform/espeak/EspeakVoice.h"
#include "platform/espeak/WavFile.h"

std::unique_ptr<EspeakSpeech> EspeakSpeech::Open(std::string* error) {
  std::unique_ptr<EspeakSpeech> speech(new EspeakSpeech());
  if (const char* wav = std::getenv(kWavVariable); wav != nullptr && *wav != '\0') speech->wav_ = wav;
  std::promise<std::string> opened;
  std::future<std::string> result = opened.get_future();
  // espeak is opened, used and closed on the worker: it is not thread-safe.
  speech->worker_ = std::thread([s = speech.get(), &opened] { s->Work(&opened); });
  const std::string problem = result.get();
  if (!problem.empty()) {
    speech->worker_.join();
    if (error) *error = problem;
    return nullptr;
  }
  return speech;
}

EspeakSpeech::~EspeakSpeech() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
    cancel_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool EspeakSpeech::OpenDevice(int sampleRate) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = sampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  // No allowed changes: SDL converts to what the device plays.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    Debug::Log(std::string("speech: no sound device to speak on (") + SDL_GetError() + ")");
    ReleaseAudio();
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void EspeakSpeech::Work(std::promise<std::string>* opened) {
  std::string error;
  std::unique_ptr<EspeakVoice> voice = EspeakVoice::Open(&error);
  if (!voice) {
    opened->set_value(error.empty() ? "espeak-ng cannot start" : error);
    return;
  }
  OpenDevice(voice->sampleRate());
  opened->set_value({});
  for (;;) {
    Request request;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
      if (quit_) break;
      request = std::move(queue_.front());
      queue_.pop_front();
      cancel_ = false;
      busy_ = true;
    }
    Say(*voice, request);
  }
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    ReleaseAudio();
  }
}

void EspeakSpeech::ReleaseAudio() {
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The last user of SDL shuts it down (the window and the game's sound
  // normally outlive the voice, and do it themselves).
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

void EspeakSpeech::Say(EspeakVoice& voice, const Request& request) {
  const std::vector<std::int16_t> samples = voice.Synthesise(request.text, request.language, &cancel_);
  // Written whole before the phrase counts as said, so a reader of the
  // file never finds half of it.
  if (!wav_.empty() && !samples.empty() && !WavFile::Write(wav_, samples, voice.sampleRate())) {
    Debug::LogWarning("speech: cannot write " + wav_.string());
  }
  // A Stop while the phrase was made drops it: it belongs to a phrase the
  // player has moved past.
  std::lock_guard<std::mutex> lock(mutex_);
  if (!cancel_ && !quit_) Play(samples.data(), samples.size());
  busy_ = false;
}

void EspeakSpeech::Play(const std::int16_t* samples, std::size_t count) {
  if (device_ == 0 || count == 0) return;
  SDL_QueueAudio(device_, samples, static_cast<Uint32>(count * sizeof(std::int16_t)));
}

void EspeakSpeech::Speak(const std::string& text, const std::string& language) {
  if (text.empty()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back({text, language});
  }
  wake_.notify_one();
}

void EspeakSpeech::Stop() {
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.clear();
  cancel_ = true;
  if (device_ != 0) SDL_ClearQueuedAudio(device_);
}

bool EspeakSpeech::IsSpeaking() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (busy_ || !queue_.empty()) return true;
  return device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0;
}
