#pragma once
#include <cstddef>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/Renderer.h"

// Whole output pixels, as the renderer draws and clips in.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  PixelBox Intersect(const PixelBox& o) const;
  PixelBox Union(const PixelBox& o) const;
  bool operator==(const PixelBox&) const = default;
};

// What one window frame drew, in order, each command with the clip it was
// drawn under and the pixels it can touch. Comparing a frame with the one
// before tells which pixels can differ, so the window redraws and shows only
// those: while a line of a dialog types, the text box, not the whole frame.
class DrawList {
 public:
  struct Fill {
    PixelRect rect;
    Color color;
    bool operator==(const Fill&) const = default;
  };
  struct Triangles {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };
  using Draw = std::variant<Fill, SpriteDraw, TextRun, Triangles>;
  struct Command {
    Draw draw;
    PixelBox clip;
    PixelBox bounds;  // within clip
  };

  void Clear(PixelBox frame, Color clear);
  void Add(Draw draw, PixelBox clip, PixelBox bounds);

  const std::vector<Command>& commands() const { return commands_; }
  PixelBox frame() const { return frame_; }
  Color clear() const { return clear_; }

  // Where this frame can differ from `before`: a few boxes, the whole frame
  // when the size or the clear colour changed, none when nothing did.
  std::vector<PixelBox> ChangedSince(const DrawList& before) const;

  static bool Same(const Command& a, const Command& b);

 private:
  PixelBox frame_;
  Color clear_;
  std::vector<Command> commands_;
};
