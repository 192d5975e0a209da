#include <gtest/gtest.h>

#include <vector>

#include "app/WindowLoop.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/FakeAudioDevice.h"
#include "engine/ui/FakeRenderer.h"
#include "platform/Window.h"
#include "shell/PlayerSettings.h"
#include "support/GameFixture.h"

namespace {

// A window that hands out the given key presses one frame at a time, then
// closes, and notes every fullscreen switch asked of it.
class RecordingWindow : public Window {
 public:
  std::vector<std::string> keys;
  std::vector<bool> switches;
  double now = 0.0;
  std::size_t polls = 0;

  std::vector<InputEvent> PollEvents() override {
    now += 0.02;
    const std::size_t frame = polls++;
    if (frame < keys.size()) return {InputEvent::Key(InputEvent::Type::KeyDown, keys[frame])};
    if (frame > keys.size() + 2) return {InputEvent::Key(InputEvent::Type::Quit, "")};
    return {};
  }
  void WaitForEvent(double seconds) override { now += std::min(seconds, 0.02); }
  glm::ivec2 size() const override { return {1280, 720}; }
  void SetFullscreen(bool on) override { switches.push_back(on); }
  bool fullscreen() const override { return !switches.empty() && switches.back(); }
  void SetPortrait(bool) override {}
};

class SettingsWindowTest : public GameFixture {
 protected:
  RecordingWindow window;
  FakeRenderer renderer;
  FakeAudioDevice audio;

  void SetUp() override {
    GameFixture::SetUp();
    AudioSource::SetDevice(&audio);
  }
  void TearDown() override {
    GameFixture::TearDown();
    AudioSource::SetDevice(nullptr);
  }
  void RunWindow() { WindowLoop(*game, window, renderer, [this] { return window.now; }).Run(); }
};

TEST_F(SettingsWindowTest, TheWindowOpensAsTheSettingsSay) {
  WriteFile(PlayerSettings::kFileName, R"({"Fullscreen": true})");
  Start();
  RunWindow();
  EXPECT_EQ(window.switches, std::vector<bool>{true});
}

TEST_F(SettingsWindowTest, AWindowedPlayerIsNotSwitched) {
  Start();
  RunWindow();
  EXPECT_TRUE(window.switches.empty());
}

TEST_F(SettingsWindowTest, F11SwitchesAndIsKeptForTheNextStart) {
  Start();
  window.keys = {"f11"};
  RunWindow();
  EXPECT_EQ(window.switches, std::vector<bool>{true});
  EXPECT_EQ(ReadJson(PlayerSettings::kFileName)["Fullscreen"], true);
}

TEST_F(SettingsWindowTest, TheSettingsPanelSwitchesTheOpenWindow) {
  Start();
  PlayerSettings::Current().fullscreen = true;  // what the panel's display row does
  RunWindow();
  EXPECT_EQ(window.switches, std::vector<bool>{true});
}

}  // namespace
