#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Renderer.h"

// The triangle fan that covers the filled part of a radial fill over `rect`
// (window pixels, y down), centred on the rect. Origin 0 bottom, 1 right,
// 2 top, 3 left; clockwise as the player sees it. The fill turns in the
// rect's own proportions, so a quarter always ends at a corner, however
// wide the rect is. Vertex uvs are 0..1 across the rect, for a picture.
// Plain images and pictures both fill with this one fan, so a ring turns
// the same way whether or not it has a sprite.
inline void RadialFan(const PixelRect& rect, int origin, float amount, bool clockwise, Color color,
                      std::vector<Vertex>& vertices, std::vector<int>& indices) {
  constexpr float kPi = std::numbers::pi_v<float>;
  // Screen angles grow clockwise (y points down): 0 right, pi/2 bottom.
  constexpr std::array<float, 4> kStart = {kPi / 2, 0.0f, -kPi / 2, kPi};  // bottom, right, top, left
  const float start = kStart[static_cast<size_t>(std::clamp(origin, 0, 3))];
  const float direction = clockwise ? 1.0f : -1.0f;
  const float sweep = std::clamp(amount, 0.0f, 1.0f) * 2.0f * kPi;
  if (!(sweep > 0.0f)) return;

  // Where a ray from the centre leaves the square [-1, 1]^2.
  auto squareEdge = [](float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    return d / std::max(std::abs(d.x), std::abs(d.y));
  };
  auto corner = [&](glm::vec2 p) {
    const glm::vec2 uv = (p + 1.0f) * 0.5f;
    return Vertex{{rect.x + uv.x * rect.w, rect.y + uv.y * rect.h}, color, uv};
  };
  // The outline of the filled part: the start ray, the corners passed, the end ray.
  const int base = static_cast<int>(vertices.size());
  vertices.push_back(corner({0.0f, 0.0f}));
  vertices.push_back(corner(squareEdge(start)));
  for (int i = 0; i < 8; ++i) {
    // Corners lie at odd multiples of pi/4 from the start's axis.
    const float along = kPi / 4 + static_cast<float>(i) * kPi / 2;
    if (along >= sweep) break;
    vertices.push_back(corner(squareEdge(start + direction * along)));
  }
  vertices.push_back(corner(squareEdge(start + direction * sweep)));
  for (int i = base + 2; i < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {base, i - 1, i});
}
