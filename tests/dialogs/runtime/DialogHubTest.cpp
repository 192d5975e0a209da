/*
 * Drives the dialog hub through the operations it publishes, such as Dialog::Build and
 * Dialog::Notification, and checks what they leave in the boxes, the log, the save record and the
 * shared DialogTablo state. A test composes the hub with its records first, because the operations
 * are unset until the hub exists. It then opens a box by name and taps it with Next or lets
 * DialogAutomation::FinishDialog carry it to its close. A closing box stays in Boxes() until time
 * has run, so tests that reopen a dialog or count boxes run about 0.6 seconds first.
 */
#include <fstream>

#include "DialogFixture.h"
#include "dialogs/ComposeDialogs.h"
#include "locations/Show.h"
#include "shell/ButtonJumpFade.h"
#include "support/TempDir.h"

namespace {

using Hub = DialogFixture;

TEST_F(Hub, PublishesItsOperationsAndItselfWhenCreated) {
  // Checked before Compose, so the later checks prove that the hub set the operation and not that
  // an earlier test left it set.
  EXPECT_FALSE(Dialog::Build);
  Compose({rec::Answer("a")});
  EXPECT_EQ(Show::Dialog.get(), hub);
  EXPECT_TRUE(Dialog::Build && Dialog::BuildWithDic && Dialog::BuildYesNo && Dialog::Build_5 &&
              Dialog::Notification && Dialog::NotificationWithDic && Dialog::NotificationYesNo && Dialog::IsComplite);
  Dialog::Build("a");
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0]->gameObject().parent(), &hub->gameObject());

  // With the hub gone, callers find the operations unset rather than dangling.
  scene.Destroy(&hub->gameObject());
  // The checks come one frame after Destroy, so the test does not demand that the operations be
  // unset within the call itself.
  Run(kFrame);
  EXPECT_FALSE(Dialog::Build);
  EXPECT_FALSE(Show::Dialog);
}

TEST_F(Hub, CatalogueFollowsTheSaveRecordAndAddsNewDialogs) {
  // The two "done" entries disagree on purpose: if the last one won, Remove would come out false
  // below. "gone" has no dialog, which shows that composing does not prune saved progress.
  SS::sv->Dialogs = {{"done", true}, {"gone", true}, {"done", false}};
  Compose({rec::Answer("done"), rec::Answer("new")});

  ASSERT_EQ(Dialog::DictDialog.size(), 2u);
  EXPECT_TRUE(Dialog::DictDialog.at("done").Remove);  // the first saved entry of that name
  EXPECT_FALSE(Dialog::DictDialog.at("new").Remove);
  EXPECT_TRUE(Dialog::IsComplite("done"));
  EXPECT_FALSE(Dialog::IsComplite("new"));
  EXPECT_FALSE(Dialog::IsComplite("never heard of"));
  // Entries of dialogs that no longer exist stay; the new one is appended.
  const std::vector<DialogNameAndCheck> expected = {{"done", true}, {"gone", true}, {"done", false}, {"new", false}};
  // The loop indexes both lists by the expected size, so a wrong size has to end the test here.
  ASSERT_EQ(SS::sv->Dialogs.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(SS::sv->Dialogs[i].Name, expected[i].Name) << i;
    EXPECT_EQ(SS::sv->Dialogs[i].Remove, expected[i].Remove) << i;
  }
}

TEST_F(Hub, TwoDialogsWithOneNameKeepTheFirstAndLogAnError) {
  auto first = rec::Make("twin", {rec::Last("первый")});
  auto second = rec::Make("twin", {rec::Last("второй")});
  // The null between the twins must be passed over without stopping the second from being looked
  // at. The save record ending with one entry shows that neither the null nor the second twin
  // added one.
  Compose({first, nullptr, second});
  EXPECT_EQ(Dialog::DictDialog.at("twin").DialogData, first);
  EXPECT_TRUE(Logged(Debug::Level::Error, "twin"));
  EXPECT_EQ(SS::sv->Dialogs.size(), 1u);
  Dialog::Build("twin");
  // The first letter shows at once and the others follow 0.03 seconds apart, so the six letters
  // are complete after about 0.15 seconds.
  Run(0.5f);
  EXPECT_EQ(Text(), "первый");
}

