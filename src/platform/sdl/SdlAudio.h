#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/sdl/SdlContext.h"

struct Mix_Chunk;

// Music and sounds through SDL_mixer. Every clip is decoded whole into a
// chunk, which makes its length exact; music is a chunk too, on a mixer
// channel of its own (channel 0, never handed out for sounds), so the music
// gain is that channel's volume and nothing else touches it.
//
// One SdlAudio at a time: SDL_mixer has one device.
class SdlAudio : public AudioDevice {
 public:
  // `silent` opens SDL's dummy audio driver: clips load and have their real
  // lengths, nothing is heard (headless runs and tests). A real device that
  // cannot open is logged and replaced by the silent one; never null.
  static std::unique_ptr<SdlAudio> Open(std::filesystem::path assetsDir, bool silent);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // True when nothing can be heard: asked for, or the real device failed.
  bool silent() const { return silent_; }

  int LoadClip(const std::string& name) override;
  float ClipLength(int clip) const override;

  void PlayMusic(int clip, bool loop, float gain) override;
  void StopMusic() override;
  void SetMusicGain(float gain) override;
  bool MusicPlaying() const override;

  int PlaySound(int clip, float gain) override;
  void SetSoundGain(int channel, float gain) override;
  void StopSound(int channel) override;

  static constexpr int kMusicChannel = 0;
  static constexpr int kChannels = 16;  // music + 15 sounds at once

 private:
  explicit SdlAudio(std::filesystem::path audioDir);
  bool OpenDevice(const std::string& driver);
  Mix_Chunk* Chunk(int clip) const;
  bool IsSoundChannel(int channel) const { return open_ && channel > kMusicChannel && channel < kChannels; }

  std::optional<SdlContext> context_;
  std::filesystem::path audioDir_;
  bool open_ = false;
  bool silent_ = false;
  int frequency_ = 0, channels_ = 0, bytesPerSample_ = 0;
  std::vector<Mix_Chunk*> clips_;
  std::unordered_map<std::string, int> byName_;
  std::unordered_set<std::string> failed_;  // logged once
};
