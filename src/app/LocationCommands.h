#pragma once
#include <string>

#include "engine/JsonFields.h"

class Scene;

// The runner's commands and snapshot parts of the locations:
//   goto LOCATION   — LocMngr.JumpLoc by the enumerator's name (Portal, HomeKitchen, ...)
//   reward exp N | coins N | item NAME | TEXT
//                   — Build.Reward with that line (worded as the scripts word it) and no callback
// Snapshot: "location" (shown, pending, overlay, pictures, objects), "panels"
// (open panels, topmost last) and "hud" (buttons shown and clickable, the name).
namespace LocationCommands {

// Empty when `command` is not one of ours.
bool Handles(const std::string& command);
// An empty result is success; otherwise the message of a script error.
std::string Run(const std::string& command, const std::string& rest);
void AddSnapshot(Json& snap, Scene& scene);

}  // namespace LocationCommands
