#pragma once
#include <filesystem>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "missions/MissionManager.h"
#include "state/SS.h"
#include "support/GameFixture.h"

// A game started from a prepared record and played by runner lines: the
// story scripts of the opening and the ending are checked through what a
// player does (go to the place, tap, play the dialog).
class StoryFixture : public GameFixture {
 public:
  // `save` is the Save.json the game starts from ("" for a new game);
  // `kepler` the arcade's LvlKepler.
  void Begin(const std::string& save, int kepler = 1) {
    // A table of cases plays each from a new process start and a data
    // folder emptied of the last case's files.
    game.reset();
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(entry);
    if (!save.empty()) WriteFile("Save.json", save);
    WriteFile("SaveT.json", "{\"LvlKepler\": " + std::to_string(kepler) + "}");
    Start();
    // The managers start on the first frames.
    for (int i = 0; i < 2; ++i) game->Step();
  }
  // Runs `script`; a failed expect fails the test with the runner's message.
  void Play(const std::string& script, const std::string& what = "") {
    err.str("");
    EXPECT_EQ(Run(script), ScriptRunner::kOk) << what << "\n" << err.str();
  }
  Scene& scene() { return game->scene(); }
  template <typename T>
  T* Find() {
    return scene().FindObjectOfType<T>();
  }
  GameObject* Object(const std::string& name) {
    for (GameObject* root : scene().roots()) {
      if (root->name == name) return root;
      if (GameObject* found = root->FindChild(name)) return found;
    }
    return nullptr;
  }
  bool AtStep(Mission mission, int step) { return MissionManager::CrntStep && MissionManager::CrntStep(mission, step); }
  bool Completed(Mission mission) { return MissionManager::IsComplite && MissionManager::IsComplite(mission); }
  bool Added(Mission mission) { return MissionManager::Cointains && MissionManager::Cointains(mission); }
  ClickerIconPlayer::Specifications& Hero() { return *SS::sv->Player; }

  // Taps through a dialog up to its question (taps on a waiting question do nothing).
  static std::string ToTheChoice() {
    std::string lines;
    for (int i = 0; i < 30; ++i) lines += "advance\n";
    return lines;
  }

  // The record's list of seen dialogs, as the save writes it.
  static std::string Seen(std::initializer_list<const char*> dialogs) {
    std::string out = "\"Dialogs\": [";
    bool first = true;
    for (const char* d : dialogs) {
      out += std::string(first ? "" : ", ") + "{\"Name\": \"" + d + "\", \"Remove\": true}";
      first = false;
    }
    return out + "]";
  }
};
