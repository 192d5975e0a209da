#pragma once
#include <functional>
#include <string>

#include "engine/JsonFields.h"

class Scene;

// The parts of the runner's snapshot that belong to the game's panels (the
// fight, the slider game, the shop, the music). Each registers from its own
// file in src/app, as the commands do:
//
//   static const RunnerSnapshots::Registration kFight{"fight", WriteFight};
//
// A writer sets snap[name] when it has something to say; a part that is
// absent means its panel is not open.
class RunnerSnapshots {
 public:
  using Writer = std::function<void(Json& snap, Scene& scene)>;

  struct Registration {
    Registration(std::string name, Writer write);
  };

  // Every registered part, in the order of their names.
  static void WriteAll(Json& snap, Scene& scene);
};
