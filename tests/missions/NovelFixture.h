#pragma once
#include <functional>
#include <memory>
#include <string>

#include "dialogs/Dialog.h"
#include "dialogs/DialogAutomation.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "state/SS.h"
#include "support/GameFixture.h"

// The real novel scene in the middle of the story: the display is on and
// the hero icon shows. `edit` changes the save record before the game reads
// it, as a prepared save file would.
class NovelFixture : public GameFixture {
 protected:
  void StartStory(const std::function<void(Json&)>& edit = {}, const std::string& locale = "en_US.UTF-8") {
    Start(locale);
    ASSERT_EQ(Run("frames 1\n"), ScriptRunner::kOk) << err.str();
    Json save = ReadJson("Save.json");
    save["ActiveInterface"] = true;
    save["ActiveIconPlayer"] = true;
    save["CrntLoc"] = 4;  // Velgrad
    if (edit) edit(save);
    save["Player"] = save["Tarvik"];  // a first game plays Tarvik
    WriteFile("Save.json", save.dump());
    Start(locale);
    Frames(3);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) game->Step();
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.999f)); }

  // Author commands and expectations, as a script would write them.
  void Script(const std::string& text) { ASSERT_EQ(Run(text), ScriptRunner::kOk) << text << err.str(); }

  GameObject* Find(const std::string& name) const { return game->scene().Find(name); }

  // A tap as the player makes it, through the runner (the topmost control under the pointer).
  void Tap(const std::string& target) { Script("tap " + target + "\n"); }

  // A dialog the story will bring, here only for the test: one phrase that closes.
  static void AddDialog(const std::string& name) {
    auto data = std::make_shared<DialogData>();
    data->name = name;
    PhraseList phrase;
    phrase.TextRus = phrase.TextEng = phrase.TextPor = name;
    phrase.CloseDialog = true;
    data->Phrases = {phrase};
    Dialog::DictDialog[name] = {data, false};
  }

  // The name of the open dialog box's dialog, empty when none is open.
  static std::string OpenDialog() { return Dialog::DialogNotReplay; }
};
