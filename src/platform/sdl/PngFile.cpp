/*
 * Saves an SDL surface as an 8-bit RGBA PNG. Save converts the pixels, opens the file and builds a
 * table of row pointers, then WriteRows runs libpng over them. Everything that needs a destructor
 * stays in Save, because libpng's errors jump back into WriteRows without unwinding the stack.
 */
#include "platform/sdl/PngFile.h"

#include <SDL.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng requires that this handler does not return. The message is copied into the caller's
// string before the jump discards the frames in between.
void OnPngError(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp: nothing with a destructor may live in
// this frame between setjmp and the end.
bool WriteRows(std::FILE* out, int width, int height, png_bytep* rows, std::string& error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
  if (png == nullptr) {
    error = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 on the first pass; a later libpng error comes back here with a nonzero value
  // and shares the cleanup with a failed info struct.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (error.empty()) error = "out of memory";
    return false;
  }
  png_init_io(png, out);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool PngFile::Save(SDL_Surface* picture, const std::filesystem::path& file, std::string& error) {
  // Bytes R, G, B, A in memory order, as PNG stores them.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    error = SDL_GetError();
    return false;
  }
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
  if (!out) {
    error = "cannot open the file for writing";
    return false;
  }
  // The rows point into rgba's pixels, so rgba has to outlive the write.
  std::vector<png_bytep> rows(static_cast<size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y) rows[static_cast<size_t>(y)] = static_cast<png_bytep>(rgba->pixels) + y * rgba->pitch;
  if (!WriteRows(out.get(), rgba->w, rgba->h, rows.data(), error)) return false;
  // Buffered bytes may reach the disk only now, so a write error can still show up here. release()
  // keeps the deleter from closing the file a second time.
  if (std::fclose(out.release()) != 0) {
    error = "cannot finish writing the file";
    return false;
  }
  return true;
}
