#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// A pile of coins sold for gems; the free pile is paid by the advert button.
class BuyGold : public Component {
 public:
  // --- configured by the shop template ---
  int _crntValue = 0;  // coins given
  int _crntPrice = 0;  // gems asked
  Ref<Label> _valueText, _priceText;
  Ref<Image> _gemIcon;
  Color _gray, _blue;  // price text colours
  std::string _gemBlue, _bttnGray, _bttnBlue;

  // The pack's button.
  void Buy();
  // Free coins after an advert.
  void Ads();

  bool affordable() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Evaluate();

  Ref<Image> _bttnImg;  // our own
  Ref<Button> _button;  // our own
  ScopedConnection<> _gemsChanged;
};
