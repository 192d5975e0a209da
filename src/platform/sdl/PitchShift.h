#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A sound played faster and higher, as a record turned faster: the samples
// are read `pitch` times as fast, with straight lines between them.
class PitchShift {
 public:
  // `samples` holds interleaved 16-bit frames of `channels` each; the result
  // has about frames / pitch frames. A pitch of 0 or less, or no frames,
  // gives the samples as they are.
  static std::vector<std::int16_t> Resample(const std::int16_t* samples, std::size_t frames, int channels, float pitch);
};
