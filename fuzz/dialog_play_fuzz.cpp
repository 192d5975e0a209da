// A dialog played in the game: the input is a dialog file, optionally
// followed by a NUL and bytes that steer the player (how the dialog is
// started, the language, gems, and each frame's tap, choice or key). The
// scene is the novel's dialog part as the game composes it, headless, with
// the shipped roster; it plays until the dialog closes or time runs out.
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "dialogs/CharacterManeger.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogAutomation.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogTablo.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/ui/FakeRenderer.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "state/SS.h"
#include "state/Vrbl.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 900;  // fifteen seconds of play: dozens of phrases
const char* const kName = "fuzz";

const std::vector<CharactersList>& Roster() {
  static const std::vector<CharactersList> roster =
      CharacterManeger::LoadRoster(fuzz::Assets() / "data" / "characters.json");
  return roster;
}

void ResetRecords(fuzz::Actions& actions) {
  DialogAutomation::ResetProcessState();
  SS::sv = std::make_shared<SS::Save>();
  SS::sv->Lang = static_cast<lng>(actions.Next(1) % 3);
  SS::sv->Gem = static_cast<int>(actions.Next(5) % 3);
  Vrbl::Vrbls = Vrbl::DefaultList();
  Vrbl::VrblsDic.reset();
  Vrbl::UpdateVrbls();
  Input::Reset();
}

void Start(fuzz::Actions& actions, int& callbacks) {
  auto count = [&callbacks] { ++callbacks; };
  switch (actions.Next(0) % 5) {
    case 0: Dialog::Build(kName); break;
    case 1: Dialog::BuildWithDic(kName, count); break;
    case 2: Dialog::BuildYesNo(kName, count, count); break;
    case 3: Dialog::Build_5(kName, count, count, count, count, count); break;
    default:  // a second start of an open dialog is refused
      Dialog::Build(kName);
      Dialog::Build(kName);
      break;
  }
}

// What the player does in one frame. Notifications are few: each one is a
// box of its own, and hundreds of them only measure the layout.
void Act(Scene& scene, UiSystem& ui, unsigned byte, int& notices) {
  switch (byte % 8) {
    case 0: break;  // watch
    case 1:
    case 2: DialogAutomation::Advance(&scene); break;
    case 3: DialogAutomation::Choose(static_cast<int>(byte >> 3) % 4 + 1, &scene); break;
    case 4: {  // a tap somewhere on the window
      const glm::vec2 at{static_cast<float>((byte >> 3) * 41 % 1280), static_cast<float>((byte >> 3) * 23 % 720)};
      ui.Handle(scene, InputEvent::Pointer(InputEvent::Type::PointerDown, at));
      ui.Handle(scene, InputEvent::Pointer(InputEvent::Type::PointerUp, at));
      break;
    }
    case 5: {
      static const char* const keys[] = {"space", "enter", "escape", "down", "pagedown", "up", "a", ""};
      ui.Handle(scene, InputEvent::Key(InputEvent::Type::KeyDown, keys[(byte >> 3) % 8]));
      break;
    }
    case 6: if (Ref<Button> next = DialogAutomation::NextControl(&scene)) next->Click(); break;
    default:
      if (notices < 3) {
        ++notices;
        Dialog::Notification("notice");
      }
      break;
  }
}

// Pictures are named by a plain name under assets/pictures; a name that
// climbs out of it, is absolute or holds a NUL (which cuts the file's
// ending) must never reach the renderer, whose real form opens the file.
void CheckPictureNames(const FakeRenderer& renderer) {
  for (const SpriteDraw& draw : renderer.sprites) {
    const std::string& name = draw.sprite;
    const bool climbs = name == ".." || name.starts_with("../") || name.ends_with("/..") ||
                        name.find("/../") != std::string::npos;
    if (climbs || name.starts_with('/') || name.find('\0') != std::string::npos) {
      fuzz::Broken("a picture outside the assets folder is drawn: \"" + name + "\"");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Debug::SetEcho(false);
  Roster();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [text, tail] = fuzz::SplitAtNul(data, size);
  auto loaded = DialogData::FromText(text, std::string(kName) + ".json");
  if (!loaded) return 0;
  Debug::ClearLines();
  fuzz::Actions actions(tail);
  ResetRecords(actions);
  int callbacks = 0;
  int notices = 0;
  {
    Scene scene{"Novella"};
    Scene::SetActive(&scene);
    FakeRenderer renderer;
    UiSystem ui{&renderer};
    ui.SetWindowSize({1280, 720});
    auto dialog = std::make_shared<DialogData>(std::move(*loaded.record));
    scene.Compose([&](Scene& s) {
      auto* manager = s.CreateObject("CharacterManeger")->AddComponent<CharacterManeger>();
      manager->Characters = Roster();
      manager->DialogData = {dialog};
      auto* hub = s.CreateObject("Dialog")->AddComponent<Dialog>();
      hub->_prefabTablo = DialogPrefabs::Tablo();
      hub->_charMng = manager;
    });
    Start(actions, callbacks);
    for (int frame = 0; frame < kMaxFrames; ++frame) {
      // Without steering bytes the player taps on every other frame.
      Act(scene, ui, actions.Next(frame % 2 ? 1 : 0), notices);
      scene.Step(kFrame);
      if (frame % 10 == 0) {
        ui.Draw(scene, Color{});
        CheckPictureNames(renderer);
      }
      if (DialogAutomation::Boxes(&scene).empty()) break;
    }
    DialogAutomation::Snapshot(&scene);
    scene.DestroyAll();
    Scene::SetActive(nullptr);
  }
  DialogAutomation::ResetProcessState();
  Screen::SetSize({1280, 720});
  Input::Reset();
  return 0;
}
