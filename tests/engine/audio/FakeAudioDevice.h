/*
 * Stands in for the audio output: it makes no sound and keeps no time, but logs each play, stop
 * and gain change in one ordered list. Loading a clip turns its name into an index, which later
 * calls use and Clip turns back into the name.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"

// Records what the sources ask for. Clips exist when given a length.
class FakeAudioDevice : public AudioDevice {
 public:
  struct Call {
    std::string what;  // "music", "stopMusic", "musicGain", "sound", "soundGain", "stopSound"
    // The clip index for "music" and "sound", the channel for "soundGain" and "stopSound", and -1
    // for the rest.
    int clipOrChannel;
    float gain;
  };

  std::map<std::string, float> lengths;
  // The position is the clip's id. Loading a name twice adds it twice, so the size counts
  // successful loads.
  std::vector<std::string> clipNames;
  std::vector<Call> calls;
  bool musicPlaying = false;
  bool musicLoops = false;
  int nextChannel = 0;

  int LoadClip(const std::string& name) override {
    if (!lengths.count(name)) return -1;
    clipNames.push_back(name);
    return static_cast<int>(clipNames.size()) - 1;
  }
  float ClipLength(int clip) const override { return lengths.at(clipNames.at(static_cast<std::size_t>(clip))); }

  void PlayMusic(int clip, bool loop, float gain) override {
    musicPlaying = true;
    musicLoops = loop;
    calls.push_back({"music", clip, gain});
  }
  void StopMusic() override {
    musicPlaying = false;
    calls.push_back({"stopMusic", -1, 0});
  }
  void SetMusicGain(float gain) override { calls.push_back({"musicGain", -1, gain}); }
  // Music doesn't run out here; just PlayMusic and StopMusic change this.
  bool MusicPlaying() const override { return musicPlaying; }

  int PlaySound(int clip, float gain) override {
    calls.push_back({"sound", clip, gain});
    // Channels count up from 0 and are not reused after a stop.
    return nextChannel++;
  }
  int PlayPitched(int clip, float gain, float pitch) override {
    pitches.push_back(pitch);
    // Logged as a plain "sound" as well, so Of("sound") covers both kinds.
    return PlaySound(clip, gain);
  }
  std::vector<float> pitches;  // of the PlayPitched calls
  void SetSoundGain(int channel, float gain) override { calls.push_back({"soundGain", channel, gain}); }
  void StopSound(int channel) override { calls.push_back({"stopSound", channel, 0}); }

  // The calls named `what`, in order.
  std::vector<Call> Of(const std::string& what) const {
    std::vector<Call> out;
    for (const Call& c : calls) {
      if (c.what == what) out.push_back(c);
    }
    return out;
  }
  std::string Clip(int id) const { return clipNames.at(static_cast<std::size_t>(id)); }
};
