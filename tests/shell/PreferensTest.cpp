/*
 * Tests the settings panel in a bare scene: volume sliders, language buttons and the translation
 * of labels. Open instantiates the panel under the fixture's canvas, and the effects of calls on
 * it are then followed into the mixer's decibel parameters, the save record SS::sv and the text of
 * Label components. Where a start value matters it goes into SS::sv before Open, because the panel
 * takes its state from there.
 */
#include "ShellFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Label.h"
#include "shell/AdaptiveText.h"
#include "shell/Preferens.h"
#include "shell/PreferensPrefabs.h"

namespace {

class PreferensTest : public ShellFixture {
 protected:
  Preferens* Open() {
    GameObject* panel = scene.Instantiate(PreferensPrefabs::Panel(), canvas);
    Steps(1);
    return panel->GetComponent<Preferens>();
  }
  static float Db(const char* parameter) {
    float db = 1234.0f;
    EXPECT_TRUE(AudioMixer::GetFloat(parameter, db));
    return db;
  }
  // A missing object yields a text naming its path, so the comparison fails readably instead of
  // dereferencing null.
  std::string TextOf(const char* path) {
    GameObject* object = scene.Find(path);
    return object ? object->GetComponent<Label>()->text : "<missing " + std::string(path) + ">";
  }
};

TEST_F(PreferensTest, TheSlidersSetTheMixerInDecibels) {
  struct Case {
    bool music;
    float fill;
    float decibels;
  };
  // The fill is clamped to 0..1 and mapped linearly from -80 dB: music over 80 dB, so 0.5 gives
  // -80 + 40 = -40; sound over 86 dB, so 0.5 gives -80 + 43 = -37 and a full slider 6. The record
  // keeps the fill as passed, so -0.3 is stored although the mixer gets -80.
  const Case cases[] = {
      {true, 0.0f, -80.0f},  {true, 1.0f, 0.0f},   {true, 0.5f, -40.0f}, {true, -0.3f, -80.0f},
      {true, 1.7f, 0.0f},    {false, 0.0f, -80.0f}, {false, 1.0f, 6.0f},  {false, 0.5f, -37.0f},
      {false, -2.0f, -80.0f}, {false, 3.0f, 6.0f},
  };
  Preferens* panel = Open();
  for (const Case& c : cases) {
    if (c.music) {
      panel->ChangeVolumeMusic(c.fill);
      EXPECT_FLOAT_EQ(Db("MusicVolume"), c.decibels) << c.fill;
      EXPECT_FLOAT_EQ(SS::sv->MusicFill, c.fill);
    } else {
      panel->ChangeVolumeSound(c.fill);
      EXPECT_FLOAT_EQ(Db("SoundVolume"), c.decibels) << c.fill;
      EXPECT_FLOAT_EQ(SS::sv->SoundFill, c.fill);
    }
  }
}

TEST_F(PreferensTest, MovingASliderIsHeardAndOpeningThePanelIsNot) {
  SS::sv->MusicFill = 0.25f;
  SS::sv->SoundFill = 1.0f;
  Preferens* panel = Open();
  EXPECT_FLOAT_EQ(panel->_music->value(), 0.25f);
  EXPECT_FLOAT_EQ(panel->_sound->value(), 1.0f);
  // A full sound slider means 6 dB, so 0 here shows that giving the slider its value on opening
  // did not set the mixer.
  EXPECT_FLOAT_EQ(Db("SoundVolume"), 0.0f) << "the panel opening moved nothing";
  panel->_sound->SetValue(0.5f);
  panel->_music->SetValue(0.75f);
  EXPECT_FLOAT_EQ(Db("SoundVolume"), -37.0f);
  EXPECT_FLOAT_EQ(Db("MusicVolume"), -20.0f);
  EXPECT_FLOAT_EQ(SS::sv->SoundFill, 0.5f);
  EXPECT_FLOAT_EQ(SS::sv->MusicFill, 0.75f);
}

TEST_F(PreferensTest, TheLanguageButtonsStepAndWrap) {
  struct Case {
    lng start;
    bool next;
    lng after;
  };
  const Case cases[] = {
      {lng::rus, false, lng::por},  // back from the first: the last
      {lng::por, true, lng::rus},   // on from the last: the first
      {lng::rus, true, lng::eng},  {lng::eng, true, lng::por},
      {lng::por, false, lng::eng}, {lng::eng, false, lng::rus},
      {static_cast<lng>(9), true, lng::rus},   // not in the list: -1, then 0
      {static_cast<lng>(9), false, lng::por},  // -1, then -2: below 0 wraps to the last
  };
  for (const Case& c : cases) {
    SS::sv->Lang = c.start;
    Preferens* panel = Open();
    c.next ? panel->NextLaunge() : panel->PrevLaunge();
    EXPECT_EQ(SS::sv->Lang, c.after) << static_cast<int>(c.start) << (c.next ? " next" : " prev");
    scene.Destroy(&panel->gameObject());
    Steps(1);
  }
}

TEST_F(PreferensTest, ASwitchTranslatesEveryLabelOnScreenAtOnce) {
  SS::sv->Lang = lng::rus;
  auto label = [this](const char* name, const char* rus, const char* eng) {
    GameObject* o = Ui(name);
    o->AddComponent<Label>()->text = "authored";
    auto* t = o->AddComponent<AdaptiveText>();
    t->_rus = rus;
    t->_eng = eng;
    t->_por = "pt";
  };
  label("Hud", "Карта", "Map");
  label("Own", "", "Name");  // its text comes from elsewhere
  Preferens* panel = Open();
  EXPECT_EQ(TextOf("Canvas/Hud"), "Карта");
  EXPECT_EQ(TextOf("Canvas/Preferens/Window/Title"), "Настройки");
  EXPECT_EQ(TextOf("Canvas/Preferens/Window/Language/Name"), "Русский");
  panel->NextLaunge();
  // No frame between: all of them at once.
  EXPECT_EQ(TextOf("Canvas/Hud"), "Map");
  EXPECT_EQ(TextOf("Canvas/Preferens/Window/Title"), "Settings");
  EXPECT_EQ(TextOf("Canvas/Preferens/Window/BttnClose/Text"), "Close");
  EXPECT_EQ(TextOf("Canvas/Preferens/Window/Language/Name"), "English");
  // This label keeps its text in English as well, although its _eng is Name.
  EXPECT_EQ(TextOf("Canvas/Own"), "authored");
}

}  // namespace
