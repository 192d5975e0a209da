#pragma once
#include <filesystem>

#include "engine/Scene.h"

// The two scenes as they are set up in the editor. The save components come
// first: they must load the records before any other component reads them.
namespace Scenes {

inline constexpr const char* kNovella = "Novella";
inline constexpr const char* kFireBalls = "FireBalls";

// Where the compositions read their data and pictures (set before loading).
void SetAssetsDir(const std::filesystem::path& dir);
const std::filesystem::path& AssetsDir();

void ComposeNovella(Scene& scene);
void ComposeFireBalls(Scene& scene);
// Registers both with the scene manager.
void RegisterAll();

}  // namespace Scenes