TEST_F(Hub, UnknownNameLogsAndOpensNothing) {
  Compose({rec::Answer("a")});
  int ran = 0;
  Dialog::BuildWithDic("nope", [&] { ++ran; });
  EXPECT_TRUE(Logged(Debug::Level::Warning, "Не найден диалоговый блок"));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Dialog::DialogNotReplay, "");
  // Nothing was left registered under the name either.
  EXPECT_FALSE(DialogTablo::Close.contains("nope"));
  EXPECT_EQ(ran, 0);
}

// The markers a dialog hides are kept in one shared list, not in the box. The second Build empties
// that list while the box is still open, so the close finds nothing to switch back on.
TEST_F(Hub, SecondBuildOfAnOpenDialogOpensNoBoxAndForgetsTheHiddenMarkers) {
  auto* marker = scene.CreateObject("marker");
  marker->AddComponent<Image>();
  marker->AddComponent<ButtonJumpFade>();
  auto* switchedOff = scene.CreateObject("off marker");
  switchedOff->AddComponent<Image>();
  switchedOff->AddComponent<ButtonJumpFade>()->SetEnabled(false);
  Compose({rec::Make("a", {rec::Say("раз", 1), rec::Last("два")})});

  Dialog::Build("a");
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_TRUE(switchedOff->activeSelf());  // a disabled marker is not pulsing: left alone
  EXPECT_EQ(DialogTablo::StopButtonJumpFade.size(), 1u);
  EXPECT_EQ(Dialog::DialogNotReplay, "a");

  Dialog::Build("a");
  EXPECT_EQ(Boxes().size(), 1u);
  // Both calls close the location panel, so the second Build still does part of its work although
  // it opens no box.
  EXPECT_EQ(Count(calls, "NameLocPanel.Close"), 2);
  EXPECT_TRUE(DialogTablo::StopButtonJumpFade.empty());

  ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
  EXPECT_FALSE(marker->activeSelf());  // the second call emptied the list
}

TEST_F(Hub, HiddenMarkersComeBackOnlyInTheLocationTheyWereHiddenIn) {
  struct Case {
    Location during;
    bool back;
  };
  // Both rounds hide the marker in Start. The close compares the current location with the one
  // remembered in BuferLocation: Start equals Start and brings the marker back, Velgrad does not
  // and leaves it hidden.
  for (const Case c : {Case{Location::Start, true}, Case{Location::Velgrad, false}}) {
    auto* marker = scene.CreateObject("marker");
    marker->AddComponent<Image>();
    marker->AddComponent<ButtonJumpFade>();
    SS::sv->CrntLoc = Location::Start;
    // The hub lives through both rounds, so only the first one composes it.
    if (!hub) Compose({rec::Answer("a")});
    Dialog::Build("a");
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(DialogTablo::BuferLocation, Location::Start);
    SS::sv->CrntLoc = c.during;
    ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
    EXPECT_EQ(marker->activeSelf(), c.back) << static_cast<int>(c.during);
    // With the old marker destroyed and the closed box run out, the next round hides only its own
    // marker and opens a fresh box.
    scene.Destroy(marker);
    Run(0.6f);
  }
}

// A dialog name holds one close callback at a time. Registering another while the first is waiting
// logs an error and drops the newcomer, and the close frees the name.
TEST_F(Hub, SecondRegistrationFailsAndKeepsTheFirst) {
  Compose({rec::Answer("a")});
  std::vector<std::string> ran;
  Dialog::BuildWithDic("a", [&] { ran.push_back("first"); });
  Dialog::BuildWithDic("a", [&] { ran.push_back("second"); });
  EXPECT_TRUE(Logged(Debug::Level::Error, "\"a\""));
  EXPECT_EQ(Boxes().size(), 1u);
  ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  // Closed: the name is free again.
  Dialog::BuildWithDic("a", [&] { ran.push_back("third"); });
  ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
}

