/*
 * Plays one dialog to its end and checks what the game remembers of it: the entries in the
 * snapshot, the panel that lists them, and the events the dialog box sends out. ReadTheJuiceDialog
 * brings the history to the same seven entries for the tests that read it, and Entries takes them
 * from a fresh snapshot at each call. The last test plays the same script itself, because its
 * listeners must be added between the start and the dialog.
 */
#include <gtest/gtest.h>

#include "comforts/ReadingFixture.h"
#include "shell/ComfortEvents.h"
#include "state/SS.h"

namespace {

constexpr const char* kJuice = "ДостатьСок";

class HistoryTest : public ReadingFixture {
 protected:
  // Five phrases, the question (its text is not shown: the phrase before
  // stays on screen), "Not now" and the answer to it.
  void ReadTheJuiceDialog() {
    // Speed 0 shows a phrase whole, so each "advance" moves on instead of finishing the typing. It
    // has to be written before the start.
    WriteFile("Settings.json", Json{{"TextSpeed", 0}}.dump());
    StartOnStreet();
    // Four advances lead from the first phrase to the fifth, the fifth brings up the question, and
    // "choose 2" takes the second answer.
    Play(std::string("dialog ") + kJuice + "\nadvance\nadvance\nadvance\nadvance\nadvance\nchoose 2\nframes 2\n");
  }
  Json Entries() const { return Snap()["history"]["entries"]; }
};

TEST_F(HistoryTest, KeepsSpeakerTextAndTheChoiceTakenInOrder) {
  ReadTheJuiceDialog();
  const Json entries = Entries();
  // Five phrases, the choice and its answer make 7; the question adds no entry.
  ASSERT_EQ(entries.size(), 7u) << entries.dump(1);
  EXPECT_EQ(entries[0], (Json{{"speaker", "Voviz"}, {"text", "Orlen, there you are! Listen, those fans..."},
                              {"choice", false}}));
  EXPECT_EQ(entries[1]["speaker"], "Orlen");
  EXPECT_EQ(entries[5], (Json{{"speaker", ""}, {"text", "Not now"}, {"choice", true}}));
  EXPECT_EQ(entries[6]["text"], "Not right now. Let me get my thoughts together.");
  EXPECT_EQ(entries[6]["speaker"], "Voviz");
}

TEST_F(HistoryTest, ReadsInTheLanguageChosenLater) {
  ReadTheJuiceDialog();
  // The language changes after the dialog was read, so the entries must be put into words when
  // asked for, not when they were shown.
  SS::sv->Lang = lng::rus;
  const Json entries = Entries();
  ASSERT_EQ(entries.size(), 7u);
  EXPECT_EQ(entries[0]["speaker"], "Вирус");
  EXPECT_EQ(entries[0]["text"], "Орлена, вот ты где! Послушай, эти фанатки...");
  EXPECT_EQ(entries[5]["text"], "Не сейчас");
}

TEST_F(HistoryTest, ThePanelListsEveryEntryAndOpensAtTheNewest) {
  ReadTheJuiceDialog();
  Play("comfort history\nframes 2\n");
  ASSERT_EQ(Snap()["history"]["open"], true);
  int shown = 0;
  const Json snap = Snap();
    for (const Json& item : snap["ui"]) {
    const std::string path = item["path"];
    if (path.ends_with("HistoryEntry/Text")) ++shown;
  }
  EXPECT_EQ(shown, 7) << "one entry per line of history (those scrolled away are still laid out)";
  Play("key escape\nframes 2\n");
  EXPECT_EQ(Snap()["history"]["open"], false) << "Escape closes the top panel";
  EXPECT_TRUE(Box().is_object()) << "the dialog under it stays";
}

TEST_F(HistoryTest, BeginsAnewWithTheNextStartOfTheGame) {
  ReadTheJuiceDialog();
  // Without this check an always empty history would pass the test below.
  ASSERT_FALSE(Entries().empty());
  StartOnStreet();
  EXPECT_TRUE(Entries().empty());
}

// The self-voicing hears the same story through the box's events.
TEST_F(HistoryTest, TheBoxTellsListenersWhatItShowsAndWhatWasChosen) {
  std::vector<std::string> phrases, offered, taken;
  WriteFile("Settings.json", Json{{"TextSpeed", 0}}.dump());
  StartOnStreet();
  ComfortEvents::PhraseShown.Add([&](const std::string& who, const std::string& text) { phrases.push_back(who + ": " + text); });
  ComfortEvents::ChoicesShown.Add([&](const std::vector<std::string>& texts) { offered = texts; });
  ComfortEvents::ChoiceTaken.Add([&](const std::string& text) { taken.push_back(text); });
  Play(std::string("dialog ") + kJuice + "\nadvance\nadvance\nadvance\nadvance\nadvance\nchoose 2\nframes 2\n");
  // Five phrases and the answer make 6: one fewer than the history, since the choice comes through
  // ChoiceTaken.
  ASSERT_EQ(phrases.size(), 6u) << "the question keeps the phrase before it on screen";
  EXPECT_EQ(phrases[0], "Voviz: Orlen, there you are! Listen, those fans...");
  EXPECT_EQ(phrases[5], "Voviz: Not right now. Let me get my thoughts together.");
  EXPECT_EQ(offered, (std::vector<std::string>{"Get the juice now", "Not now"}));
  EXPECT_EQ(taken, std::vector<std::string>{"Not now"});
}

}  // namespace
