#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/Object.h"

// A weak, generation-checked handle to a scene object or component.
// It reads as null once the target has been destroyed, so "if it still
// exists" is simply `if (ref)`. Never keep a raw pointer across frames.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT(google-explicit-constructor): handles are taken from pointers everywhere
    if (target) {
      const Object* o = target;
      slot_ = o->slot();
      generation_ = o->generation();
    }
  }
  template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(ObjectRegistry::Lookup(slot_, generation_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // Two handles are equal when they were taken from the same object.
  bool operator==(const Ref& other) const { return slot_ == other.slot_ && generation_ == other.generation_; }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;  // 0 never names a live object
};
