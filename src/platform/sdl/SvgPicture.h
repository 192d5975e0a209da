#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

// An SVG document as the sprite loader sees it: the size its root element
// declares, and a copy of it that SDL_image draws at any pixel size.
//
// SDL_image sizes an SVG by fitting it into the box it is asked for, keeping
// the aspect ratio (100x50 asked at 600x90 comes out 180x90). Our widgets
// stretch pictures to their rect, so instead of scaling a raster afterwards
// (blurry on one axis) the root is rewritten to be exactly the wanted size
// with preserveAspectRatio="none"; the reader then stretches the vector
// shapes themselves and the result is sharp on both axes.
class SvgPicture {
 public:
  explicit SvgPicture(std::string text);

  // Whether the text has an <svg> root element at all.
  bool valid() const { return rootEnd_ != 0; }
  // The root's width and height in pixels; the viewBox fills in what they
  // leave out (percentages count as left out). Empty when neither says.
  std::optional<glm::vec2> NaturalSize() const { return size_; }
  // The document with a root that draws it at exactly width x height,
  // each axis stretched on its own; empty when the natural size is unknown.
  std::optional<std::string> StretchedTo(int width, int height) const;

  const std::string& text() const { return text_; }

 private:
  struct Span {
    size_t begin = 0, end = 0;
  };
  void ParseRoot();
  void ReadSize(std::string_view width, std::string_view height, std::string_view viewBox);

  std::string text_;
  size_t rootNameEnd_ = 0;  // just after "<svg"
  size_t rootEnd_ = 0;      // the root tag's closing '>' (0: no root)
  std::vector<Span> replaced_;  // attribute spans the stretched copy drops
  std::optional<glm::vec2> size_;
  std::optional<glm::vec4> viewBox_;  // min x, min y, width, height
};