// The box looks for its callback when it closes, not when it opens, so one registered halfway
// still runs, exactly once.
TEST_F(Hub, CallbackForADialogOpenWithoutOneRunsWhenItCloses) {
  Compose({rec::Answer("a")});
  int ran = 0;
  Dialog::Build("a");
  Dialog::BuildWithDic("a", [&] { ++ran; });
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(ran, 0);
  ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);
  EXPECT_EQ(ran, 1);
}

TEST_F(Hub, ANotificationOpensASecondBoxOverADialog) {
  Compose({rec::Make("a", {rec::Say("Разговор", 1), rec::Last("Конец")})});
  Dialog::Build("a");
  Dialog::Notification("Нет денег");

  const Json snap = DialogAutomation::Snapshot(&scene);
  ASSERT_EQ(snap.size(), 2u);
  EXPECT_EQ(snap[0]["name"], "a");
  EXPECT_EQ(snap[1]["name"], "Нет денег");  // on top
  EXPECT_EQ(Dialog::DialogNotReplay, "a");
  EXPECT_EQ(Count(calls, "AllHide"), 1);     // only the dialog hid the display
  EXPECT_EQ(Count(calls, "NameLocPanel.Close"), 1);
  // The snapshot uses the notification's text as its name, but that name must not enter the
  // catalogue, where it would count as a dialog.
  EXPECT_FALSE(Dialog::DictDialog.contains("Нет денег"));

  Run(0.5f);
  EXPECT_EQ(Text(), "Нет денег");
  Next();  // fully shown: this tap closes the notification, not the dialog below
  EXPECT_TRUE(Boxes()[1]->closing());
  EXPECT_EQ(Boxes()[0]->PhraseIndex(), 0);
  // Top passes over a box that is closing, so the dialog below takes the taps while the
  // notification is still fading.
  EXPECT_EQ(Top(), Boxes()[0]);
  Run(0.6f);
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(Hub, ANotificationForgetsTheMarkersTheDialogHid) {
  auto* marker = scene.CreateObject("marker");
  marker->AddComponent<Image>();
  marker->AddComponent<ButtonJumpFade>();
  Compose({rec::Make("a", {rec::Say("Разговор", 1), rec::Last("Конец")})});
  Dialog::Build("a");
  ASSERT_EQ(DialogTablo::StopButtonJumpFade.size(), 1u);
  Dialog::Notification("Нет денег");
  EXPECT_TRUE(DialogTablo::StopButtonJumpFade.empty());
  ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);  // the notification
  // FinishDialog works on the top box, so the notification has to be closed before the same call
  // can reach the dialog.
  Run(0.6f);
  ASSERT_EQ(DialogAutomation::FinishDialog(), DialogAutomation::Finish::Done);  // the dialog
  Run(0.6f);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(marker->activeSelf());  // neither close brought it back
}

TEST_F(Hub, ANotificationShowsItsTextInThePlayersLanguage) {
  for (lng lang : {lng::rus, lng::eng, lng::por}) {
    SS::sv->Lang = lang;
    if (!hub) Compose({});
    Dialog::Notification("Текст");
    const std::shared_ptr<const DialogData>& record = Top()->crntDialog();
    ASSERT_EQ(record->Phrases.size(), 1u);
    const PhraseList& p = record->Phrases[0];
    EXPECT_TRUE(p.CloseDialog);
    // The list is present but empty, which is not the same as having no list at all.
    EXPECT_TRUE(p.ActiveChars && p.ActiveChars->empty());
    EXPECT_TRUE(record->Characters.empty());
    // The order here must match the numbers of lng, because the loop compares the index with the
    // language: for eng only field 1, TextEng, holds the text.
    const std::string* field[] = {&p.TextRus, &p.TextEng, &p.TextPor};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(*field[i], i == static_cast<int>(lang) ? "Текст" : "") << i;
    // No time runs between the taps, so the first meets text still being typed and only completes
    // it. The second one closes the box.
    Next();
    Next();
    EXPECT_EQ(Top(), nullptr) << "two taps close a notification";
    Run(0.6f);
  }
}

