#pragma once
#include <string>

#include "engine/JsonFields.h"

class Scene;

// The runner's author commands of missions, the economy and the hero. Each
// calls the game's own operation, so a script sees what a player would:
//   give-item NAME [COUNT]               Inventory.Add, COUNT times (1)
//   give-exp N                           LvlManager.GetExp
//   hp DELTA                             ClickerIconPlayer.GetHP
//   coins N | gems N                     Coins.MoveCoins | Coins.MoveGem
//   mission add|step|complete NAME [STEP]
//                                        MissionManager.Add | SetStep (NextStep without STEP) | Complite
//   hero Tarvik|Voviz                    MissionManager.GetPlayer
//   kepler N                             the arcade reaching Kepler level N and the trip back:
//                                        LvlKepler = N, UpdateMissions in the arcade scene, back in the novel
// Snapshot: "economy" (the open inventory's cells, reward panels' lines,
// level panels, the hero icon's bars).
namespace EconomyCommands {

bool Handles(const std::string& command);
// An empty result is success; otherwise the message of a script error.
std::string Run(const std::string& command, const std::string& rest);
void AddSnapshot(Json& snap, Scene& scene);

}  // namespace EconomyCommands
