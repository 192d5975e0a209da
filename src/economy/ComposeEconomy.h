#pragma once
#include <filesystem>

class GameObject;
class Scene;

// Adds the economy's parts to the novel scene, under the display `hud`
// (its child 0 "Hero" and child 1 "Buttons"): the hero icon with the
// experience bar, the inventory button with its canvas, the currencies and
// the mission manager with its records (data/missions.json, data/items.json).
// Call it while composing, after the display exists and before it binds its
// buttons.
void ComposeEconomy(Scene& scene, GameObject& hud, const std::filesystem::path& assetsDir);
