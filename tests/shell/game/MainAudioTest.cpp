/*
 * Tests the background music of the running game: which piece plays, how each hero's playlist
 * advances, and the mixer levels at a start. StartPlaying edits the save before the game starts,
 * and the tests then let time pass with Seconds or run script lines such as music fon. Results are
 * read from MainAudio's current piece and from IndexMusic, the hero's place in the playlist, which
 * is kept in the save record.
 */
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "fights/ClickerIconPlayer.h"
#include "missions/NovelFixture.h"
#include "platform/sdl/SdlAudio.h"
#include "shell/MainAudio.h"

namespace {

// The novel with the silent device the headless runner plays through: clips
// have their real lengths, nothing is heard.
class Music : public NovelFixture {
 protected:
  std::unique_ptr<SdlAudio> audio;

  void SetUp() override {
    NovelFixture::SetUp();
    audio = SdlAudio::Open(VELGRAD_TEST_ASSETS, true);
    AudioSource::SetDevice(audio.get());
  }
  void TearDown() override {
    // The game goes first, while the audio device is still set; the device object itself lives
    // until the fixture is destroyed.
    game.reset();
    AudioSource::SetDevice(nullptr);
    NovelFixture::TearDown();
  }
  // A story under way: the opening dialog is behind the player.
  void StartPlaying(const std::function<void(Json&)>& edit = {}) {
    StartStory([&](Json& save) {
      for (Json& entry : save["Dialogs"]) {
        if (entry["Name"] == "start") entry["Remove"] = true;
      }
      if (edit) edit(save);
    });
  }
  MainAudio& Audio() { return *MainAudio::Static; }
  int Index() { return ClickerIconPlayer::ActiveHero().IndexMusic; }
  static float Db(const char* parameter) {
    float db = 1234.0f;
    AudioMixer::GetFloat(parameter, db);
    return db;
  }
};

TEST_F(Music, TheStartScreenWaitsForTheStoryToPlay) {
  Start();
  Frames(3);
  ASSERT_TRUE(MainAudio::Static);
  EXPECT_EQ(Audio().Playing(), "") << "no playlist before the opening dialog";
  Audio().PlayStart();
  EXPECT_EQ(Audio().Playing(), "music_start");
}

TEST_F(Music, OnceTheStoryIsUnderWayTheHerosPlaylistGoesOn) {
  // The saved 0 becomes 1 on starting; indices count from 0 and clip names from 1, hence
  // music_tarvik_2.
  StartPlaying([](Json& save) { save["Tarvik"]["IndexMusic"] = 0; });
  EXPECT_EQ(Audio().Playing(), "music_tarvik_2") << "every start moves on one piece";
  EXPECT_EQ(Index(), 1);
  // When the piece ends the next one follows, and the place is kept.
  const float length = MainAudio::Static->AudioSource->clipLength();
  ASSERT_GT(length, 0.0f);
  Seconds(length + 0.1f);
  EXPECT_EQ(Audio().Playing(), "music_tarvik_3");
  EXPECT_EQ(Index(), 2);
}

TEST_F(Music, EachHeroResumesTheirOwnPlaylist) {
  StartPlaying([](Json& save) {
    save["Tarvik"]["IndexMusic"] = 0;
    save["Voviz"]["IndexMusic"] = 1;
  });
  ASSERT_EQ(Index(), 1);
  // Voviz goes from 1 to 2 on the switch, and Tarvik, left at 1, goes on to 2 when he returns.
  Script("hero Voviz\nmusic fon\n");
  EXPECT_EQ(Audio().Playing(), "music_voviz_3");
  EXPECT_EQ(Index(), 2);
  Script("hero Tarvik\nmusic fon\n");
  EXPECT_EQ(Audio().Playing(), "music_tarvik_3") << "Tarvik was at his second piece";
  EXPECT_EQ(SS::sv->Voviz->IndexMusic, 2);
}

TEST_F(Music, ThePieceAfterTheLastIsTheFirst) {
  // The start moves 1 to 2, and the next step wraps from 2 to 0.
  StartPlaying([](Json& save) { save["Tarvik"]["IndexMusic"] = 1; });
  ASSERT_EQ(Index(), 2);  // the last of three
  Script("music fon\n");
  EXPECT_EQ(Index(), 0);
  EXPECT_EQ(Audio().Playing(), "music_tarvik_1");
}

TEST_F(Music, SinglePiecesLeaveThePlaylistToComeBack) {
  StartPlaying([](Json& save) { save["Tarvik"]["IndexMusic"] = 0; });
  // Taken before the script runs, since the source then holds the battle clip and its length.
  const float length = MainAudio::Static->AudioSource->clipLength();
  Script("music battle\n");
  EXPECT_EQ(Audio().Playing(), "music_battle");
  Seconds(length + 0.1f);
  EXPECT_EQ(Audio().Playing(), "music_tarvik_3") << "the playlist's wait ended and took the source back";
}

TEST_F(Music, TheVolumesAreSetFromTheSaveAtEveryStart) {
  struct Case {
    float music, sound, musicDb, soundDb;
  };
  // At a start both volumes use the 80 dB span: a sound fill of 0.25 gives -80 + 20 = -60, and a
  // full one gives 0, not the slider's 6.
  for (const Case& c : {Case{0.0f, 0.0f, -80.0f, -80.0f}, Case{1.0f, 1.0f, 0.0f, 0.0f}, Case{0.5f, 0.25f, -40.0f, -60.0f}}) {
    StartPlaying([&](Json& save) {
      save["MusicFill"] = c.music;
      save["SoundFill"] = c.sound;
    });
    EXPECT_FLOAT_EQ(Db("MusicVolume"), c.musicDb) << c.music;
    EXPECT_FLOAT_EQ(Db("SoundVolume"), c.soundDb) << c.sound;
  }
}

}  // namespace
