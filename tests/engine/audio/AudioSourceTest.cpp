/*
 * Runs AudioSource components in a scene against a recording device and checks the calls that
 * reach it. Play, Stop and switching off act at once, while gain changes, the end of a sound and
 * its looping are worked out as the scene steps, here in frames of 1/60 s. The device pointer and
 * the mixer are static, so each test installs its own device and clears everything afterwards.
 */
#include <gtest/gtest.h>

#include "FakeAudioDevice.h"
#include "engine/StaticReset.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"

namespace {

constexpr float kDt = 1 / 60.f;
using Group = AudioMixer::Group;

class AudioSourceTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the device goes before the scene. TearDown
  // therefore has to empty the scene itself.
  Scene scene{"audio"};
  FakeAudioDevice device;

  void SetUp() override {
    StaticReset::All();
    device.lengths = {{"theme", 90.0f}, {"click", 0.25f}};
    AudioSource::SetDevice(&device);
  }
  void TearDown() override {
    // Sources are destroyed while the device is still installed, because a playing source stops
    // its sound on the way out. Only then is the static pointer cleared, before the device it
    // points to dies with the fixture.
    scene.DestroyAll();
    AudioSource::SetDevice(nullptr);
    StaticReset::All();
  }

  // The fields are set after the component is added, and nothing plays until the test calls Play.
  // The clip name doubles as the object's name.
  AudioSource* Source(const std::string& clip, Group group, float volume = 1.0f) {
    auto* s = scene.CreateObject(clip)->AddComponent<AudioSource>();
    s->clip = clip;
    s->group = group;
    s->volume = volume;
    return s;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) scene.Step(kDt);
  }
};

TEST_F(AudioSourceTest, MusicGoesToTheMusicChannelAndSoundsToChannelsOfTheirOwn) {
  AudioMixer::SetFloat("MusicVolume", -20);
  AudioMixer::SetFloat("SoundVolume", -6.0206f);
  AudioSource* music = Source("theme", Group::Music, 0.5f);
  music->loop = true;
  AudioSource* sound = Source("click", Group::Sound, 0.8f);
  music->Play();
  sound->Play();
  ASSERT_EQ(device.Of("music").size(), 1u);
  EXPECT_EQ(device.Clip(device.Of("music")[0].clipOrChannel), "theme");
  EXPECT_NEAR(device.Of("music")[0].gain, 0.05f, 1e-5f);  // 0.5 x 0.1
  EXPECT_TRUE(device.musicLoops);
  ASSERT_EQ(device.Of("sound").size(), 1u);
  EXPECT_EQ(device.Clip(device.Of("sound")[0].clipOrChannel), "click");
  EXPECT_NEAR(device.Of("sound")[0].gain, 0.4f, 1e-4f);  // 0.8 x 0.5
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_FLOAT_EQ(music->clipLength(), 90.0f);
  EXPECT_FLOAT_EQ(sound->clipLength(), 0.25f);
}

TEST_F(AudioSourceTest, APitchedSoundPlaysFasterAndEndsSooner) {
  AudioSource* sound = Source("click", Group::Sound);
  // Any pitch other than 1 goes through PlayPitched, which is where the fake notes it. At pitch 1
  // the source uses PlaySound, so the list stays at one entry after the second Play.
  sound->pitch = 1.25f;
  sound->Play();
  EXPECT_EQ(device.pitches, std::vector<float>{1.25f});
  Steps(12);  // 0.2 s: the 0.25 s click lasts 0.2 s at 1.25
  EXPECT_FALSE(sound->isPlaying());
  sound->pitch = 1.0f;  // as recorded: the plain call
  sound->Play();
  EXPECT_EQ(device.pitches.size(), 1u);
  // The same 0.2 s is too short for the 0.25 s clip at normal pitch, so it is still playing.
  Steps(12);
  EXPECT_TRUE(sound->isPlaying());
}

TEST_F(AudioSourceTest, MixerAndVolumeChangesAreHeardOnTheNextFrame) {
  AudioSource* music = Source("theme", Group::Music);
  AudioSource* sound = Source("click", Group::Sound);
  music->Play();
  sound->Play();
  Steps(1);
  EXPECT_TRUE(device.Of("musicGain").empty());  // nothing changed, nothing sent
  // An empty slider gives -80 dB, which the mixer turns into a gain of exactly 0.
  AudioMixer::SetFloat("MusicVolume", AudioMixer::VolumeFromFill(0.0f, 80));
  sound->volume = 0.25f;
  Steps(1);
  ASSERT_EQ(device.Of("musicGain").size(), 1u);
  EXPECT_FLOAT_EQ(device.Of("musicGain")[0].gain, 0.0f);
  ASSERT_EQ(device.Of("soundGain").size(), 1u);
  // The fake hands out nextChannel and then increments it, so the newest channel is one below.
  EXPECT_EQ(device.Of("soundGain")[0].clipOrChannel, device.nextChannel - 1);
  EXPECT_FLOAT_EQ(device.Of("soundGain")[0].gain, 0.25f);
  sound->volume = 3.0f;  // volumes are 0..1
  Steps(1);
  EXPECT_FLOAT_EQ(device.Of("soundGain").back().gain, 1.0f);
}

