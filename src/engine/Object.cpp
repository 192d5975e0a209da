/*
 * Gives each object a slot and generation on construction and takes the slot back on destruction.
 * Lookup turns such a pair into a pointer, or null once that object is gone.
 */
#include "engine/Object.h"

#include "engine/Assert.h"

#include <vector>

namespace {

struct Entry {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct Table {
  std::vector<Entry> entries;
  std::vector<std::uint32_t> freeSlots;
  std::size_t live = 0;
};

Table& table() {
  // Built on first use, so objects created during static initialization find it ready.
  static Table t;
  return t;
}

}  // namespace

Object::Object() { ObjectRegistry::Register(this, slot_, generation_); }

Object::~Object() { ObjectRegistry::Unregister(slot_); }

Object* ObjectRegistry::Lookup(std::uint32_t slot, std::uint32_t generation) {
  Table& t = table();
  if (slot >= t.entries.size()) return nullptr;
  const Entry& e = t.entries[slot];
  return e.generation == generation ? e.object : nullptr;
}

std::size_t ObjectRegistry::LiveCount() { return table().live; }

void ObjectRegistry::Register(Object* object, std::uint32_t& slot, std::uint32_t& generation) {
  Table& t = table();
  if (t.freeSlots.empty()) {
    slot = static_cast<std::uint32_t>(t.entries.size());
    t.entries.push_back({});
  } else {
    slot = t.freeSlots.back();
    t.freeSlots.pop_back();
  }
  t.entries[slot].object = object;
  generation = t.entries[slot].generation;
  ++t.live;
}

void ObjectRegistry::Unregister(std::uint32_t slot) {
  Table& t = table();
  VG_ASSERT(slot < t.entries.size() && t.entries[slot].object, "object unregistered twice");
  t.entries[slot].object = nullptr;
  // The slot keeps its raised generation when reused: slot 3 freed at generation 1 is handed out
  // again with 2, so a lookup of (3, 1) gives null.
  ++t.entries[slot].generation;
  t.freeSlots.push_back(slot);
  --t.live;
}
