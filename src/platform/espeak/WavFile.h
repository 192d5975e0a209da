#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

// A 16-bit mono PCM WAV file: how a phrase the voice said can be listened
// to on a machine without a sound card.
class WavFile {
 public:
  static bool Write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate);
};
