#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "shell/FadeTime.h"

// The full-screen background of a dialog box. A new picture is never cut
// in: the old one darkens to black, the picture changes, and it brightens
// again (the first one rises from nothing to black first).
class DialogFon : public Component {
 public:
  // Every background step and the box's close fade; the standard fade of
  // the whole game.
  static constexpr float DurationFade = kDurationFade;

  Ref<Image> _fon;  // set by the box template; starts without a picture

  void Show(const std::string& fon);
  void Hide();

  // The picture the background is showing or changing to.
  const std::string& target() const { return _target; }

 private:
  Image* Fon() const;

  std::string _target;
  Sequence _change;
};
