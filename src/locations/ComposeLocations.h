#pragma once
#include <filesystem>

class GameObject;
class Interface;
class Scene;

// The locations' part of the novel scene as the editor sets it up. The
// scene composition calls these in order inside one build, with the
// economy's display parts between the HUD and its binding.
namespace ComposeLocations {

// The display's root (a canvas): child 0 "Hero" and child 1 "Buttons" take
// the hero icon and the inventory button of the economy.
GameObject& Hud(Scene& scene);
// Finds the economy's parts by name and wires the display to them.
Interface& BindHud(GameObject& hud);
// The panel canvas with its factory, the camera and the location manager
// with its 25 templates read from assets/data/locations.
void PanelsAndLocations(Scene& scene, const std::filesystem::path& assetsDir, GameObject& hud);

}  // namespace ComposeLocations
