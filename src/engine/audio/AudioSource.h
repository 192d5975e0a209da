#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/audio/AudioMixer.h"

class AudioDevice;

// Plays one clip through the process's audio device. Music-group sources
// share the device's single music channel (the last one to play owns it);
// sound sources each get a channel of their own per play. What is heard is
// volume x the group's gain, refreshed every frame.
class AudioSource : public Component {
 public:
  std::string clip;  // file stem under assets/audio
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // a sound's speed and height, 1 as recorded (music ignores it)
  bool loop = false;
  AudioMixer::Group group = AudioMixer::Group::Sound;
  bool playOnAwake = false;

  // The device every source plays through; null (tests, no audio) plays
  // nothing and reports clips as 0 s long.
  static void SetDevice(AudioDevice* device);
  static AudioDevice* device() { return device_; }

  // Starts the clip from its beginning (again, if it was playing).
  void Play();
  void Stop();
  bool isPlaying() const;
  float clipLength() const;  // seconds
  float effectiveGain() const;
  // The scene time this source next acts by itself (a sound runs out, a
  // looping one starts over); empty when it has nothing coming.
  std::optional<double> NextEventTime() const;

  // A tween of `volume`, bound to this source.
  Tween VolumeTween(float endVolume, float duration);

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int ClipId() const;
  bool OwnsMusic() const;
  double Now() const;

  static inline AudioDevice* device_ = nullptr;
  static inline unsigned deviceEpoch_ = 0;  // bumped by SetDevice: clip ids of an old device mean nothing
  static inline Ref<AudioSource> musicOwner_;

  mutable std::string loadedName_;
  mutable int loadedId_ = -1;
  mutable unsigned loadedEpoch_ = 0;
  int channel_ = -1;  // a playing sound's channel
  double soundStart_ = 0.0;  // scene time the sound's current play began
  double soundEnd_ = 0.0;    // and the time it runs out
  bool playing_ = false;
  float sentGain_ = -1.0f;
};
