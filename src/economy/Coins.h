#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"
#include "engine/ui/Label.h"

// The two currencies: the active hero's coins and the player's gems. Every
// Coins component publishes the operations; one with a label is also the
// coin counter beside the open inventory, whose tap leads to the shop.
class Coins : public Component {
 public:
  using AddDel = std::function<void(int amount)>;

  Ref<Label> _coins;  // the counter's text (the counter template only)
  glm::vec2 _startPosition{0.0f, 0.0f};

  // Negative amounts spend; neither clamps: sellers check the balance.
  static inline AddDel MoveCoins;
  static inline AddDel MoveGem;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    MoveCoins = nullptr;
    MoveGem = nullptr;
  });

  void ClickCoins();
  // Slides the counter away.
  void Close();

  void Awake() override;
};
