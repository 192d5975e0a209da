/*
 * Changes the reading settings, through the panel or by writing Settings.json before a start, and
 * checks that they are kept, named in the right language and applied to the dialog box. The file
 * has to be in place before StartOnStreet, as the settings are taken up with the start. Text speed
 * is judged by how much of a phrase is shown after a given wait, and text size by the box's rect
 * and its largest font size.
 */
#include <gtest/gtest.h>

#include "comforts/ReadingFixture.h"
#include "comforts/SettingsPanel.h"
#include "dialogs/DialogTablo.h"
#include "engine/Scene.h"
#include "shell/PlayerSettings.h"

namespace {

constexpr const char* kJuice = "ДостатьСок";

class SettingsTest : public ReadingFixture {
 protected:
  Json Settings() const { return Snap()["settings"]; }
};

TEST_F(SettingsTest, ThePanelsStepsAreKeptForTheNextStart) {
  StartOnStreet();
  Play("comfort settings\nframes 2\n");
  ASSERT_EQ(Settings()["open"], true);
  // Speed: normal -> slow; delay 2 -> 3 -> 5; skip all text; fullscreen;
  // text size medium -> small (backwards); voice on.
  Play("tap BttnNextSpeed\ntap BttnNextAutoDelay\ntap BttnNextAutoDelay\ntap BttnNextSkip\ntap BttnNextDisplay\n"
       "tap BttnPrevTextSize\ntap BttnNextVoice\n");
  const Json chosen = Settings();
  EXPECT_EQ(chosen["textSpeed"], 20.0);
  EXPECT_EQ(chosen["autoDelay"], 5.0);
  EXPECT_EQ(chosen["skipUnseen"], true);
  EXPECT_EQ(chosen["fullscreen"], true);
  EXPECT_EQ(chosen["textSize"], "small");
  EXPECT_EQ(chosen["selfVoicing"], true);
  Play("tap BttnSettingsClose\nframes 2\n");
  EXPECT_EQ(Settings()["open"], false);

  game.reset();
  // The settings outlive the game object, so they are put back to their defaults here. What the
  // next start shows can then only come from the file.
  PlayerSettings::Current() = PlayerSettings{};
  StartOnStreet();
  Json again = Settings();
  // The first snapshot was taken with the panel open and this one with it closed. That difference
  // is not a setting, so it is evened out before the rest is compared.
  again["open"] = chosen["open"];
  EXPECT_EQ(again, chosen);
}

TEST_F(SettingsTest, EachRowShowsItsValueInTheCurrentLanguage) {
  WriteFile("Settings.json", Json{{"TextSpeed", 0}, {"TextSize", 2}}.dump());
  StartOnStreet("ru_RU.UTF-8");
  Play("comfort settings\nframes 2\n");
  // Describe gives the words for a row's present value; the loop below checks that the panel shows
  // the same ones.
  EXPECT_EQ(SettingsPanel::Describe(SettingsPanel::Row::Speed), "Мгновенно");
  EXPECT_EQ(SettingsPanel::Describe(SettingsPanel::Row::TextSize), "Крупный");
  bool shown = false;
  const Json snap = Snap();
    for (const Json& item : snap["ui"]) {
    if (std::string(item["path"]).ends_with("RowSpeed/Value")) shown = item["text"] == "Мгновенно";
  }
  EXPECT_TRUE(shown);
}

TEST_F(SettingsTest, InstantSpeedShowsThePhraseAtOnce) {
  WriteFile("Settings.json", Json{{"TextSpeed", 0}}.dump());
  StartOnStreet();
  Play(std::string("dialog ") + kJuice + "\n");
  EXPECT_EQ(Box()["text"], "Orlen, there you are! Listen, those fans...");
  Play("advance\n");
  EXPECT_EQ(Box()["phrase"], 1) << "one tap moves on: there is no typing to finish";
}

TEST_F(SettingsTest, SlowerSpeedTypesSlower) {
  // 43 letters: 1.29 s at the story's pace (40 a second), twice that at 20;
  // a letter's wait ends on a frame, so both come a little later.
  struct Case {
    float speed;
    double notYet, doneBy;
  };
  for (const Case& c : {Case{40.0f, 1.15, 1.9}, Case{20.0f, 2.4, 3.6}}) {
    SCOPED_TRACE(c.speed);
    WriteFile("Settings.json", Json{{"TextSpeed", c.speed}}.dump());
    StartOnStreet();
    Play(std::string("dialog ") + kJuice + "\nwait " + std::to_string(c.notYet) + "\n");
    // Checked from both sides: at notYet the phrase must still be incomplete, at doneBy it must be
    // whole.
    EXPECT_NE(Box()["text"], "Orlen, there you are! Listen, those fans...");
    // Waits only for what is left: 1.9 - 1.15 = 0.75 s in the first case, 3.6 - 2.4 = 1.2 s in the
    // second.
    Play("wait " + std::to_string(c.doneBy - c.notYet) + "\n");
    EXPECT_EQ(Box()["text"], "Orlen, there you are! Listen, those fans...");
  }
}

TEST_F(SettingsTest, ALargerTextSizeGrowsTheBox) {
  float heights[3] = {};
  float fonts[3] = {};
  // Sizes 0, 1 and 2 run from small to large. Each needs a new start to be read from the file.
  for (int size = 0; size < 3; ++size) {
    WriteFile("Settings.json", Json{{"TextSize", size}}.dump());
    StartOnStreet();
    Play(std::string("dialog ") + kJuice + "\nframes 2\n");
    const Json box = Rect("DialogTablo/TextBox");
    ASSERT_TRUE(box.is_array());
    // A rect is x, y, width, height, so index 3 is the height.
    heights[size] = box[3];
    fonts[size] = game->scene().FindObjectsOfType<DialogTablo>().front()->_text->fontSizeMax;
  }
  EXPECT_LT(heights[0], heights[1]);
  EXPECT_LT(heights[1], heights[2]);
  EXPECT_LT(fonts[0], fonts[1]);
  EXPECT_LT(fonts[1], fonts[2]);
  // The game of the last round is still running, so these rects belong to the largest size. As y
  // grows downwards, the bottom of the choices, y plus height, must not pass the top of the plate.
  const Json choices = Rect("DialogTablo/Choices");
  const Json plate = Rect("TextBox/NameBox");
  ASSERT_TRUE(choices.is_array());
  ASSERT_TRUE(plate.is_array());
  EXPECT_LE(choices[1].get<float>() + choices[3].get<float>(), plate[1].get<float>())
      << "the lowest choice stands above the name plate of the grown box";
}

TEST_F(SettingsTest, ChangingTheSizeUnderAnOpenBoxAppliesAtOnce) {
  StartOnStreet();
  Play(std::string("dialog ") + kJuice + "\nframes 2\n");
  // Measured at the default, medium; one step forward in the panel makes it large, with neither a
  // new start nor a new dialog in between.
  const float before = Rect("DialogTablo/TextBox")[3];
  Play("comfort settings\ntap BttnNextTextSize\nframes 2\n");
  EXPECT_GT(Rect("DialogTablo/TextBox")[3].get<float>(), before);
}

}  // namespace
