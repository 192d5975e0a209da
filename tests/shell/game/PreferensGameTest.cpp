/*
 * Plays the settings panel inside the real game: opened from the hero's sheet by tapping its gear,
 * changed by script commands, closed by its button. After closing, the tests read Save.json to see
 * that the choices reached the disk, and a scene restart shows which levels are derived from them.
 */
#include "economy/PanelCalls.h"
#include "engine/audio/AudioMixer.h"
#include "missions/NovelFixture.h"
#include "shell/Preferens.h"

namespace {

class Settings : public NovelFixture {
 protected:
  // The hero's sheet, and the settings over it from its gear.
  void OpenSettings() {
    PanelCalls::LvlUp();
    Frames(2);
    Tap("BttnPreferens");
    Frames(1);
  }
  Preferens* Panel() { return game->scene().FindObjectOfType<Preferens>(); }
};

TEST_F(Settings, TheLevelPanelsGearOpensThemAndCloseTakesThemAway) {
  StartStory();
  OpenSettings();
  ASSERT_NE(Panel(), nullptr);
  Tap("BttnClose");
  Frames(1);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_TRUE(Find("lvlUpPanel")) << "the sheet stays under them";
}

TEST_F(Settings, AFullSoundSliderIsLouderUntilTheNextSceneStart) {
  StartStory();
  OpenSettings();
  // Going to 0.5 first makes the step to 1 a real change, whatever the slider opened with.
  Script("slider-set SoundSlider 0.5\nslider-set SoundSlider 1\nexpect audio.soundDb 6\nslider-set MusicSlider 0\nexpect audio.musicDb -80\n");
  Tap("BttnClose");
  const Json saved = ReadJson("Save.json");
  EXPECT_FLOAT_EQ(saved["SoundFill"].get<float>(), 1.0f) << "kept as soon as the panel closes";
  EXPECT_FLOAT_EQ(saved["MusicFill"].get<float>(), 0.0f);
  // Passing false reloads within the same process; the full fill now gives 0 dB instead of 6.
  Start("en_US.UTF-8", false);
  Frames(2);
  Script("expect audio.soundDb 0\nexpect audio.musicDb -80\n");
}

TEST_F(Settings, TheLanguageButtonsChangeTheScreenAndTheSave) {
  StartStory();  // English
  OpenSettings();
  // From English, 1, the steps go to 2, wrap to 0, and go back from 0 to 2.
  Script("tap BttnNextLng\nexpect save.Lang 2\ntap BttnNextLng\nexpect save.Lang 0\ntap BttnPrevLng\nexpect save.Lang 2\n");
  Tap("BttnClose");
  EXPECT_EQ(ReadJson("Save.json")["Lang"], 2);
}

}  // namespace
