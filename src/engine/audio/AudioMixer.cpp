#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"

float* AudioMixer::Parameter(const std::string& name) {
  if (name == "MusicVolume") return &musicDb_;
  if (name == "SoundVolume") return &soundDb_;
  return nullptr;
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
  float* parameter = Parameter(name);
  if (!parameter) {
    Debug::LogWarning("AudioMixer: no exposed parameter \"" + name + "\"");
    return false;
  }
  *parameter = decibels;
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) {
  const float* parameter = Parameter(name);
  if (!parameter) {
    Debug::LogWarning("AudioMixer: no exposed parameter \"" + name + "\"");
    return false;
  }
  decibels = *parameter;
  return true;
}

float AudioMixer::GainFromDecibels(float decibels) {
  if (decibels <= kSilenceDb) return 0.0f;
  // The sound slider reaches +6 dB, but our device only attenuates: it
  // cannot play louder than the clip itself, so anything above 0 dB is
  // played at full gain.
  return std::min(1.0f, std::pow(10.0f, decibels / 20.0f));
}

float AudioMixer::Gain(Group group) { return GainFromDecibels(group == Group::Music ? musicDb_ : soundDb_); }

float AudioMixer::VolumeFromFill(float fill, float factor) {
  return kSilenceDb + factor * std::clamp(fill, 0.0f, 1.0f);
}

void AudioMixer::Reset() { musicDb_ = soundDb_ = 0.0f; }
