#pragma once
#include "engine/Component.h"

// Marks the colliders of an obstacle ring's shape: a shot touching one
// bounces back towards the camera.
class Obstacle : public Component {};
