/*
 * Exercises clip loading, sound channels, music and device fallback, mostly by calling SdlAudio
 * and then asking SDL_mixer what it was left with. Clips are written as WAV files into a temporary
 * assets folder, loaded by name into an index, and played through that index. Mixer volumes and
 * channels belong to the whole process, which is why the tests can read them directly with the
 * Mix_ functions. The fixture tests run on a silent SdlAudio; the device tests open their own,
 * under changed environment variables where a failing device is wanted.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "SdlTestSupport.h"

namespace {

// Gives each test its own assets folder and its own silent SdlAudio. Members are destroyed in
// reverse order, so the audio closes before the folder that its clips came from goes away.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::ClearLines();
    assets.WriteWav("tone", 0.5, 22050, 1, 16);
    audio = SdlAudio::Open(assets.dir(), true);
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(audio->silent());
  }
  TestAssets assets;
  std::unique_ptr<SdlAudio> audio;
};

// A pitched play is a resampled copy of the clip, made once per pitch.
TEST_F(AudioTest, APitchedSoundPlaysFromAShorterCopy) {
  const int clip = audio->LoadClip("tone");
  ASSERT_GE(clip, 0);
  const int plain = audio->PlaySound(clip, 1.0f);
  ASSERT_GE(plain, 0);
  const Uint32 plainBytes = Mix_GetChunk(plain)->alen;
  const int higher = audio->PlayPitched(clip, 1.0f, 2.0f);
  ASSERT_GE(higher, 0);
  Mix_Chunk* copy = Mix_GetChunk(higher);
  // Pitch 2 reads the clip twice as fast and so needs half the bytes; the 8 bytes of slack allow
  // for rounding to whole frames.
  EXPECT_NEAR(static_cast<double>(copy->alen), plainBytes / 2.0, 8.0);
  const int again = audio->PlayPitched(clip, 1.0f, 2.0f);
  ASSERT_GE(again, 0);
  // Comparing the chunk pointers, not just the lengths, shows that the second play reuses the
  // cached copy.
  EXPECT_EQ(Mix_GetChunk(again), copy) << "one copy per pitch";
  const int asRecorded = audio->PlayPitched(clip, 1.0f, 1.0f);
  ASSERT_GE(asRecorded, 0);
  EXPECT_EQ(Mix_GetChunk(asRecorded)->alen, plainBytes);
}

struct WavCase {
  double seconds;
  int rate, channels, bits;
};

// The length is read from the file, whatever format it was written in.
TEST_F(AudioTest, ClipLengthIsTheDecodedLength) {
  // The formats vary rate, channel count and sample width together, so a length worked out from
  // the raw byte count with one fixed format would miss at least one case.
  const WavCase cases[] = {{0.5, 22050, 1, 16}, {0.25, 44100, 2, 16}, {1.5, 8000, 1, 8}, {0.1, 48000, 2, 16}};
  for (const WavCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.seconds << " s " << c.rate << " Hz " << c.channels << " ch " << c.bits
                                      << " bit");
    const std::string name = "clip-" + std::to_string(c.rate) + "-" + std::to_string(c.channels) + "-" +
                             std::to_string(c.bits);
    assets.WriteWav(name, c.seconds, c.rate, c.channels, c.bits);
    const int clip = audio->LoadClip(name);
    ASSERT_GE(clip, 0);
    EXPECT_NEAR(audio->ClipLength(clip), c.seconds, 1e-3);
  }
  EXPECT_NEAR(audio->ClipLength(audio->LoadClip("tone")), 0.5, 1e-3);
}

TEST_F(AudioTest, ClipsAreLoadedOnceAndMissingOnesLoggedOnce) {
  const int tone = audio->LoadClip("tone");
  EXPECT_EQ(audio->LoadClip("tone"), tone);
  EXPECT_EQ(audio->LoadClip("no-such-clip"), -1);
  EXPECT_EQ(audio->LoadClip("no-such-clip"), -1);
  // Two failed loads leave one log line, so the failure has to be remembered by name.
  EXPECT_EQ(CountLogLines("no-such-clip"), 1u);
  // This file exists but cannot be decoded, a different failure from the missing one above, with
  // the same result of -1 and one log line.
  std::ofstream(assets.file("audio/garbage.wav")) << "this is not a sound";
  EXPECT_EQ(audio->LoadClip("garbage"), -1);
  EXPECT_EQ(CountLogLines("'garbage'"), 1u);
  // An index outside the loaded clips, negative or too large, has length zero, so the -1 of a
  // failed load can be passed straight on.
  EXPECT_EQ(audio->ClipLength(-1), 0.0f);
  EXPECT_EQ(audio->ClipLength(99), 0.0f);
}

// Music streams on its own: its volume is the music gain exactly, and the
// sounds playing beside it neither take nor change it.
TEST_F(AudioTest, MusicPlaysApartFromTheSounds) {
  // Long enough that every sound is still playing when the test looks.
  assets.WriteWav("long", 5.0, 22050, 1, 16);
  const int tone = audio->LoadClip("long");
  audio->PlayMusic(tone, true, 0.5f);
  EXPECT_TRUE(audio->MusicPlaying());
  // Gain 0.5 of SDL_mixer's full volume of 128 is 64; passing -1 reads the volume without changing
  // it.
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
  audio->SetMusicGain(0.25f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 32);
  std::vector<int> channels;
  // Takes as many channels as there are. The loop below finds them distinct and within 0 to
  // kChannels - 1, which means that all are busy and the next play must fail.
  for (int i = 0; i < SdlAudio::kChannels; ++i) channels.push_back(audio->PlaySound(tone, 1.0f));
  for (int channel : channels) {
    EXPECT_GE(channel, 0);
    EXPECT_LT(channel, SdlAudio::kChannels);
    EXPECT_EQ(std::count(channels.begin(), channels.end(), channel), 1) << "channel " << channel << " twice";
  }
  EXPECT_EQ(audio->PlaySound(tone, 1.0f), -1) << "every sound channel is busy";
  EXPECT_EQ(Mix_VolumeMusic(-1), 32) << "sounds left the music alone";
  // One past the last sound channel: the call has to be ignored and must not reach the music.
  audio->StopSound(SdlAudio::kChannels);  // not a sound channel
  EXPECT_TRUE(audio->MusicPlaying());
  audio->StopMusic();
  EXPECT_FALSE(audio->MusicPlaying());
  // Stopping the music leaves the sounds running, the reverse of the check above.
  EXPECT_NE(Mix_Playing(channels[0]), 0);
  audio->StopSound(channels[0]);
  EXPECT_EQ(Mix_Playing(channels[0]), 0);
}

// A new piece replaces the stream; the same piece again starts over.
TEST_F(AudioTest, AnotherPieceReplacesTheMusicAndStopEndsIt) {
  assets.WriteWav("one", 5.0, 22050, 1, 16);
  assets.WriteWav("two", 3.0, 44100, 2, 16);
  const int one = audio->LoadClip("one");
  const int two = audio->LoadClip("two");
  EXPECT_NEAR(audio->ClipLength(two), 3.0, 1e-3);
  audio->PlayMusic(one, false, 1.0f);
  audio->PlayMusic(two, true, 1.0f);
  EXPECT_TRUE(audio->MusicPlaying());
  // Restarts the piece that is already playing, this time without looping.
  audio->PlayMusic(two, false, 1.0f);
  EXPECT_TRUE(audio->MusicPlaying());
  audio->StopMusic();
  EXPECT_FALSE(audio->MusicPlaying());
  audio->PlayMusic(-1, true, 1.0f);  // no such clip: nothing starts
  EXPECT_FALSE(audio->MusicPlaying());
}

TEST_F(AudioTest, GainsMapToMixerVolumes) {
  const int tone = audio->LoadClip("tone");
  // Gains are clamped to 0..1 and then scaled to 0..128, so 1.5 gives 128 and -0.2 gives 0.
  const std::pair<float, int> cases[] = {{0.0f, 0}, {0.01f, 1}, {0.5f, 64}, {1.0f, 128}, {1.5f, 128}, {-0.2f, 0}};
  for (auto [gain, volume] : cases) {
    SCOPED_TRACE(gain);
    const int channel = audio->PlaySound(tone, gain);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Volume(channel, -1), volume);
    // Sets the complement, which pins down the rounding: 0.01 is 1.28 and becomes 1, while 0.99 is
    // 126.72 and must become 127, where cutting off the fraction would give 126.
    audio->SetSoundGain(channel, 1.0f - std::clamp(gain, 0.0f, 1.0f));
    EXPECT_EQ(Mix_Volume(channel, -1), 128 - volume);
    // Frees the channel for the next case.
    audio->StopSound(channel);
    audio->SetMusicGain(gain);
    EXPECT_EQ(Mix_VolumeMusic(-1), volume);
  }
}

// No device (no sound card, no server): the game carries on silently with
// the same clips and lengths.
TEST(AudioDeviceTest, FailingDeviceFallsBackToSilence) {
  Debug::ClearLines();
  // SDL knows no driver of this name, so opening fails on every machine, even though the call
  // below does not ask for silence.
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-audio-driver");
  TestAssets assets;
  assets.WriteWav("tone", 0.5, 22050, 1, 16);
  auto audio = SdlAudio::Open(assets.dir(), false);
  ASSERT_NE(audio, nullptr);
  EXPECT_TRUE(audio->silent());
  EXPECT_TRUE(Debug::Contains("playing silent"));
  const int tone = audio->LoadClip("tone");
  ASSERT_GE(tone, 0);
  EXPECT_NEAR(audio->ClipLength(tone), 0.5, 1e-3);
  audio->PlayMusic(tone, true, 1.0f);
  EXPECT_TRUE(audio->MusicPlaying());
}

// ALSA with no card to open (ALSA_CARD names none) talks on stderr while
// SDL probes; only the game's own warning may be left.
TEST(AudioDeviceTest, NoSoundCardMeansOneWarningAndNoAlsaNoise) {
  Debug::ClearLines();
  ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
  ScopedEnv card("ALSA_CARD", "no-such-card");
  TestAssets assets;
  const std::filesystem::path log = assets.file("stderr.txt");
  // Flushed before descriptor 2 is redirected, so earlier buffered text goes to the real stderr
  // and not into the log that is searched below.
  std::fflush(stderr);
  // Works on the descriptor itself because the ALSA library writes from C code, out of reach of a
  // C++ stream redirect.
  const int saved = ::dup(2);
  const int file = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(file, 0);
  ::dup2(file, 2);
  auto audio = SdlAudio::Open(assets.dir(), false);
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(file);
  ::close(saved);
  // Checked only after stderr is back: a failing ASSERT returns at once and would leave the rest
  // of the run writing to the log file.
  ASSERT_NE(audio, nullptr);
  std::ifstream in(log);
  const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
  // The warning is required only if opening ended in silence; the check for ALSA noise holds
  // either way.
  if (audio->silent()) {
    EXPECT_TRUE(Debug::Contains("playing silent"));
  }
}

TEST(AudioDeviceTest, OpensAgainAfterClosing) {
  TestAssets assets;
  assets.WriteWav("tone", 0.5, 22050, 1, 16);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    {
      // The inner block destroys the audio before the checks below, which expect SDL's audio
      // subsystem to be fully shut down each round.
      auto audio = SdlAudio::Open(assets.dir(), true);
      EXPECT_TRUE(SdlContext::Running(SdlContext::Audio));
      EXPECT_NEAR(audio->ClipLength(audio->LoadClip("tone")), 0.5, 1e-3);
    }
    EXPECT_FALSE(SdlContext::Running(SdlContext::Audio));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
}

}  // namespace
