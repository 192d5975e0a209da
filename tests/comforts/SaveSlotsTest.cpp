/*
 * Saves and loads the game through numbered slots and the quick slot, both by direct calls to
 * SaveSlots and by tapping through the menus. A slot is a folder under Slots with the two records
 * Save.json and SaveT.json, a header in Slot.json and a picture. The tests compare these files
 * with the live state in SS and ST and with the autosave beside them. Loading replaces the live
 * state and the autosave, while writing a slot must leave the autosave as it is.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>

#include "comforts/MenuHost.h"
#include "comforts/SaveSlots.h"
#include "engine/ui/Label.h"
#include "locations/PortalFixture.h"
#include "platform/sdl/SdlRenderer.h"
#include "state/SS.h"
#include "state/ST.h"

namespace fs = std::filesystem;

namespace {

// The records a build of the game before the slots wrote, kept with the scenarios.
fs::path LandedSave(const std::string& name) {
  return fs::path(VELGRAD_TEST_ASSETS).parent_path() / "tests" / "scenarios" / "saves" / name;
}

// Mean difference of two pictures of one size, 0..255 per channel.
double Difference(const fs::path& a, const fs::path& b) {
  // A picture that can't be loaded, or two of different sizes, give 255, the largest difference
  // there is, so a check for a small difference fails instead of passing on nothing.
  SDL_Surface* first = IMG_Load(a.string().c_str());
  SDL_Surface* second = IMG_Load(b.string().c_str());
  double sum = 0.0;
  int count = 0;
  if (first && second && first->w == second->w && first->h == second->h) {
    // Brought to one format first, so that the same byte means the same channel in both.
    SDL_Surface* x = SDL_ConvertSurfaceFormat(first, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* y = SDL_ConvertSurfaceFormat(second, SDL_PIXELFORMAT_RGBA32, 0);
    for (int row = 0; row < x->h; ++row) {
      // Rows are stepped by pitch, not by width, since a surface may pad its rows.
      const auto* p = static_cast<const Uint8*>(x->pixels) + row * x->pitch;
      const auto* q = static_cast<const Uint8*>(y->pixels) + row * y->pitch;
      // Counts colour bytes and skips each alpha: i = 0, 1, 2 read bytes 0, 1, 2, and i = 3 reads
      // byte 4. The count runs on over all rows, so the division below gives the mean over the
      // whole picture.
      for (int i = 0; i < x->w * 3; ++i, ++count) sum += std::abs(int(p[i + i / 3]) - int(q[i + i / 3]));
    }
    SDL_FreeSurface(x);
    SDL_FreeSurface(y);
  } else {
    sum = 255.0;
    count = 1;
  }
  if (first) SDL_FreeSurface(first);
  if (second) SDL_FreeSurface(second);
  return sum / count;
}

}  // namespace

class SaveSlotsTest : public StoryFixture {
 protected:
  void BeginAtVelgrad() {
    Begin("{\"Lang\": 1, " + Seen({"portalEnemy"}) + "}", 3);
    Play("goto Velgrad\nwait 1.2\n");
  }
  // The text of the message now on screen. It is empty when there is no host or the box is hidden,
  // so a message that has gone does not count.
  std::string Toast() const {
    const MenuHost* host = MenuHost::Live.get();
    return host && host->_toastBox && host->_toastBox->activeSelf() && host->_toast ? host->_toast->text : "";
  }
};

TEST_F(SaveSlotsTest, ALoadedSlotReplacesBothRecordsAndTheAutosave) {
  BeginAtVelgrad();
  Play("coins 40\n");
  // Taken just before the slot is written. The steps after it change the coins, the place and
  // LvlKepler, so the load has something to undo in both records.
  const Json saved = SS::ToJson();
  ASSERT_TRUE(SaveSlots::Write(4));
  Play("coins 15\ngoto Portal\nwait 1.2\n");
  ST::sv->LvlKepler = 5;

  ASSERT_TRUE(SaveSlots::Load(4));
  Play("wait 0.5\nexpect location.crnt \"Velgrad\"\n");
  EXPECT_EQ(SS::ToJson(), saved);
  EXPECT_EQ(ST::sv->LvlKepler, 3);
  // The load also puts the slot's records in the autosave's place; otherwise the next start would
  // return to the game that was left.
  EXPECT_EQ(ReadJson("Save.json"), ReadJson("Slots/04/Save.json"));
  EXPECT_EQ(ReadJson("SaveT.json")["LvlKepler"], 3);
}

TEST_F(SaveSlotsTest, ASlotSavedInTheArcadeLoadsTheArcadeFromTheNovel) {
  Begin("{\"Lang\": 1, \"CrntScene\": 1}", 1);
  // Saves slot 1 in the arcade, then begins a new game from the title and waits for the novel, so
  // that the load has to change the scene and not only the records.
  Play("wait-scene FireBalls\nwait 0.5\ncomfort save\ntap Slot1\ntap BttnClose\n"
       "comfort title\ntap BttnNewGame\ntap BttnYes\nwait-scene Novella\nwait 1\nexpect scene \"Novella\"\n");
  // The slots panel has to close itself on the way: no menu may be open once the arcade is back.
  Play("comfort load\ntap Slot1\nwait-scene FireBalls\nwait 0.5\nexpect menu.open null\nexpect save.CrntScene 1\n");
}

TEST_F(SaveSlotsTest, WritingASlotLeavesTheAutosaveAlone) {
  BeginAtVelgrad();
  Play("save\n");
  // Read before the coins change, so that the autosave and the slot must differ in their coins if
  // only the slot was written.
  const std::string autosave = ReadFile("Save.json");
  Play("coins 25\n");
  ASSERT_TRUE(SaveSlots::Write(2));
  EXPECT_EQ(ReadFile("Save.json"), autosave);
  EXPECT_EQ(ReadJson("Slots/02/Save.json")["Player"]["Coins"], SS::sv->Player->Coins);
  EXPECT_EQ(ReadJson("Slots/02/Slot.json")["Version"], SaveSlots::kVersion);
}

TEST_F(SaveSlotsTest, ASlotOfTheLandedBuildsRecordsLoads) {
  // Only the two records, as the game wrote them before slots had headers.
  const fs::path landed = LandedSave("city_katana_en");
  Begin("", 1);
  fs::create_directories(data / "Slots" / "07");
  for (const char* file : {"Save.json", "SaveT.json"}) fs::copy_file(landed / file, data / "Slots" / "07" / file);
  const Json record = Json::parse(std::ifstream(landed / "Save.json"));

  const SaveSlots::Header header = SaveSlots::Read(7);
  EXPECT_FALSE(header.empty);
  EXPECT_TRUE(header.readable);
  // With no Slot.json in the folder the version is 0, and the hero and place below have to come
  // from the records themselves.
  EXPECT_EQ(header.version, 0);
  EXPECT_FALSE(header.date.empty());
  EXPECT_EQ(header.HeroName(), "Tarvik");
  EXPECT_EQ(static_cast<int>(header.location), record["CrntLoc"].get<int>());

  ASSERT_TRUE(SaveSlots::Load(7));
  Play("wait 1.2\n");
  EXPECT_EQ(static_cast<int>(SS::sv->CrntLoc), record["CrntLoc"].get<int>());
  EXPECT_EQ(SS::ToJson()["Player"]["ItemsInventory"], record["Player"]["ItemsInventory"]);
  EXPECT_EQ(SS::ToJson()["ActiveMissions"].size(), record["ActiveMissions"].size());
}

TEST_F(SaveSlotsTest, ADamagedSlotIsShownSoAndDoesNotLoad) {
  BeginAtVelgrad();
  fs::create_directories(data / "Slots" / "03");
  // The JSON breaks off in the middle. The file is there, so the slot isn't empty, but it can't be
  // read either; the panel needs to tell these two apart.
  WriteFile("Slots/03/Save.json", "{\"CrntLoc\": 4, ");
  const Json before = SS::ToJson();
  const SaveSlots::Header header = SaveSlots::Read(3);
  EXPECT_FALSE(header.empty);
  EXPECT_FALSE(header.readable);
  EXPECT_FALSE(SaveSlots::Load(3));
  // Gives a load that had begun in spite of the false result time to show in the state.
  Play("wait 0.5\n");
  EXPECT_EQ(SS::ToJson(), before);
}

TEST_F(SaveSlotsTest, QuickSaveAndQuickLoadUseTheirOwnSlot) {
  BeginAtVelgrad();
  // With no quick save the game stays where it is and only a message appears.
  Play("comfort quick-load\nwait 0.5\nexpect location.crnt \"Velgrad\"\n");
  EXPECT_EQ(Toast(), "There is no quick save yet.");

  Play("comfort quick-save\n");
  EXPECT_EQ(Toast(), "The game was saved in the quick save slot.");
  EXPECT_TRUE(fs::exists(data / "Slots" / "Quick" / "Save.json"));
  // The quick save has a folder of its own and takes none of the numbered slots.
  EXPECT_TRUE(SaveSlots::Read(1).empty);

  Play("goto Portal\nwait 1.2\nexpect location.crnt \"Portal\"\ncomfort quick-load\nwait 1.2\n"
       "expect location.crnt \"Velgrad\"\n");
}

TEST_F(SaveSlotsTest, OverwritingAndDeletingAskFirst) {
  BeginAtVelgrad();
  // The slots.headers list starts at 0 for the page shown, so headers.0 is Slot1 here.
  Play("tap BttnGameMenu\nexpect menu.open \"game\"\ntap BttnSave\nexpect menu.open \"slots\"\n"
       "expect slots.mode \"save\"\nexpect slots.headers.0.empty true\n"
       // An empty slot takes the save at once.
       "tap Slot1\nexpect menu.open \"slots\"\nexpect slots.headers.0.location \"Velgrad\"\n");
  // The new place shows which save the slot holds: "No" must leave Velgrad there, and only "Yes"
  // puts the present place in.
  Play("goto Portal\nwait 1.2\n"
       "tap Slot1\nexpect menu.open \"confirm\"\ntap BttnNo\nexpect menu.open \"slots\"\n"
       "expect slots.headers.0.location \"Velgrad\"\n"
       "tap Slot1\ntap BttnYes\nexpect menu.open \"slots\"\n"
       "expect slots.headers.0.location \"Wasteland of the Dead Hour\"\n");
  Play("tap BttnDelete\nexpect menu.open \"confirm\"\ntap BttnNo\nexpect slots.headers.0.empty false\n"
       "tap BttnDelete\ntap BttnYes\nexpect menu.open \"slots\"\nexpect slots.headers.0.empty true\n");
  // Deleting takes the whole folder, not just the records in it.
  EXPECT_FALSE(fs::exists(data / "Slots" / "01"));
}

TEST_F(SaveSlotsTest, ThePagesHoldEighteenSlotsAndLoadingShowsTheQuickSave) {
  BeginAtVelgrad();
  ASSERT_TRUE(SaveSlots::Write(18));
  ASSERT_TRUE(SaveSlots::Write(SaveSlots::kQuick));
  // Each page holds six slots, so the sixth on page 3 is 2 * 6 + 6 = 18. Page 4, opened in load
  // mode, starts with the quick save under index 0.
  Play("comfort save\nexpect slots.page 1\nexpect slots.headers.0.index 1\ntap Page3\nexpect slots.page 3\n"
       "expect slots.headers.5.index 18\nexpect slots.headers.5.empty false\nexpect slots.headers.5.hero \"Tarvik\"\n"
       "tap BttnClose\nexpect menu.open null\n"
       "comfort load\nexpect slots.mode \"load\"\ntap Page4\nexpect slots.page 4\n"
       "expect slots.headers.0.index 0\nexpect slots.headers.0.empty false\n");
}

TEST_F(SaveSlotsTest, TheThumbnailIsTheGameWithoutTheMenus) {
  // The pictures need something that really draws, so the game gets a renderer without a window.
  auto renderer = SdlRenderer::Offscreen(1280, 720, VELGRAD_TEST_ASSETS);
  ASSERT_NE(renderer, nullptr);
  BeginAtVelgrad();
  game->SetRenderer(renderer.get());
  // Saved from the slots panel over the game menu, and then with no menu open.
  Play("wait 1\ntap BttnGameMenu\ntap BttnSave\ntap Slot2\ntap BttnClose\nexpect menu.open \"game\"\ntap BttnResume\n"
       "expect menu.open null\ncomfort quick-save\n");
  const SaveSlots::Header slot = SaveSlots::Read(2);
  const SaveSlots::Header quick = SaveSlots::Read(SaveSlots::kQuick);
  ASSERT_FALSE(slot.thumbnail.empty());
  ASSERT_FALSE(quick.thumbnail.empty());
  // The header names a picture the game can draw, of the thumbnail's size.
  EXPECT_EQ(renderer->SpriteSize(slot.thumbnail),
            std::optional<glm::vec2>(glm::vec2(SaveSlots::kThumbWidth, SaveSlots::kThumbHeight)));
  // The header gives the picture as a sprite path without its extension; the last part plus ".png"
  // is the file in the slot's folder.
  const std::string file = slot.thumbnail.substr(slot.thumbnail.rfind('/') + 1) + ".png";
  const std::string quickFile = quick.thumbnail.substr(quick.thumbnail.rfind('/') + 1) + ".png";
  // One was saved under two menus and the other under none. A menu caught in the picture would
  // push the mean difference above 2 out of 255.
  EXPECT_LT(Difference(data / "Slots" / "02" / file, data / "Slots" / "Quick" / quickFile), 2.0);

  // An overwritten slot gets a picture of its own name, and the old one goes.
  Play("comfort save\ntap Slot2\ntap BttnYes\n");
  const SaveSlots::Header again = SaveSlots::Read(2);
  EXPECT_NE(again.thumbnail, slot.thumbnail);
  EXPECT_FALSE(fs::exists(data / "Slots" / "02" / file));
  // The game has only a plain pointer, and the renderer ends with this test body, before the
  // fixture lets go of the game.
  game->SetRenderer(nullptr);
}
