#pragma once
#include <filesystem>

class Scene;

// Adds the dialogs to the novel scene: the character manager, with the
// roster (data/characters.json) and every dialog (data/dialogs/*.json, named
// by file stem), and the dialog hub with the dialog box template. Call it
// after the save components: the hub reads the save record when it is
// created.
void ComposeDialogs(Scene& scene, const std::filesystem::path& assetsDir);
