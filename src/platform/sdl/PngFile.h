#pragma once
// Internal to src/platform/sdl (includes SDL).
#include <filesystem>
#include <string>

struct SDL_Surface;

// Writes screenshots as PNG files. They are test and preview pictures,
// written often and read by programs: the fastest zlib level and the Sub
// filter make them several times faster to write than SDL_image's default
// for files about a quarter larger.
class PngFile {
 public:
  // False, with the reason in `error`, when the file cannot be written.
  static bool Save(SDL_Surface* picture, const std::filesystem::path& file, std::string& error);
};
