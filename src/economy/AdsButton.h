#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class BuyGold;

// The free-coins button among the coin packs: yellow while an advert may be
// watched, gray and counting the seconds of the cool-down otherwise.
class AdsButton : public Component {
 public:
  static constexpr int kCoolDown = 60;

  // --- configured by the shop template ---
  Ref<BuyGold> _buyGold;
  Ref<Label> _text;
  std::string _gray;
  Color _grayText;
  std::string _yellow;
  Color _redText;

  void Click();

  void Awake() override;
  void Update() override;

 private:
  void SetAvailable(bool available);

  Ref<Button> _button;  // our own
  Ref<Image> _image;    // our own
};
