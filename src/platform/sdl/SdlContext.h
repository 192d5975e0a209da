#pragma once
#include <string>

// Holds the SDL pieces one part of the desktop platform needs, for as long as
// it lives. SDL_image and SDL_mixer have no reference count of their own
// (IMG_Quit and Mix_Quit shut everything down), so the counts live here: the
// first holder of a subsystem starts it, the last one stops it, and SDL as a
// whole is shut down when nothing is held any more. That makes it safe to
// build the renderer, the window and the audio in any order, and to build
// them again after all of them are gone (the tests do).
//
// Main thread only, like the rest of SDL's video and mixer calls.
class SdlContext {
 public:
  enum Subsystem : unsigned {
    Video = 1u << 0,   // window, events
    Audio = 1u << 1,   // SDL audio + SDL_mixer decoders
    Images = 1u << 2,  // SDL_image (PNG; SVG needs no start-up)
    Text = 1u << 3,    // SDL_ttf
  };

  // `audioDriver` names the SDL audio driver to start with ("dummy" for a
  // silent device); empty lets SDL choose. It only matters for the holder
  // that starts the audio subsystem.
  explicit SdlContext(unsigned subsystems, const std::string& audioDriver = {});
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  // False when a subsystem could not start; nothing is held then.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // Whether any holder keeps the subsystem running.
  static bool Running(Subsystem subsystem);

 private:
  void Release();

  unsigned held_ = 0;
  std::string error_;
};
