/*
 * Checks that player settings written by Save come back through Load, and that a missing or faulty
 * file still leaves usable values. Each test works on the single object behind
 * PlayerSettings::Current(), so the fixture resets it first. The fixture also installs a file
 * storage over a temporary directory, where Put can place a hand-written settings file for Load to
 * find.
 */
#include "shell/PlayerSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Debug.h"
#include "platform/FileStorage.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessDevice.h"
#include "support/TempDir.h"

namespace {

class PlayerSettingsTest : public ::testing::Test {
 protected:
  TempDir dir;
  FileStorage storage{dir.path()};
  HeadlessDevice device{"en_US.UTF-8"};

  void SetUp() override {
    Platform::Install(&storage, &device);
    Debug::SetEcho(false);
    PlayerSettings::Current() = PlayerSettings{};
  }
  void TearDown() override {
    // The platform was given plain pointers to storage and device, which die with the fixture
    // right after this.
    Platform::Install(nullptr, nullptr);
    Debug::SetEcho(true);
  }
  void Put(const std::string& text) const { std::ofstream(dir / PlayerSettings::kFileName) << text; }
};

TEST_F(PlayerSettingsTest, WhatIsSavedIsReadBackByTheNextStart) {
  PlayerSettings& s = PlayerSettings::Current();
  s.textSpeed = 0.0f;
  s.autoDelay = 3.5f;
  s.skipUnseen = true;
  s.fullscreen = true;
  s.textSize = PlayerSettings::TextSize::Large;
  s.selfVoicing = true;
  ASSERT_TRUE(PlayerSettings::Save());
  // With the old values still in memory, the checks below would pass even if Load read nothing.
  PlayerSettings::Current() = PlayerSettings{};

  PlayerSettings::Load();
  const PlayerSettings& r = PlayerSettings::Current();
  EXPECT_EQ(r.textSpeed, 0.0f);
  EXPECT_EQ(r.autoDelay, 3.5f);
  EXPECT_TRUE(r.skipUnseen);
  EXPECT_TRUE(r.fullscreen);
  EXPECT_EQ(r.textSize, PlayerSettings::TextSize::Large);
  EXPECT_TRUE(r.selfVoicing);
}

TEST_F(PlayerSettingsTest, BadFilesKeepTheDefaultsOfWhatCannotBeRead) {
  struct Case {
    const char* text;
    float speed;
    float delay;
    PlayerSettings::TextSize size;
    bool voicing;
  };
  const PlayerSettings d;
  // A wrong type costs only its own field: "fast" gives the default speed, while SelfVoicing
  // beside it is read. A number out of range is clamped: 9999 to kFastest, -4 to 0, 7 to Large.
  const Case cases[] = {
      {"not json at all", d.textSpeed, d.autoDelay, d.textSize, d.selfVoicing},
      {"[1, 2]", d.textSpeed, d.autoDelay, d.textSize, d.selfVoicing},
      {R"({"TextSpeed": "fast", "SelfVoicing": true})", d.textSpeed, d.autoDelay, d.textSize, true},
      {R"({"TextSpeed": 9999, "AutoDelay": -4, "TextSize": 7})", PlayerSettings::kFastest, 0.0f,
       PlayerSettings::TextSize::Large, d.selfVoicing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Put(c.text);
    PlayerSettings::Current().selfVoicing = !c.voicing;  // Load must not keep what was there
    PlayerSettings::Load();
    const PlayerSettings& r = PlayerSettings::Current();
    EXPECT_EQ(r.textSpeed, c.speed);
    EXPECT_EQ(r.autoDelay, c.delay);
    EXPECT_EQ(r.textSize, c.size);
    EXPECT_EQ(r.selfVoicing, c.voicing);
  }
}

TEST_F(PlayerSettingsTest, AFirstStartHasTheStorysTypingSpeed) {
  // No settings file exists here, so Load has to replace this value by the default.
  PlayerSettings::Current().textSpeed = 1.0f;
  PlayerSettings::Load();
  EXPECT_EQ(PlayerSettings::Current().textSpeed, PlayerSettings::kStoryTypingSpeed);
}

}  // namespace
