#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "dialogs/Character.h"
#include "dialogs/CharactersList.h"
#include "dialogs/DialogData.h"
#include "engine/Component.h"
#include "engine/StaticReset.h"
#include "fights/Clicker.h"

// Who can appear in dialogs (names and portraits), every dialog of the game
// and the clicker opponents, as configured for the novel scene. When it is
// created it fills the process-wide look-ups the dialog box and the fight
// read.
class CharacterManeger : public Component {
 public:
  using CharactersList = ::CharactersList;

  // Configured by the scene composition.
  std::vector<CharactersList> Characters;
  // Every dialog asset; the hub builds its catalogue from this list. Shared,
  // so a box keeps playing its record whatever happens to the list.
  std::vector<std::shared_ptr<::DialogData>> DialogData;
  std::vector<Clicker::Enemy> Enemies;

  static inline std::map<Character, CharactersList> CharDict;
  static inline const bool resetRegistered_ = StaticReset::Register([] { CharDict.clear(); });

  // Fills Clicker::DictEnemy from Enemies.
  void GenerateEnemy();

  void Awake() override;

  // Reading the configured data from the assets: the roster file and every
  // *.json of a folder (file stem = dialog name), in name order. Files that
  // cannot be read are logged and left out.
  static std::vector<CharactersList> LoadRoster(const std::filesystem::path& file);
  static std::vector<std::shared_ptr<::DialogData>> LoadDialogs(const std::filesystem::path& folder);

 private:
  void GenerateCharacters();
};
