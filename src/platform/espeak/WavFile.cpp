/*
 * Writes a 44-byte header and then the samples, building each number from its low byte up, so the
 * file is little-endian whatever the machine's own byte order.
 */
#include "platform/espeak/WavFile.h"

#include <fstream>

namespace {

void Put32(std::ofstream& out, std::uint32_t v) {
  const char bytes[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                         static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
  out.write(bytes, 4);
}

void Put16(std::ofstream& out, std::uint16_t v) {
  const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
  out.write(bytes, 2);
}

}  // namespace

bool WavFile::Write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  // Two bytes per sample. The RIFF size below adds the 36 header bytes that follow it: 1000
  // samples give 2000 here, 2036 there and a file of 2044 bytes.
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  Put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(sampleRate));
  Put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, bytes);
  for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
  return static_cast<bool>(out);
}
