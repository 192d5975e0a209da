#pragma once
#include "platform/Renderer.h"

// The frame the keyboard's and the gamepad's focus is shown with: a gold
// rim in the panels' own gold, with a soft dark halo so it reads on the
// light text box as well as on the dark panels.
class FocusFrame {
 public:
  static constexpr Color kRim{1.0f, 0.82f, 0.35f, 1.0f};
  static constexpr Color kHalo{0.0f, 0.0f, 0.0f, 0.45f};
  // Reference units: scaled with the window like everything else.
  static constexpr float kRimWidth = 4.0f;
  static constexpr float kGap = 4.0f;

  // Draws the frame just outside AROUND (window pixels).
  static void Draw(Renderer& renderer, const PixelRect& around, float pixelsPerUnit);

 private:
  static void Ring(Renderer& renderer, const PixelRect& outer, float width, Color color);
};
