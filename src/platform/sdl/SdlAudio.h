#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/sdl/SdlContext.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// Music and sounds through SDL_mixer. Music streams from its file (a piece
// runs minutes: decoded whole it would cost tens of megabytes and a stall
// when it starts); its gain is the mixer's music volume and nothing else
// touches it. A sound is decoded whole into a chunk the first time it
// plays, and plays on a channel of its own. A clip's length is read from
// its file when it is loaded, exactly, without decoding it.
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
  int PlayPitched(int clip, float gain, float pitch) override;
  void SetSoundGain(int channel, float gain) override;
  void StopSound(int channel) override;

  static constexpr int kChannels = 16;  // sounds at once (music has its own stream)

 private:
  explicit SdlAudio(std::filesystem::path audioDir);
  bool OpenDevice(const std::string& driver);
  struct Clip {
    std::string name;
    std::filesystem::path file;
    double seconds = 0.0;
    Mix_Chunk* chunk = nullptr;  // decoded on its first play as a sound
  };
  // A clip resampled to a pitch, kept while the device is open; the mixer
  // plays it from `samples`, which it does not own.
  struct Pitched {
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;
  };
  const Clip* Find(int clip) const;
  Mix_Chunk* PitchedChunk(int clip, float pitch);
  int PlayChunk(Mix_Chunk* chunk, float gain);
  Mix_Chunk* Chunk(int clip);
  bool IsSoundChannel(int channel) const { return open_ && channel >= 0 && channel < kChannels; }

  std::optional<SdlContext> context_;
  std::filesystem::path audioDir_;
  bool open_ = false;
  bool silent_ = false;
  std::vector<Clip> clips_;
  Mix_Music* music_ = nullptr;  // the stream playing (or last played)
  int musicClip_ = -1;
  std::unordered_map<std::string, int> byName_;
  std::unordered_set<std::string> failed_;  // logged once
  std::map<long, Pitched> pitched_;         // by clip and pitch in hundredths
};
