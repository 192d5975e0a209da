#pragma once
#include <string>

#include "engine/StaticReset.h"

// The game's one mixer, for the whole process: two groups, music and sound
// effects, each with an exposed volume parameter in decibels ("MusicVolume",
// "SoundVolume"). Sources ask it for their group's linear gain every frame,
// so a settings change is heard at once.
class AudioMixer {
 public:
  enum class Group { Music, Sound };

  static constexpr float kSilenceDb = -80.0f;

  // False (and logged) for a parameter the mixer does not expose.
  static bool SetFloat(const std::string& name, float decibels);
  static bool GetFloat(const std::string& name, float& decibels);

  // The group's linear gain, 0 (silence) .. 1.
  static float Gain(Group group);
  static float GainFromDecibels(float decibels);

  // A volume fill (a slider's 0..1) as decibels: -80 + factor * fill, the
  // fill held to 0..1 first, so below 0 is silence and above 1 is full.
  static float VolumeFromFill(float fill, float factor);

  // Both parameters back at 0 dB, as a fresh process has them.
  static void Reset();

 private:
  static float* Parameter(const std::string& name);

  static inline float musicDb_ = 0.0f;
  static inline float soundDb_ = 0.0f;
  static inline const bool resetRegistered_ = StaticReset::Register([] { Reset(); });
};