TEST_F(AudioSourceTest, AVolumeTweenFadesTheMusicThere) {
  AudioSource* music = Source("theme", Group::Music);
  music->Play();
  // From 1 to 0.25 in 0.5 s: 15 frames are half the time, so 1 - 0.75 / 2 = 0.625.
  music->VolumeTween(0.25f, 0.5f).SetEase(Ease::Linear);
  Steps(15);
  EXPECT_NEAR(music->volume, 0.625f, 1e-4f);
  // That makes 31 frames, one more than the 30 needed, so rounding in the summed frame times can't
  // leave the tween unfinished.
  Steps(16);
  EXPECT_FLOAT_EQ(music->volume, 0.25f);
  EXPECT_FLOAT_EQ(device.Of("musicGain").back().gain, 0.25f);
}

TEST_F(AudioSourceTest, ANewMusicSourceTakesTheChannelOver) {
  AudioSource* first = Source("theme", Group::Music);
  device.lengths["battle"] = 60.0f;
  AudioSource* second = Source("battle", Group::Music);
  first->Play();
  second->Play();
  EXPECT_FALSE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());
  first->Stop();  // no longer its channel: the battle music goes on
  EXPECT_TRUE(device.musicPlaying);
  // A frame passes so that the updates of both sources run; the displaced one must not disturb the
  // new music there either.
  Steps(1);
  EXPECT_TRUE(second->isPlaying());
  second->Stop();
  EXPECT_FALSE(device.musicPlaying);
  EXPECT_FALSE(second->isPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainStartsOverAndChangingTheClipLoadsIt) {
  AudioSource* music = Source("theme", Group::Music);
  music->Play();
  device.lengths["battle"] = 60.0f;
  music->clip = "battle";
  music->Play();
  // Of returns a copy, so this list and the stop count below cover just the first two plays. The
  // second play stopped the first.
  const auto plays = device.Of("music");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(device.Clip(plays[1].clipOrChannel), "battle");
  EXPECT_EQ(device.Of("stopMusic").size(), 1u);
  EXPECT_FLOAT_EQ(music->clipLength(), 60.0f);
  music->Play();
  EXPECT_EQ(device.clipNames.size(), 2u);  // loaded once each
}

TEST_F(AudioSourceTest, ASoundEndsAfterItsLengthUnlessItLoops) {
  AudioSource* once = Source("click", Group::Sound);
  AudioSource* looped = Source("click", Group::Sound);
  // PlaySound has no loop flag, so a looping sound is started again by its source when its length
  // has run out.
  looped->loop = true;
  once->Play();
  looped->Play();
  Steps(14);  // 0.233 s of a 0.25 s clip
  EXPECT_TRUE(once->isPlaying());
  // 16 frames are 0.267 s, past the end of the clip. Two first starts and one restart make the
  // three sounds counted below.
  Steps(2);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_EQ(device.Of("sound").size(), 3u);  // the looping one started again
}

TEST_F(AudioSourceTest, SwitchingASourceOffOrDestroyingItStopsIt) {
  AudioSource* music = Source("theme", Group::Music);
  AudioSource* sound = Source("click", Group::Sound);
  music->Play();
  sound->Play();
  // The stop is expected at once, with no step in between.
  sound->SetEnabled(false);
  ASSERT_EQ(device.Of("stopSound").size(), 1u);
  scene.Destroy(&music->gameObject());
  Steps(1);
  EXPECT_FALSE(device.musicPlaying);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheSourceIsCreated) {
  // playOnAwake is set after AddComponent returns and still counts, so the source must not read it
  // while being added. The second source leaves the flag alone and stays silent, which shows that
  // it is off by default.
  scene.Compose([](Scene& s) {
    auto* source = s.CreateObject("menu")->AddComponent<AudioSource>();
    source->clip = "click";
    source->playOnAwake = true;
    auto* silent = s.CreateObject("other")->AddComponent<AudioSource>();
    silent->clip = "click";
  });
  EXPECT_EQ(device.Of("sound").size(), 1u);
}

TEST_F(AudioSourceTest, WithoutADeviceOrAClipNothingPlays) {
  // This name has no length, so LoadClip returns -1. The source must not ask for that clip's
  // length, since the fake's lookup would throw.
  AudioSource* missing = Source("nothing-here", Group::Sound);
  missing->Play();
  EXPECT_FALSE(missing->isPlaying());
  EXPECT_FLOAT_EQ(missing->clipLength(), 0.0f);
  AudioSource::SetDevice(nullptr);
  AudioSource* music = Source("theme", Group::Music);
  music->Play();
  Steps(2);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->clipLength(), 0.0f);
  // Stop without a device must be harmless too. No play or stop from either source may have
  // reached the fake.
  music->Stop();
  EXPECT_TRUE(device.calls.empty());
}

}  // namespace
