#pragma once
#include <string>
#include <vector>

#include "engine/Event.h"

// The platform's store, as much of it as the shop uses: a request to buy
// one of the configured consumable products, and one process-wide report of
// every purchase that went through. A result may arrive long after the
// request, when the shop that asked has already been closed.
class StoreService {
 public:
  virtual ~StoreService() = default;

  // Buys the product at `index` of ProductIds(); an index outside the list
  // buys nothing.
  virtual void BuyProductID(int index) = 0;
  // The consumable products' identifiers, as the shop data lists them.
  virtual const std::vector<std::string>& ProductIds() const = 0;

  // Raised once per completed purchase with the product's identifier.
  static Event<std::string>& PurchaseCompleted() {
    static Event<std::string> event;
    return event;
  }

  // The store of the running scene (null when there is none).
  static StoreService* Active() { return active_; }
  static void SetActive(StoreService* store) { active_ = store; }

 private:
  static inline StoreService* active_ = nullptr;
};
