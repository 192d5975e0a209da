#include "platform/headless/HeadlessDevice.h"
