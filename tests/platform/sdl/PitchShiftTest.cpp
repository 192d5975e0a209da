/*
 * Checks that resampling interleaved stereo frames steps through them at the given pitch and
 * interpolates between neighbours.
 */
#include "platform/sdl/PitchShift.h"

#include <gtest/gtest.h>

TEST(PitchShift, AHigherPitchIsShorterAndReadsBetweenTheSamples) {
  const std::int16_t stereo[] = {0, 100, 10, 200, 20, 300, 30, 400, 40, 500};  // five frames of two
  struct Case {
    float pitch;
    std::vector<std::int16_t> out;
  };
  // At 1.5 the reads fall on frames 0, 1.5 and 3, so the middle output is halfway between 10,200
  // and 20,300: 15,250.
  const Case cases[] = {
      {2.0f, {0, 100, 20, 300, 40, 500}},
      {0.5f, {0, 100, 5, 150, 10, 200, 15, 250, 20, 300, 25, 350, 30, 400, 35, 450, 40, 500}},
      {1.5f, {0, 100, 15, 250, 30, 400}},
      {0.0f, {0, 100, 10, 200, 20, 300, 30, 400, 40, 500}},  // no pitch: as recorded
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PitchShift::Resample(stereo, 5, 2, c.pitch), c.out) << c.pitch;
  }
}

TEST(PitchShift, NoFramesGiveNoSamples) {
  EXPECT_TRUE(PitchShift::Resample(nullptr, 0, 2, 1.3f).empty());
}
