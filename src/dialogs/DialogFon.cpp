#include "dialogs/DialogFon.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UiTweens.h"
#include "platform/AssetName.h"

namespace {
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

Image* DialogFon::Fon() const {
  if (Image* image = _fon.get()) return image;
  return gameObject().GetComponent<Image>();
}

void DialogFon::Show(const std::string& fon) {
  Image* image = Fon();
  // Compared with the picture asked for last, not only the one in the image:
  // the same picture twice during a change must not start a second change.
  if (!image || fon.empty() || fon == _target) return;
  // A name that would leave the pictures folder is bad data: the last
  // background stays, as if the phrase had kept it.
  if (const auto problem = AssetName::Problem(fon)) {
    Debug::LogError("background \"" + fon + "\" skipped: " + *problem);
    return;
  }
  _target = fon;
  // A change still running would put its own picture in after ours.
  _change.Kill();

  _change = Tweens::MakeSequence(image);
  if (image->sprite.empty()) {
    image->color = {0.0f, 0.0f, 0.0f, 0.0f};
    _change.Append(UiTweens::Fade(*image, 1.0f, DurationFade));
  } else {
    _change.Append(UiTweens::Color(*image, kBlack, DurationFade));
  }
  Ref<Image> alive = image;
  _change.AppendCallback([alive, fon] {
    if (alive) alive->sprite = fon;
  });
  _change.Append(UiTweens::Color(*image, kWhite, DurationFade));
}

void DialogFon::Hide() {
  Image* image = Fon();
  if (!image) return;
  // The box is fading out: a picture still on its way in stays dark.
  _change.Kill();
  if (image->sprite.empty()) return;
  UiTweens::Color(*image, kBlack, DurationFade);
}
