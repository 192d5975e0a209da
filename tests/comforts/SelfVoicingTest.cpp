#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Game.h"
#include "comforts/SelfVoicing.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/headless/SpeechRecorder.h"
#include "shell/ComfortEvents.h"
#include "shell/PlayerSettings.h"
#include "support/GameFixture.h"

namespace {

using Said = std::vector<std::string>;

// The real game with the headless voice; self-voicing switched on.
class SelfVoicingTest : public GameFixture {
 protected:
  void Begin(const std::string& locale = "en_US.UTF-8") {
    Start(locale);
    ASSERT_EQ(Run("wait 0.1"), ScriptRunner::kOk) << err.str();
    PlayerSettings::Current().selfVoicing = true;
    // Comes last, so that nothing said during the start counts in the tests.
    Voice().Clear();
  }
  // Needs the SpeechRecorder to be the installed voice, as it is after a headless start; the cast
  // fits no other kind.
  SpeechRecorder& Voice() { return *dynamic_cast<SpeechRecorder*>(Speech::Installed()); }
  Said Texts() {
    Said out;
    for (const auto& line : Voice().said()) out.push_back(line.text);
    return out;
  }
};

TEST_F(SelfVoicingTest, APhraseIsSpokenWithItsSpeakerInTheGamesLanguage) {
  struct Case {
    const char* save;
    const char* language;
  };
  for (const Case& c : {Case{"en", "en"}, Case{"ru", "ru"}, Case{"pt", "pt"}}) {
    // A game under way in that language (a first start asks for it).
    const std::filesystem::path save = std::filesystem::path(VELGRAD_TEST_ASSETS) / ".." / "tests" / "scenarios" /
                                       "saves" / ("hud_unlocked_" + std::string(c.save) + ".json");
    // Copied before Begin, because the start reads it, and over the save left by the round before.
    std::filesystem::copy_file(save, data / "Save.json", std::filesystem::copy_options::overwrite_existing);
    // The locale stays English in every round, so the expected "ru" and "pt" can only come from
    // the save.
    Begin();
    ComfortEvents::PhraseShown.Invoke("Tarvik", "Where is everybody?");
    ComfortEvents::PhraseShown.Invoke("", "A notification.");  // no speaker: the text alone
    ASSERT_EQ(Voice().said().size(), 2u) << c.save;
    // Speaker and text are joined by a full stop and a space, which keeps the name apart from the
    // phrase when spoken.
    EXPECT_EQ(Voice().said()[0].text, "Tarvik. Where is everybody?");
    EXPECT_EQ(Voice().said()[0].language, c.language) << c.save;
    EXPECT_EQ(Voice().said()[1].text, "A notification.");
  }
}

TEST_F(SelfVoicingTest, ANewPhraseCutsTheLastOneShortButTheChoicesFollowIt) {
  Begin();
  ComfortEvents::PhraseShown.Invoke("Tarvik", "First.");
  EXPECT_EQ(Voice().stops(), 0);
  ComfortEvents::PhraseShown.Invoke("Tarvik", "Which way?");
  // The first phrase found nothing to interrupt and left the count at 0; the second cuts the first
  // short and makes it 1.
  EXPECT_EQ(Voice().stops(), 1);
  ComfortEvents::ChoicesShown.Invoke({"Left", "Right"});
  EXPECT_EQ(Voice().stops(), 1);  // the question goes on being read
  // The recorder keeps lines that were cut short too, so all four are listed in the order they
  // were given.
  EXPECT_EQ(Texts(), (Said{"Tarvik. First.", "Tarvik. Which way?", "Left", "Right"}));
  EXPECT_TRUE(Voice().IsSpeaking());
}

TEST_F(SelfVoicingTest, SwitchedOffItSaysNothing) {
  Begin();
  // The listeners stay connected; the setting is looked at when a phrase arrives.
  PlayerSettings::Current().selfVoicing = false;
  ComfortEvents::PhraseShown.Invoke("Tarvik", "Hello.");
  ComfortEvents::ChoicesShown.Invoke({"Yes"});
  EXPECT_TRUE(Voice().said().empty());
}

TEST_F(SelfVoicingTest, TheButtonTheFocusLandsOnIsNamed) {
  Begin();
  // A panel of its own above the game's, so its buttons are the reachable ones.
  GameObject* canvas = game->scene().CreateObject("TestCanvas");
  // The high order puts this canvas in front of the game's own, where Tab would otherwise find
  // other buttons first.
  canvas->AddComponent<Canvas>()->sortOrder = 10000;
  canvas->rectTransform().Stretch();
  canvas->AddComponent<Image>();
  GameObject* ok = game->scene().CreateObject("Ok", canvas);
  ok->rectTransform().SetTopLeftRect(500, 300, 200, 80);
  ok->AddComponent<Image>();
  ok->AddComponent<Button>();
  // The label sits on the button's own object, and its text is both the focus label and what is
  // spoken.
  ok->AddComponent<Label>()->text = "Continue";
  ASSERT_EQ(Run("key tab\nexpect focus.label \"Continue\""), ScriptRunner::kOk) << out.str() << err.str();
  EXPECT_EQ(Texts(), Said{"Continue"});
}

TEST_F(SelfVoicingTest, VTogglesTheVoiceAndKeepsTheSetting) {
  Begin();
  ASSERT_EQ(Run("key v"), ScriptRunner::kOk) << err.str();
  EXPECT_FALSE(PlayerSettings::Current().selfVoicing);
  // The file is checked after each stroke, since the key must store the choice at once and not
  // only change it in memory.
  EXPECT_EQ(ReadJson(PlayerSettings::kFileName)["SelfVoicing"], false);
  ComfortEvents::PhraseShown.Invoke("Tarvik", "Unheard.");
  ASSERT_EQ(Run("key v"), ScriptRunner::kOk) << err.str();
  EXPECT_TRUE(PlayerSettings::Current().selfVoicing);
  EXPECT_EQ(ReadJson(PlayerSettings::kFileName)["SelfVoicing"], true);
  // The voice still announces that it goes off, but "Unheard." is missing, as it came between the
  // two strokes.
  EXPECT_EQ(Texts(), (Said{"Self-voicing off.", "Self-voicing on."}));
  // Kept across starts.
  Start();
  PlayerSettings::Load();
  EXPECT_TRUE(PlayerSettings::Current().selfVoicing);
}

TEST_F(SelfVoicingTest, TheRunnerShowsWhatWasSaid) {
  Begin();
  ComfortEvents::PhraseShown.Invoke("Voviz", "Hi.");
  // The same lines are reachable from scripts through the snapshot, where index 0 is the oldest
  // line since Begin cleared the recorder.
  EXPECT_EQ(Run("expect speech.said.0.text \"Voviz. Hi.\"\nexpect speech.said.0.language \"en\"\n"
                "expect speech.speaking true"),
            ScriptRunner::kOk)
      << out.str() << err.str();
}

}  // namespace
