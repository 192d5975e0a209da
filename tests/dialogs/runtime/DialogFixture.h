#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/CharacterManeger.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogAutomation.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogTablo.h"
#include "dialogs/MenuBuilder.h"
#include "dialogs/SpriteCharacter.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/StaticReset.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/FakeRenderer.h"
#include "locations/Interface.h"
#include "locations/LocMngr.h"
#include "locations/NameLocPanel.h"
#include "state/SS.h"
#include "state/Vrbl.h"

// Short ways to write dialog records in a test.
namespace rec {

inline PhraseList Say(const std::string& text, int next = 0) {
  PhraseList p;
  p.TextRus = text;
  p.TextEng = text + " (en)";
  p.TextPor = text + " (pt)";
  p.JumpNextIndex = next;
  return p;
}

inline PhraseList Last(const std::string& text, bool complete = false) {
  PhraseList p = Say(text);
  p.CloseDialog = true;
  p.CompliteDialog = complete;
  return p;
}

inline PhraseList Skip(int next) {
  PhraseList p;
  p.SkipPhrase = true;
  p.JumpNextIndex = next;
  return p;
}

inline PhraseList WithEdit(PhraseList p, Value variable, const std::string& value) {
  if (!p.VrblEdit) p.VrblEdit.emplace();
  p.VrblEdit->push_back({value, variable});
  return p;
}

inline PhraseList WithMenu(PhraseList p, const std::vector<std::pair<std::string, int>>& choices) {
  p.Menu.emplace();
  for (const auto& [text, jump] : choices) p.Menu->push_back({text, text + " (en)", text + " (pt)", jump});
  return p;
}

inline std::shared_ptr<DialogData> Make(const std::string& name, std::vector<PhraseList> phrases,
                                        std::vector<Character> characters = {}) {
  auto d = std::make_shared<DialogData>();
  d->name = name;
  d->Characters = std::move(characters);
  d->Phrases = std::move(phrases);
  return d;
}

// One phrase that closes; with a value, it also sets YesNo to it at the close.
inline std::shared_ptr<DialogData> Answer(const std::string& name, const std::string& yesNo = "") {
  PhraseList p = Last("Ответ");
  if (!yesNo.empty()) p = WithEdit(p, Value::YesNo, yesNo);
  return Make(name, {p});
}

}  // namespace rec

// A novel scene with the dialog hub and its real box template, a fake
// renderer and the input routing, at 1280x720 (one reference unit is one
// pixel). Every process-wide record starts as in a new process.
class DialogFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  Scene scene{"Novella"};
  FakeRenderer renderer;
  UiSystem ui{&renderer};
  Dialog* hub = nullptr;
  CharacterManeger* manager = nullptr;
  std::vector<std::string> calls;  // what the hooks of other parts saw, in order

  void SetUp() override {
    Debug::SetEcho(false);
    Debug::ClearLines();
    Scene::SetActive(&scene);
    StaticReset::All();
    Vrbl::UpdateVrbls();
    LocMngr::JumpLoc = [this](Location loc) { calls.push_back("JumpLoc " + std::to_string(static_cast<int>(loc))); };
    Interface::AllHide = [this] { calls.push_back("AllHide"); };
    Interface::AllShow = [this] { calls.push_back("AllShow"); };
    NameLocPanel::Close = [this] { calls.push_back("NameLocPanel.Close"); };
    ui.SetWindowSize({1280, 720});
  }

  void TearDown() override {
    scene.DestroyAll();
    Scene::SetActive(nullptr);
    StaticReset::All();
    Debug::SetEcho(true);
  }

  static std::vector<CharactersList> Roster() {
    return {
        {Character::TarvikGood, "Тарвик", "Tarvik", "Tarvik", "char_tarvik"},
        {Character::Drobek, "Дробек", "Drobek", "Drobek", "char_drobek"},
        {Character::Voviz, "Вирус", "Voviz", "Voviz", "char_voviz"},
        {Character::Null, "???", "???", "???", std::nullopt},  // no portrait
    };
  }

  // The character manager and the hub, as the novel scene composes them.
  Dialog* Compose(std::vector<std::shared_ptr<DialogData>> dialogs, std::vector<CharactersList> roster = Roster()) {
    scene.Compose([&](Scene& s) {
      manager = s.CreateObject("CharacterManeger")->AddComponent<CharacterManeger>();
      manager->Characters = std::move(roster);
      manager->DialogData = std::move(dialogs);
      hub = s.CreateObject("Dialog")->AddComponent<Dialog>();
      hub->_prefabTablo = DialogPrefabs::Tablo();
      hub->_charMng = manager;
    });
    return hub;
  }

  // Lets simulated time pass, a fixed frame at a time.
  void Run(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) scene.Step(kFrame);
  }

  std::vector<DialogTablo*> Boxes() { return DialogAutomation::Boxes(&scene); }
  DialogTablo* Top() { return DialogAutomation::Topmost(&scene); }
  std::string Text(DialogTablo* box = nullptr) {
    box = box ? box : Top();
    return box && box->_text ? box->_text->text : "<no box>";
  }
  // One tap on the next control, as the player's tap would reach it.
  void Next() { ASSERT_TRUE(DialogAutomation::Advance(&scene)) << "nothing to press"; }
  // Twice: the first completes the typing, the second moves on.
  void Through() {
    Next();
    Next();
  }
  std::vector<std::string> ChoiceTexts() {
    std::vector<std::string> out;
    const Json boxes = DialogAutomation::Snapshot(&scene);
    if (boxes.empty()) return out;
    for (const Json& c : boxes.back()["choices"]) out.push_back(c.get<std::string>());
    return out;
  }

  // --- input through the user interface ---
  UiRect RectOf(const GameObject& o) {
    for (const UiSystem::Entry& e : ui.Layout(scene)) {
      if (e.object == &o) return e.rect;
    }
    ADD_FAILURE() << o.name << " was not laid out";
    return {};
  }
  void TapCentreOf(const GameObject& o) {
    const glm::vec2 at = ui.ToPixels(RectOf(o).center());
    ui.Handle(scene, InputEvent::Pointer(InputEvent::Type::PointerDown, at));
    ui.Handle(scene, InputEvent::Pointer(InputEvent::Type::PointerUp, at));
  }
  void Key(const std::string& key) { ui.Handle(scene, InputEvent::Key(InputEvent::Type::KeyDown, key)); }

  static int Count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
  }
  static bool Logged(Debug::Level level, const std::string& fragment) {
    for (const Debug::Line& line : Debug::Lines()) {
      if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
  }
  static int Errors() {
    int n = 0;
    for (const Debug::Line& line : Debug::Lines()) n += line.level == Debug::Level::Error;
    return n;
  }
};
