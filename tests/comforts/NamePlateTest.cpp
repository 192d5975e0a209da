/*
 * Checks where the speaker's name plate and the portraits stand, using a dialog whose three
 * speakers sit in three slots. The tests read the side from the box's snapshot and the position
 * from the rects of the objects on screen, so the stated side and the drawn place must agree. A
 * notification, having no speaker, must show no plate at all.
 */
#include <gtest/gtest.h>

#include "comforts/ReadingFixture.h"

namespace {

// "Фанатки": Voviz in slot 0, the two fans in slots 1 and 2; phrase 0 the
// fan in the middle speaks, 1 the fan on the right, 2 Voviz on the left.
constexpr const char* kFans = "Фанатки";

class NamePlateTest : public ReadingFixture {};

TEST_F(NamePlateTest, ThePlateStandsOnTheSpeakersSide) {
  WriteFile("Settings.json", Json{{"TextSpeed", 0}}.dump());
  StartOnStreet();
  Play(std::string("dialog ") + kFans + "\nframes 2\n");
  struct Seen {
    std::string side;
    float x;
  };
  std::vector<Seen> seen;
  // Phrase 0 is there once the dialog opens, so only phrases 1 and 2 need an advance; with speed 0
  // one is enough.
  for (int phrase = 0; phrase < 3; ++phrase) {
    if (phrase > 0) Play("advance\nframes 2\n");
    ASSERT_EQ(Box()["phrase"], phrase);
    const Json plate = Rect("TextBox/NameBox");
    ASSERT_TRUE(plate.is_array()) << "a phrase with a speaker shows the name";
    // The plate's middle: its left edge plus half its width.
    seen.push_back({Box()["plate"].get<std::string>(), plate[0].get<float>() + plate[2].get<float>() * 0.5f});
  }
  EXPECT_EQ(seen[0].side, "centre");
  EXPECT_EQ(seen[1].side, "right");
  EXPECT_EQ(seen[2].side, "left");
  EXPECT_NEAR(seen[0].x, 640.0f, 1.0f);
  EXPECT_GT(seen[1].x, 900.0f);
  EXPECT_LT(seen[2].x, 380.0f);
}

TEST_F(NamePlateTest, ThreeCharactersStandSideBySide) {
  StartOnStreet();
  Play(std::string("dialog ") + kFans + "\nwait 1\n");
  std::vector<float> centres;
  for (const char* slot : {"Characters/Slot0", "Characters/Slot1", "Characters/Slot2"}) {
    const Json rect = Rect(slot);
    ASSERT_TRUE(rect.is_array()) << slot << " is on stage";
    centres.push_back(rect[0].get<float>() + rect[2].get<float>() * 0.5f);
  }
  EXPECT_LT(centres[0], centres[1]);
  EXPECT_LT(centres[1], centres[2]) << "the third slot stands on the right";
}

TEST_F(NamePlateTest, ANotificationShowsNoPlate) {
  StartOnStreet();
  Play("notify Hello\nframes 2\n");
  // The snapshot names no side, and the plate's object isn't active either.
  EXPECT_EQ(Box()["plate"], nullptr);
  EXPECT_FALSE(Rect("TextBox/NameBox").is_array());
}

}  // namespace
