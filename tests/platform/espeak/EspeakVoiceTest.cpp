#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/espeak/EspeakSpeech.h"
#include "platform/espeak/EspeakVoice.h"
#include "platform/sdl/SdlTestSupport.h"

namespace {

double Loudness(const std::vector<std::int16_t>& samples) {
  double sum = 0.0;
  for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST(EspeakVoice, SpeaksEachOfTheGamesLanguagesAsSound) {
  std::string error;
  auto voice = EspeakVoice::Open(&error);
  ASSERT_TRUE(voice) << error;
  ASSERT_GT(voice->sampleRate(), 8000);
  struct Case {
    const char* language;
    const char* text;
  };
  std::vector<std::vector<std::int16_t>> spoken;
  for (const Case& c : {Case{"ru", "Тарвик, где все?"}, Case{"en", "Tarvik, where is everybody?"},
                        Case{"pt", "Tarvik, onde estão todos?"}}) {
    const auto samples = voice->Synthesise(c.text, c.language);
    // Longer than half a second, and far louder than silence.
    EXPECT_GT(samples.size(), static_cast<std::size_t>(voice->sampleRate() / 2)) << c.language;
    EXPECT_GT(Loudness(samples), 500.0) << c.language;
    spoken.push_back(samples);
  }
  // Each in a voice of its own: not the same sound three times.
  EXPECT_NE(spoken[0], spoken[1]);
  EXPECT_NE(spoken[1], spoken[2]);
}

TEST(EspeakVoice, ACancelledPhraseStopsBeingMade) {
  auto voice = EspeakVoice::Open();
  ASSERT_TRUE(voice);
  const std::atomic<bool> cancel{true};
  EXPECT_TRUE(voice->Synthesise("A long phrase that nobody will hear any more.", "en", &cancel).empty());
  EXPECT_FALSE(voice->Synthesise("Heard.", "en").empty());
}

TEST(EspeakSpeech, SpeaksOnItsOwnThreadAndWritesTheWavItWasAskedFor) {
  // SDL's silent driver, whatever sound server the machine runs: the test
  // hears the voice through its WAV, and a server's client library would
  // bring its own leaks into the sanitizers' count.
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  const std::filesystem::path wav = std::filesystem::temp_directory_path() / "velgrad-espeak-test.wav";
  std::filesystem::remove(wav);
  ::setenv(EspeakSpeech::kWavVariable, wav.c_str(), 1);
  std::string error;
  auto speech = EspeakSpeech::Open(&error);
  ::unsetenv(EspeakSpeech::kWavVariable);
  ASSERT_TRUE(speech) << error;
  speech->Speak("Hello, Tarvik.", "en");
  EXPECT_TRUE(speech->IsSpeaking());
  for (int i = 0; i < 1000 && (speech->IsSpeaking() || !std::filesystem::exists(wav)); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  speech->Stop();
  EXPECT_FALSE(speech->IsSpeaking());
  ASSERT_TRUE(std::filesystem::exists(wav));
  std::ifstream in(wav, std::ios::binary);
  char riff[4] = {};
  in.read(riff, 4);
  EXPECT_EQ(std::string(riff, 4), "RIFF");
  EXPECT_GT(std::filesystem::file_size(wav), 44u + 8000u);  // the header and well over a tenth of a second
  std::filesystem::remove(wav);
}

}  // namespace
