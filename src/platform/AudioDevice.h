#pragma once
#include <string>

// Music and sound effects. Clips are named by file stem under assets/audio
// (.ogg or .wav). Gains are linear, 0 (silence) .. 1 (full).
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // -1 when the clip does not exist or cannot be read (logged once).
  virtual int LoadClip(const std::string& name) = 0;
  virtual float ClipLength(int clip) const = 0;  // seconds

  virtual void PlayMusic(int clip, bool loop, float gain) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicGain(float gain) = 0;
  virtual bool MusicPlaying() const = 0;

  // Returns a channel for SetSoundGain/StopSound, or -1.
  virtual int PlaySound(int clip, float gain) = 0;
  // As PlaySound, faster and higher by `pitch` (1 is as recorded); a device
  // that cannot change the pitch plays the clip as it is.
  virtual int PlayPitched(int clip, float gain, float pitch) {
    (void)pitch;
    return PlaySound(clip, gain);
  }
  virtual void SetSoundGain(int channel, float gain) = 0;
  virtual void StopSound(int channel) = 0;
};
