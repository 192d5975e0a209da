#pragma once

// Which scene the game is to run in; the loading screen owns the switch.
enum class CrntScene {
  Novella = 0,   // the novel scene, landscape
  FireBall = 1,  // the arcade scene "FireBalls", portrait
};
