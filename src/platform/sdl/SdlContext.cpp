#include "platform/sdl/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <dlfcn.h>

#include <array>

#include "engine/Debug.h"

namespace {

// Start order; release runs it backwards.
constexpr std::array<SdlContext::Subsystem, 4> kOrder = {SdlContext::Video, SdlContext::Audio,
                                                         SdlContext::Images, SdlContext::Text};

int& Holders(SdlContext::Subsystem subsystem) {
  static std::array<int, 4> counts{};
  for (size_t i = 0; i < kOrder.size(); ++i) {
    if (kOrder[i] == subsystem) return counts[i];
  }
  return counts[0];  // unreachable: kOrder lists every subsystem
}

void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a dozen "ALSA lib ..." lines to stderr
// while SDL looks for one, on every start. The game says it in one warning
// of its own ("playing silent"), so ALSA's are dropped. libasound is the
// one SDL loads itself; it stays loaded so the handler stays in place.
void SilenceAlsa() {
  static bool done = false;
  if (done) return;
  done = true;
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (alsa == nullptr) return;  // no ALSA: nothing to silence
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsa);
}

std::string StartAudio(const std::string& driver) {
  if (driver != "dummy") SilenceAlsa();
  if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  const int rc = SDL_InitSubSystem(SDL_INIT_AUDIO);
  // The override would otherwise outlive us and pick the driver for whoever
  // starts audio next.
  if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (rc != 0) return std::string("SDL audio: ") + SDL_GetError();
  // Ogg needs its decoder loaded; WAV works without, so a missing one is
  // only worth a warning.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    Debug::LogWarning(std::string("SDL_mixer cannot decode .ogg clips: ") + Mix_GetError());
  }
  return {};
}

std::string Start(SdlContext::Subsystem subsystem, const std::string& audioDriver) {
  switch (subsystem) {
    case SdlContext::Video:
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
      return {};
    case SdlContext::Audio:
      return StartAudio(audioDriver);
    case SdlContext::Images:
      if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        Debug::LogWarning(std::string("SDL_image cannot read PNG pictures: ") + IMG_GetError());
      }
      return {};
    case SdlContext::Text:
      if (TTF_Init() != 0) return std::string("SDL_ttf: ") + TTF_GetError();
      return {};
  }
  return {};
}

void Stop(SdlContext::Subsystem subsystem) {
  switch (subsystem) {
    case SdlContext::Video: SDL_QuitSubSystem(SDL_INIT_VIDEO); break;
    case SdlContext::Audio:
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      break;
    case SdlContext::Images: IMG_Quit(); break;
    case SdlContext::Text: TTF_Quit(); break;
  }
}

}  // namespace

SdlContext::SdlContext(unsigned subsystems, const std::string& audioDriver) {
  for (Subsystem subsystem : kOrder) {
    if ((subsystems & subsystem) == 0) continue;
    int& holders = Holders(subsystem);
    if (holders == 0) {
      error_ = Start(subsystem, audioDriver);
      if (!error_.empty()) {
        Release();
        return;
      }
    } else if (subsystem == Audio && !audioDriver.empty()) {
      const char* current = SDL_GetCurrentAudioDriver();
      if (current == nullptr || audioDriver != current) {
        Debug::LogWarning("audio already runs on driver '" + std::string(current ? current : "none") +
                          "'; cannot switch it to '" + audioDriver + "'");
      }
    }
    ++holders;
    held_ |= subsystem;
  }
}

SdlContext::~SdlContext() { Release(); }

void SdlContext::Release() {
  for (auto it = kOrder.rbegin(); it != kOrder.rend(); ++it) {
    if ((held_ & *it) == 0) continue;
    if (--Holders(*it) == 0) Stop(*it);
  }
  held_ = 0;
  // SDL_Quit also frees SDL's own bookkeeping (hints, the event queue), so
  // a later start begins from a clean slate. Only when nobody else uses SDL.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
    bool anyHeld = false;
    for (Subsystem subsystem : kOrder) anyHeld = anyHeld || Holders(subsystem) > 0;
    if (!anyHeld) SDL_Quit();
  }
}

bool SdlContext::Running(Subsystem subsystem) { return Holders(subsystem) > 0; }
