#pragma once

// The two playable heroes.
enum class Player {
  Tarvik = 0,
  Voviz = 1,
};
