#pragma once
#include "engine/Component.h"

// Marks the camera's collider: a shot that bounces back and reaches it
// loses the level.
class CameraBall : public Component {};
