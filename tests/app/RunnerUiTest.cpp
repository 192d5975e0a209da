/*
 * Drives buttons through the runner's tap, hold and key commands and checks the clicks that
 * arrive, the error text and the UI snapshot. Each test lays out its own buttons on a canvas that
 * SetUp adds to the scene of the freshly started game, so the game's own UI is on screen as well.
 * The handlers from AddButton count into one map keyed by object name, so buttons that share a
 * name share a count. The exit code of Run tells whether a target was found and the command ran,
 * while the map tells whether the button reacted.
 */
#include "support/GameFixture.h"

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Label.h"

namespace {

// Counts what reaches it; sits on a button.
class HeldWatcher : public Component {
 public:
  int heldFrames = 0;
  // Reads the pointer state shared by the whole game once per Update, so the result is a number of
  // frames, not of presses.
  void Update() override { heldFrames += Input::PointerHeld() ? 1 : 0; }
};

class RunnerUi : public GameFixture {
 protected:
  GameObject* canvas = nullptr;
  // Reading a name that was never clicked gives 0, because the map's operator[] inserts a zero.
  std::map<std::string, int> clicks;

  void SetUp() override {
    GameFixture::SetUp();
    // The scene belongs to the running game, so Start has to come before any object is created.
    Start();
    canvas = game->scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->rectTransform().Stretch();
  }

