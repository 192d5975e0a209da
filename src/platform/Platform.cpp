/*
 * Holds the installed services as plain pointers without owning them, so the caller of Install
 * must keep both objects alive for as long as the game uses them.
 */
#include "platform/Platform.h"

#include <cassert>

namespace {
Storage* gStorage = nullptr;
Device* gDevice = nullptr;
}  // namespace

Storage& Platform::storage() {
  assert(gStorage && "Platform::Install must run before the game touches storage");
  return *gStorage;
}

Device& Platform::device() {
  assert(gDevice && "Platform::Install must run before the game asks the device");
  return *gDevice;
}

bool Platform::ready() { return gStorage && gDevice; }

void Platform::Install(Storage* storage, Device* device) {
  gStorage = storage;
  gDevice = device;
}
