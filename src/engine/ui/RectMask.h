#pragma once
#include "engine/Component.h"

// Clips everything below its object to its rect (a scroll view's viewport);
// taps outside the rect do not reach what is clipped away.
class RectMask : public Component {};
