/*
 * Taps the buttons of the bar under the dialog text and checks that each runs its comfort without
 * moving the text on. Other tests follow what the comforts do to the box: the lights of skip and
 * auto, and hiding the box until a tap brings it back. Box()["phrase"] staying at 0 is the common
 * sign that a tap or a wait did not advance the dialog.
 */
#include <gtest/gtest.h>

#include "comforts/ReadingFixture.h"
#include "dialogs/DialogTablo.h"
#include "engine/Scene.h"
#include "shell/ComfortActions.h"

namespace {

constexpr const char* kJuice = "ДостатьСок";

class QuickBarTest : public ReadingFixture {};

TEST_F(QuickBarTest, EachButtonRunsItsComfort) {
  const std::pair<const char*, const char*> buttons[] = {
      {"QuickBack", "back"},          {"QuickHistory", "history"},  {"QuickSkip", "skip"},
      {"QuickAuto", "auto"},          {"QuickSave", "save"},        {"QuickQSave", "quick-save"},
      {"QuickQLoad", "quick-load"},   {"QuickSettings", "settings"},
  };
  StartOnStreet();
  Play(std::string("dialog ") + kJuice + "\nwait 0.5\n");
  for (const auto& [button, action] : buttons) {
    SCOPED_TRACE(button);
    std::string ran;
    // Replaces the game's own comfort after the start, so the tap only leaves a name in ran and
    // opens no panel that would cover the next button.
    ComfortActions::Set(action, [&ran, name = std::string(action)] { ran = name; });
    Play(std::string("tap ") + button + "\n");
    EXPECT_EQ(ran, action);
    EXPECT_EQ(Box()["phrase"], 0) << "a tap on the bar does not move the text on";
  }
}

TEST_F(QuickBarTest, ShowsEveryButtonAlsoWhenNobodyOffersIt) {
  StartOnStreet();
  ComfortActions::Clear("back");
  Play(std::string("dialog ") + kJuice + "\nwait 0.5\ntap QuickBack\n");
  EXPECT_EQ(Box()["phrase"], 0) << "a comfort nobody offers does nothing";
}

TEST_F(QuickBarTest, SkipAndAutoLightWhileOn) {
  StartOnStreet();
  Play(std::string("dialog ") + kJuice + "\nwait 0.5\ntap QuickAuto\nframes 1\n");
  EXPECT_EQ(Snap()["reading"]["auto"], true);
  // Adds up a light's red, green and blue, for the first dialog box found. A result of -1 means
  // there is no box or no light.
  const auto colour = [this](const std::string& path) {
    for (DialogTablo* box : game->scene().FindObjectsOfType<DialogTablo>()) {
      const Ref<Label>& light = path == "skip" ? box->_skipLight : box->_autoLight;
      return light ? light->color.r + light->color.g + light->color.b : -1.0f;
    }
    return -1.0f;
  };
  // The two lights are compared with each other, not with fixed colours: they differ while one is
  // on and match again when both are off.
  EXPECT_NE(colour("auto"), colour("skip")) << "auto lit, skip not";
  Play("tap QuickAuto\nframes 1\n");
  EXPECT_EQ(colour("auto"), colour("skip"));
}

TEST_F(QuickBarTest, HidingTheBoxShowsThePictureUntilATap) {
  StartOnStreet();
  Play(std::string("dialog ") + kJuice + "\nwait 2\ncomfort hide-box\nframes 1\n");
  EXPECT_EQ(Box()["hidden"], true);
  EXPECT_FALSE(Rect("DialogTablo/TextBox").is_array());
  EXPECT_FALSE(Rect("DialogTablo/QuickBar").is_array());
  EXPECT_TRUE(Rect("Characters/Slot0").is_array()) << "the portraits stay with the picture";
  // While the box is hidden, Reveal takes the tap in its place.
  Play("tap Dialog/DialogTablo/Reveal\nframes 1\n");
  EXPECT_EQ(Box()["hidden"], false);
  EXPECT_EQ(Box()["phrase"], 0) << "the tap that brings the box back does not move the text on";
  EXPECT_TRUE(Rect("DialogTablo/TextBox").is_array());
}

TEST_F(QuickBarTest, AutoWaitsWhileTheBoxIsHidden) {
  // Text shown at once and a delay of 1 would let auto move on well within the wait of 3, so
  // staying at phrase 0 is due to the hidden box.
  WriteFile("Settings.json", Json{{"TextSpeed", 0}, {"AutoDelay", 1}}.dump());
  StartOnStreet();
  Play(std::string("dialog ") + kJuice + "\ncomfort auto\ncomfort hide-box\nwait 3\n");
  EXPECT_EQ(Box()["phrase"], 0);
}

}  // namespace
