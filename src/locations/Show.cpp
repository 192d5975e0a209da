#include "locations/Show.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "shell/FadeTime.h"

void Show::FadeImg(Image& image) {
  // Exactly 0 means "not there yet": anything else, even half faded, fades out.
  UiTweens::Fade(image, image.color.a == 0.0f ? 1.0f : 0.0f, kDurationFade);
}
