/*
 * Checks the mixer's two conversions, from a slider fill to decibels and from decibels to a linear
 * gain, and the named parameters that feed each group's gain. The parameters are static state
 * shared by the whole process, so the fixture resets them around every test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/StaticReset.h"
#include "engine/Debug.h"
#include "engine/audio/AudioMixer.h"

namespace {

class AudioMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StaticReset::All();
    Debug::SetEcho(false);
    Debug::ClearLines();
  }
  void TearDown() override {
    StaticReset::All();
    Debug::SetEcho(true);
  }
};

TEST_F(AudioMixerTest, FillsMapToDecibelsWithClamps) {
  struct Case {
    float fill, factor, expected;
  };
  // The result is the fill, held to 0..1, times the factor, minus 80. So 0.92 x 80 - 80 = -6.4,
  // and a factor of 86 lets a full slider reach +6.
  const Case cases[] = {
      {0.0f, 80, -80},  {1.0f, 80, 0},   {0.5f, 80, -40}, {0.92f, 80, -6.4f}, {-0.5f, 80, -80},
      {1.5f, 80, 0},    {1.0f, 86, 6},   {0.5f, 86, -37}, {-1.0f, 86, -80},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(AudioMixer::VolumeFromFill(c.fill, c.factor), c.expected, 1e-4f) << c.fill << " x " << c.factor;
  }
}

TEST_F(AudioMixerTest, DecibelsBecomeLinearGainsSilentAtMinus80AndNeverAboveOne) {
  // The gain is 10^(dB / 20), so -20 gives 0.1. At -79.9 the curve still applies; from -80 down
  // the gain is exactly 0.
  const std::pair<float, float> cases[] = {
      {0.0f, 1.0f}, {-20.0f, 0.1f}, {-40.0f, 0.01f}, {-6.0206f, 0.5f},
      {-79.9f, std::pow(10.0f, -79.9f / 20.0f)},
      {-80.0f, 0.0f}, {-120.0f, 0.0f}, {6.0f, 1.0f},
  };
  for (const auto& [db, gain] : cases) {
    EXPECT_NEAR(AudioMixer::GainFromDecibels(db), gain, 1e-5f) << db;
  }
}

TEST_F(AudioMixerTest, EachGroupFollowsItsOwnParameter) {
  EXPECT_TRUE(AudioMixer::SetFloat("MusicVolume", -20));
  // The parameter keeps its +6 dB; the cap at 1 applies when the gain is read.
  EXPECT_TRUE(AudioMixer::SetFloat("SoundVolume", AudioMixer::VolumeFromFill(1.0f, 86)));
  float music = 0, sound = 0;
  ASSERT_TRUE(AudioMixer::GetFloat("MusicVolume", music));
  ASSERT_TRUE(AudioMixer::GetFloat("SoundVolume", sound));
  EXPECT_FLOAT_EQ(music, -20);
  EXPECT_FLOAT_EQ(sound, 6);
  EXPECT_NEAR(AudioMixer::Gain(AudioMixer::Group::Music), 0.1f, 1e-6f);
  EXPECT_FLOAT_EQ(AudioMixer::Gain(AudioMixer::Group::Sound), 1.0f);
  EXPECT_TRUE(Debug::Lines().empty());
}

TEST_F(AudioMixerTest, UnknownParametersAreRefusedAndLogged) {
  // A value no parameter holds, to show that a failed read leaves the output untouched.
  float out = 12.5f;
  EXPECT_FALSE(AudioMixer::SetFloat("MasterVolume", -10));
  EXPECT_FALSE(AudioMixer::GetFloat("musicvolume", out));  // names are exact
  EXPECT_FLOAT_EQ(out, 12.5f);
  EXPECT_TRUE(Debug::Contains("MasterVolume"));
  EXPECT_TRUE(Debug::Contains("musicvolume"));
  EXPECT_FLOAT_EQ(AudioMixer::Gain(AudioMixer::Group::Music), 1.0f);
  EXPECT_FLOAT_EQ(AudioMixer::Gain(AudioMixer::Group::Sound), 1.0f);
}

}  // namespace