  Button* AddButton(const std::string& name, glm::vec2 pos, const std::string& text, GameObject* parent = nullptr) {
    GameObject* o = game->scene().CreateObject(name, parent ? parent : canvas);
    o->rectTransform().anchoredPosition = pos;
    o->rectTransform().sizeDelta = {200, 80};
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    // The name is copied into the handler: the parameter is a reference and may be gone when the
    // click comes.
    b->onClick->Add([this, name] { ++clicks[name]; });
    GameObject* t = game->scene().CreateObject("Text", o);
    t->rectTransform().Stretch();
    t->AddComponent<Label>()->text = text;
    return b;
  }
};

TEST_F(RunnerUi, TapByNameAndByPath) {
  GameObject* panel = game->scene().CreateObject("Panel", canvas);
  panel->rectTransform().Stretch();
  AddButton("Ok", {-300, 0}, "Ок");
  AddButton("Ok", {300, 0}, "Ок", panel);
  AddButton("Play", {0, 200}, "Play");
  ASSERT_EQ(Run("tap Play\ntap Canvas/Panel/Ok\ntap-text Play\n"), ScriptRunner::kOk) << err.str();
  // One click by object name and one by label text.
  EXPECT_EQ(clicks["Play"], 2);
  EXPECT_EQ(clicks["Ok"], 1);
  // A name used twice must be given as a path.
  EXPECT_EQ(Run("tap Ok\n"), ScriptRunner::kScriptError);
  EXPECT_NE(err.str().find("Canvas/Panel/Ok"), std::string::npos) << err.str();
}

// Two panels of one kind side by side (two shop rows, each with its own
// Close): same name, same path; "#N" tells them apart.
TEST_F(RunnerUi, TwinsAreToldApartByNumber) {
  AddButton("Close", {-300, 0}, "A");
  AddButton("Close", {300, 0}, "B");
  // Both buttons count under "Close" in clicks, so a second handler keyed by label shows which
  // twin was hit.
  std::map<std::string, int> byText;
  for (GameObject* o : canvas->children()) {
    o->GetComponent<Button>()->onClick->Add([o, &byText] { ++byText[o->GetComponentInChildren<Label>()->text]; });
  }
  EXPECT_EQ(Run("tap Close\n"), ScriptRunner::kScriptError);
  EXPECT_NE(err.str().find("Close#1 = Canvas/Close Close#2 = Canvas/Close"), std::string::npos) << err.str();
  ASSERT_EQ(Run("tap Close#2\ntap Canvas/Close#2\ntap Close#1\n"), ScriptRunner::kOk) << err.str();
  EXPECT_EQ(byText["A"], 1);
  EXPECT_EQ(byText["B"], 2);
  // Emptied so that the next search sees only the message of the "#3" tap.
  err.str("");
  EXPECT_EQ(Run("tap Close#3\n"), ScriptRunner::kScriptError);
  EXPECT_NE(err.str().find("(there is no #3)"), std::string::npos) << err.str();
  // An object whose own name has a '#' in it is found by that name.
  AddButton("Item#1", {0, 200}, "C");
  ASSERT_EQ(Run("tap Item#1\n"), ScriptRunner::kOk) << err.str();
  EXPECT_EQ(clicks["Item#1"], 1);
}

TEST_F(RunnerUi, UnknownTargetsListTheNearestNames) {
  AddButton("Play", {0, 0}, "Play");
  EXPECT_EQ(Run("tap Plya\n"), ScriptRunner::kScriptError);
  EXPECT_NE(err.str().find("nearest: Play"), std::string::npos) << err.str();
  err.str("");
  EXPECT_EQ(Run("tap-text Plya\n"), ScriptRunner::kScriptError);
  EXPECT_NE(err.str().find("buttons: Play"), std::string::npos) << err.str();
}

TEST_F(RunnerUi, ACoveredButtonDoesNotReact) {
  AddButton("Under", {0, 0}, "Under");
  // Created after the button under the same parent, so it lies on top, and its Image takes the
  // tap. The command still ends with kOk, since the target itself was found.
  GameObject* cover = game->scene().CreateObject("Cover", canvas);
  cover->rectTransform().Stretch();
  cover->AddComponent<Image>();
  ASSERT_EQ(Run("tap Under\n"), ScriptRunner::kOk) << err.str();
  EXPECT_EQ(clicks["Under"], 0);
}

TEST_F(RunnerUi, HoldKeepsThePointerDownForFrames) {
  Button* b = AddButton("Fire", {0, 0}, "Fire");
  auto* watcher = b->gameObject().AddComponent<HeldWatcher>();
  ASSERT_EQ(Run("hold Fire 0.5\n"), ScriptRunner::kOk) << err.str();
  // Half a second at 60 frames a second is 30 frames.
  EXPECT_EQ(watcher->heldFrames, 30);
  EXPECT_EQ(clicks["Fire"], 1) << "released over the same button: a click";
  EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(RunnerUi, KeysAndTheUiSnapshot) {
  // Drawn before the novel scene's own canvases, so its objects lead the list.
  canvas->GetComponent<Canvas>()->sortOrder = -1;
  Button* next = AddButton("Next", {0, 0}, "Далее");
  next->gameObject().AddComponent<KeyBinding>();
  next->interactable = false;
  // A 200 by 80 button centred in the 1280 by 720 window has its corner at 640 - 100 = 540 and 360
  // - 40 = 320. The key command succeeds even though the disabled button ignores it.
  ASSERT_EQ(Run("key space\nexpect ui.1.name \"Next\"\nexpect ui.1.interactable false\n"
                "expect ui.2.text \"Далее\"\nexpect ui.1.rect [540,320,200,80]\n"),
            ScriptRunner::kOk)
      << err.str();
  EXPECT_EQ(clicks["Next"], 0);
  next->interactable = true;
  ASSERT_EQ(Run("key enter\n"), ScriptRunner::kOk);
  EXPECT_EQ(clicks["Next"], 1);
}

TEST_F(RunnerUi, PortraitRequestsTurnTheHeadlessWindow) {
  game->device().RequestOrientation(ScreenOrientation::Portrait);
  // The request shows in the window size once a frame has been played.
  ASSERT_EQ(Run("frames 1\n"), ScriptRunner::kOk);
  EXPECT_EQ(game->ui().windowSize(), glm::ivec2(720, 1280));
}

}  // namespace
