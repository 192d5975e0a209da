#include <gtest/gtest.h>

#include "comforts/ReadingFixture.h"
#include "state/SS.h"

namespace {

constexpr const char* kJuice = "ДостатьСок";

class HistoryTest : public ReadingFixture {
 protected:
  // Five phrases, the question (its text is not shown: the phrase before
  // stays on screen), "Not now" and the answer to it.
  void ReadTheJuiceDialog() {
    WriteFile("Settings.json", Json{{"TextSpeed", 0}}.dump());
    StartOnStreet();
    Play(std::string("dialog ") + kJuice + "\nadvance\nadvance\nadvance\nadvance\nadvance\nchoose 2\nframes 2\n");
  }
  Json Entries() const { return Snap()["history"]["entries"]; }
};

TEST_F(HistoryTest, KeepsSpeakerTextAndTheChoiceTakenInOrder) {
  ReadTheJuiceDialog();
  const Json entries = Entries();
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
  ASSERT_FALSE(Entries().empty());
  StartOnStreet();
  EXPECT_TRUE(Entries().empty());
}

}  // namespace
