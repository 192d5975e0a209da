#pragma once
#include <cstdint>
#include <string>

// Base of everything the scene owns (game objects and components).
// Each object takes a slot in a process-wide registry so that weak handles
// (Ref<T>) can tell whether it still exists without holding a pointer.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }

 private:
  std::uint32_t slot_;
  std::uint32_t generation_;
};

// The slot table behind Ref<T>. A slot's generation grows each time its
// object is deleted, so an old handle to a reused slot reads as null.
class ObjectRegistry {
 public:
  static Object* Lookup(std::uint32_t slot, std::uint32_t generation);
  static std::size_t LiveCount();

 private:
  friend class Object;
  static void Register(Object* object, std::uint32_t& slot, std::uint32_t& generation);
  static void Unregister(std::uint32_t slot);
};
