#pragma once
#include "platform/Device.h"
#include "platform/Storage.h"

// The services of the running platform (window or headless), set up by
// main() before the first scene is built.
class Platform {
 public:
  static Storage& storage();
  static Device& device();
  static bool ready();
  static void Install(Storage* storage, Device* device);
};
