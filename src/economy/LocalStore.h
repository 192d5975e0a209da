#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/StaticReset.h"
#include "platform/StoreService.h"

// The desktop has no app store: this one asks the player to confirm a test
// purchase that moves no money, and reports it as a store would. It sits on
// a canvas above everything else, so its question is never hidden.
class LocalStore : public Component, public StoreService {
 public:
  static constexpr int kSortOrder = 300;

  // What the next confirmation does by itself (the runner's `store`
  // command); unset, it waits for a tap.
  static inline std::optional<bool> NextAnswer;
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    NextAnswer.reset();
    StoreService::SetActive(nullptr);
  });

  std::vector<std::string> _productIds;

  void BuyProductID(int index) override;
  const std::vector<std::string>& ProductIds() const override { return _productIds; }

  void Confirm();
  void Cancel();
  GameObject* confirmation() const { return _panel.get(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  Routine AnswerByScript(bool accept);
  void Dismiss();

  Ref<GameObject> _panel;
  std::string _pending;  // the product the open question is about
};
