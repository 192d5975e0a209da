#include "dialogs/ComposeDialogs.h"

#include "dialogs/CharacterManeger.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogPrefabs.h"
#include "engine/Scene.h"
#include "fights/EnemyRecord.h"

void ComposeDialogs(Scene& scene, const std::filesystem::path& assetsDir) {
  const std::filesystem::path data = assetsDir / "data";
  // As one build: the hub must not be created before the manager holds its
  // data, whether or not the caller is composing the scene already.
  scene.Compose([&](Scene& s) {
    auto* manager = s.CreateObject("CharacterManeger")->AddComponent<CharacterManeger>();
    manager->Characters = CharacterManeger::LoadRoster(data / "characters.json");
    manager->DialogData = CharacterManeger::LoadDialogs(data / "dialogs");
    manager->Enemies = EnemyRecord::Load(data / "enemies.json");

    auto* hub = s.CreateObject("Dialog")->AddComponent<Dialog>();
    hub->_prefabTablo = DialogPrefabs::Tablo();
    hub->_charMng = manager;
  });
}
