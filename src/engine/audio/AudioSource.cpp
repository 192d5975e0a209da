/*
 * Plays a clip as music or as a sound and keeps the device's gain in line with volume and mixer.
 * Play resolves the clip id, starts it and notes the gain sent; for a sound it also works out the
 * end time from the scene clock, which Update, isPlaying and NextEventTime rely on. Music has one
 * owner shared by all sources, and a source that lost it finds out in its next Update.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/AudioDevice.h"

void AudioSource::SetDevice(AudioDevice* device) {
  device_ = device;
  ++deviceEpoch_;
  // With no owner left, music sources from before the switch mark themselves stopped in their next
  // Update.
  musicOwner_ = nullptr;
}

int AudioSource::ClipId() const {
  if (!device_ || clip.empty()) return -1;
  // The id is cached even when loading failed, so a missing clip is not requested again until the
  // name or the device changes.
  if (loadedEpoch_ != deviceEpoch_ || loadedName_ != clip) {
    loadedId_ = device_->LoadClip(clip);  // the device logs a missing clip
    loadedName_ = clip;
    loadedEpoch_ = deviceEpoch_;
  }
  return loadedId_;
}

bool AudioSource::OwnsMusic() const { return musicOwner_.get() == this; }

double AudioSource::Now() const { return gameObject().scene().clock().time; }

float AudioSource::effectiveGain() const { return std::clamp(volume, 0.0f, 1.0f) * AudioMixer::Gain(group); }

void AudioSource::Play() {
  Stop();
  const int id = ClipId();
  if (id < 0) return;
  const float gain = effectiveGain();
  if (group == AudioMixer::Group::Music) {
    musicOwner_ = this;
    device_->PlayMusic(id, loop, gain);
  } else {
    const bool pitched = pitch > 0.0f && pitch != 1.0f;
    channel_ = pitched ? device_->PlayPitched(id, gain, pitch) : device_->PlaySound(id, gain);
    if (channel_ < 0) return;
    soundStart_ = Now();
    // Pitch shortens the play time: a 3 s clip at pitch 1.5 ends after 2 s. A pitch of zero or
    // less plays as recorded.
    soundEnd_ = soundStart_ + device_->ClipLength(id) / (pitched ? pitch : 1.0f);
  }
  playing_ = true;
  sentGain_ = gain;
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  if (!device_) return;
  // A source that has lost the channel must not stop the music of the one that took it.
  if (OwnsMusic()) {
    device_->StopMusic();
    musicOwner_ = nullptr;
  }
  if (channel_ >= 0) device_->StopSound(channel_);
  channel_ = -1;
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !device_) return false;
  if (group == AudioMixer::Group::Music) return OwnsMusic() && device_->MusicPlaying();
  return channel_ >= 0 && (loop || Now() < soundEnd_);
}

std::optional<double> AudioSource::NextEventTime() const {
  // The device plays music (and loops it) on its own.
  if (!playing_ || !device_ || group == AudioMixer::Group::Music) return std::nullopt;
  return soundEnd_;
}

float AudioSource::clipLength() const {
  const int id = ClipId();
  return id < 0 ? 0.0f : device_->ClipLength(id);
}

Tween AudioSource::VolumeTween(float endVolume, float duration) {
  return Tweens::To(
      Ref<Object>(this), [this] { return volume; }, [this](float v) { volume = v; }, endVolume, duration);
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  if (!playing_ || !device_) return;
  if (group == AudioMixer::Group::Music) {
    if (!OwnsMusic()) {
      playing_ = false;  // another music source took the channel over
      return;
    }
  } else if (Now() >= soundEnd_) {
    // The device cannot loop a sound, so a looping source starts it over.
    if (loop && soundEnd_ > soundStart_) {
      // The new end time counts from now, not from the old end. A clip of zero length never gets
      // here, or it would restart every frame.
      Play();
      return;
    }
    playing_ = false;
    channel_ = -1;
    return;
  }
  // Mixer and volume changes are heard from the frame they were made in.
  const float gain = effectiveGain();
  // The device is only called when the gain differs from the last one sent.
  if (gain == sentGain_) return;
  sentGain_ = gain;
  if (group == AudioMixer::Group::Music) {
    device_->SetMusicGain(gain);
  } else {
    device_->SetSoundGain(channel_, gain);
  }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }
