#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

// The end-of-game marker. It has no place of its own: the laboratory, where
// the finale leaves the player, carries it. It only tells the log that the
// game has been played to its end.
class Finish : public Component {
 public:
  static constexpr const char* kEndLine = "ИГРЕ КОНЕЦ";

  void Start() override;
  void OnDestroy() override;

 private:
  void Jump();

  Event<>::Token jumpToken_ = 0;
};
