#pragma once
#include <filesystem>

class Scene;

// The arcade scene's objects as the editor sets them up: the camera, the
// background picture under the 3D view, and the level records.
void ComposeArcade(Scene& scene, const std::filesystem::path& assetsDir);
