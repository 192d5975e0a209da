#pragma once
#include <functional>

// The parameterless callback of every completion hook: dialog closes, fight
// wins and losses, reward lines, tween ends. Unset means "nothing to do".
using DelegateVoid = std::function<void()>;
