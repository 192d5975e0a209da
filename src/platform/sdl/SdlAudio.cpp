#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "platform/AssetName.h"

namespace {

int MixVolume(float gain) {
  if (!(gain > 0.0f)) return 0;  // also NaN
  return std::min(MIX_MAX_VOLUME, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path audioDir) : audioDir_(std::move(audioDir)) {}

std::unique_ptr<SdlAudio> SdlAudio::Open(std::filesystem::path assetsDir, bool silent) {
  std::unique_ptr<SdlAudio> audio(new SdlAudio(std::move(assetsDir) / "audio"));
  if (!silent && audio->OpenDevice({})) return audio;
  audio->silent_ = true;
  if (!audio->OpenDevice("dummy")) {
    Debug::LogWarning("no audio at all; clips will not load");
  }
  return audio;
}

bool SdlAudio::OpenDevice(const std::string& driver) {
  context_.emplace(SdlContext::Audio, driver);
  std::string error = context_->error();
  // The mixer converts every clip to this format when it loads it.
  if (error.empty() && Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) error = Mix_GetError();
  if (!error.empty()) {
    Debug::LogWarning("audio device " + std::string(driver.empty() ? "" : "'" + driver + "' ") +
                      "cannot open (" + error + ")" + (driver.empty() ? "; playing silent" : ""));
    context_.reset();
    return false;
  }
  Uint16 format = 0;
  Mix_QuerySpec(&frequency_, &format, &channels_);
  bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
  Mix_AllocateChannels(kChannels);
  // Mix_PlayChannel(-1) and Mix_GroupAvailable never pick a reserved channel.
  Mix_ReserveChannels(kMusicChannel + 1);
  Mix_GroupChannels(kMusicChannel + 1, kChannels - 1, 1);
  open_ = true;
  return true;
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : clips_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  context_.reset();
}

// ---------------------------------------------------------------------------
// Clips

int SdlAudio::LoadClip(const std::string& name) {
  if (auto it = byName_.find(name); it != byName_.end()) return it->second;
  if (failed_.count(name) != 0) return -1;
  auto fail = [&](const std::string& why) {
    Debug::LogWarning("audio clip '" + name + "' cannot load: " + why);
    failed_.insert(name);
    return -1;
  };
  if (!open_) return fail("no audio device");
  // Names come from data files; none may reach a file outside audio/.
  if (const auto problem = AssetName::Problem(name)) return fail("not a name inside audio/: " + *problem);
  std::filesystem::path file;
  std::error_code ec;
  for (const char* extension : {".ogg", ".wav"}) {
    const std::filesystem::path candidate = audioDir_ / (name + extension);
    if (std::filesystem::is_regular_file(candidate, ec)) {
      file = candidate;
      break;
    }
  }
  if (file.empty()) return fail("no " + name + ".ogg or " + name + ".wav in " + audioDir_.string());
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1);
  if (chunk == nullptr) return fail(file.string() + ": " + Mix_GetError());
  clips_.push_back(chunk);
  const int id = static_cast<int>(clips_.size()) - 1;
  byName_.emplace(name, id);
  return id;
}

Mix_Chunk* SdlAudio::Chunk(int clip) const {
  if (clip < 0 || static_cast<size_t>(clip) >= clips_.size()) return nullptr;
  return clips_[static_cast<size_t>(clip)];
}

float SdlAudio::ClipLength(int clip) const {
  const Mix_Chunk* chunk = Chunk(clip);
  const double bytesPerSecond = static_cast<double>(frequency_) * channels_ * bytesPerSample_;
  if (chunk == nullptr || bytesPerSecond <= 0.0) return 0.0f;
  return static_cast<float>(chunk->alen / bytesPerSecond);
}

// ---------------------------------------------------------------------------
// Music

void SdlAudio::PlayMusic(int clip, bool loop, float gain) {
  Mix_Chunk* chunk = Chunk(clip);
  if (chunk == nullptr) return;
  // The volume is set before the channel starts, so the first buffer
  // already plays at the new gain.
  Mix_Volume(kMusicChannel, MixVolume(gain));
  Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
}

void SdlAudio::StopMusic() {
  if (open_) Mix_HaltChannel(kMusicChannel);
}

void SdlAudio::SetMusicGain(float gain) {
  if (open_) Mix_Volume(kMusicChannel, MixVolume(gain));
}

bool SdlAudio::MusicPlaying() const { return open_ && Mix_Playing(kMusicChannel) != 0; }

// ---------------------------------------------------------------------------
// Sounds

int SdlAudio::PlaySound(int clip, float gain) {
  Mix_Chunk* chunk = Chunk(clip);
  if (chunk == nullptr) return -1;
  // Choose the channel first so its volume is right before it starts.
  const int channel = Mix_GroupAvailable(1);
  if (channel < 0) return -1;  // every sound channel busy: this one is skipped
  Mix_Volume(channel, MixVolume(gain));
  return Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudio::SetSoundGain(int channel, float gain) {
  if (IsSoundChannel(channel)) Mix_Volume(channel, MixVolume(gain));
}

void SdlAudio::StopSound(int channel) {
  if (IsSoundChannel(channel)) Mix_HaltChannel(channel);
}