TEST_F(Hub, ShippedDialogsAllPlayToTheirClose) {
  ComposeDialogs(scene, VELGRAD_TEST_ASSETS);
  ASSERT_GE(Dialog::DictDialog.size(), 14u);
  EXPECT_TRUE(Dialog::DictDialog.contains("start"));
  EXPECT_EQ(SS::sv->Dialogs.size(), Dialog::DictDialog.size());
  EXPECT_FALSE(CharacterManeger::CharDict.empty());
  for (const auto& [name, entry] : Dialog::DictDialog) {
    // Clearing the log for each dialog lets the loop below blame the right one for a line.
    Debug::ClearLines();
    Dialog::Build(name);
    ASSERT_NE(Top(), nullptr) << name;
    auto finish = DialogAutomation::FinishDialog();
    // Takes the first choice at each menu. The limit of 20 rounds makes a dialog that keeps
    // returning to its menus fail instead of hanging the test.
    for (int round = 0; finish == DialogAutomation::Finish::ChoiceWaiting && round < 20; ++round) {
      ASSERT_TRUE(DialogAutomation::Choose(1));
      finish = DialogAutomation::FinishDialog();
    }
    EXPECT_EQ(finish, DialogAutomation::Finish::Done) << name;
    // Even a warning fails the test, since a shipped dialog is expected to play without logging
    // anything.
    for (const Debug::Line& line : Debug::Lines()) ADD_FAILURE() << name << ": " << line.text;
    Run(0.6f);
  }
}

TEST_F(Hub, CompositionLeavesOutFilesItCannotRead) {
  TempDir assets;
  std::filesystem::create_directories(assets / "data/dialogs");
  // The stream is a temporary, so the file is closed at the end of the statement, before
  // ComposeDialogs reads it. IndexChar 0 in good.json points at the first of that dialog's
  // Characters, which is 4, and 4 is the roster entry named "Дробек" here.
  std::ofstream(assets / "data/characters.json")
      << R"({"Characters": [{"Character": 4, "NameRus": "Дробек", "NameEng": "Drobek", "NamePor": "Drobek", "Sprite": "char_drobek"}]})";
  std::ofstream(assets.path() / "data/dialogs/good.json")
      << R"({"Characters": [4], "Phrases": [{"ActiveChars": [{"IndexChar": 0, "SpeekChar": true}], "TextRus": "Привет", "CloseDialog": true}]})";
  // This is valid JSON, but JumpNextIndex holds text where a phrase number belongs. Only this file
  // may drop out, with an error that names it.
  std::ofstream(assets.path() / "data/dialogs/broken.json") << R"({"Phrases": [{"JumpNextIndex": "two"}]})";
  std::ofstream(assets.path() / "data/dialogs/notes.txt") << "not a dialog";

  ComposeDialogs(scene, assets.path());
  EXPECT_EQ(Dialog::DictDialog.size(), 1u);
  EXPECT_TRUE(Dialog::DictDialog.contains("good"));
  EXPECT_TRUE(Logged(Debug::Level::Error, "broken.json"));
  ASSERT_EQ(CharacterManeger::CharDict.size(), 1u);
  Dialog::Build("good");
  Run(0.5f);
  EXPECT_EQ(Text(), "Привет");
  EXPECT_EQ(Top()->_name->text, "Дробек");
}

}  // namespace
