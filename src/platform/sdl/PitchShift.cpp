/*
 * Linear resampling of interleaved 16-bit audio: output frame f is read at input position f *
 * pitch, mixing the two frames around it channel by channel.
 */
#include "platform/sdl/PitchShift.h"

#include <cmath>

std::vector<std::int16_t> PitchShift::Resample(const std::int16_t* samples, std::size_t frames, int channels,
                                               float pitch) {
  const std::size_t width = channels > 0 ? static_cast<std::size_t>(channels) : 1;
  // Written as a negated comparison so that a NaN pitch also returns the plain copy.
  if (!(pitch > 0.0f) || frames == 0) return {samples, samples + frames * width};
  // Counts the positions that stay within the last frame: 5 frames at pitch 2 give floor(4 / 2) +
  // 1 = 3, read at 0, 2 and 4.
  const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames - 1) / pitch)) + 1;
  std::vector<std::int16_t> out(outFrames * width);
  for (std::size_t f = 0; f < outFrames; ++f) {
    const double at = static_cast<double>(f) * pitch;
    const auto left = static_cast<std::size_t>(at);
    const std::size_t right = left + 1 < frames ? left + 1 : left;
    const double t = at - static_cast<double>(left);
    for (std::size_t c = 0; c < width; ++c) {
      const double a = samples[left * width + c];
      const double b = samples[right * width + c];
      out[f * width + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * t));
    }
  }
  return out;
}
