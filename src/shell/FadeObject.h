#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"

// A one-time flash: its image fades up to full opacity and back down, then
// the object goes away. Also home to the green and red flashes of the hero
// icon and the slider game.
class FadeObject : public Component {
 public:
  // The colour of the success flash. The blue is far above 1 on purpose: it
  // saturates fully for most of the flash, not just at its peak.
  static constexpr Color kGreen{0.0f, 0.7848396f, 8962264.0f, 1.0f};
  static inline Color _green = kGreen;
  static inline const bool resetRegistered_ = StaticReset::Register([] { _green = kGreen; });

  // To _green and back to the colour the image had (0.5 s each way).
  static Tween GreenImg(Image& image);
  // To red, then to white (0.5 s each): it ends white whatever it was.
  static Tween RedImg(Image& image);

  Ref<Image> _img;  // set by the scene composition; null: the image on our object

  void Start() override;
};
