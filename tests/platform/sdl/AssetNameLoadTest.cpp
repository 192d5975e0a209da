// Picture and sound names from the data never reach files outside their
// folders: a name that would is logged and skipped, like a missing file.
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

TEST(AssetNameLoad, PicturesAndSoundsOutsideTheirFoldersAreSkipped) {
  Debug::ClearLines();
  TestAssets assets;
  // Real files beside the folders, where "../" would reach them.
  std::ofstream(assets.file("outside.svg"))
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20"/></svg>)";
  assets.WriteWav("tone", 0.25, 22050, 1, 16);
  std::filesystem::copy_file(assets.file("audio/tone.wav"), assets.file("outside.wav"));

  auto renderer = SdlRenderer::Offscreen(64, 64, assets.dir());
  ASSERT_NE(renderer, nullptr);
  for (const std::string& name : {std::string("../outside"), (assets.dir() / "outside").string()}) {
    EXPECT_FALSE(renderer->SpriteSize(name).has_value()) << name;
  }
  EXPECT_EQ(CountLogLines("not a name inside pictures/"), 2u);

  auto audio = SdlAudio::Open(assets.dir(), true);
  ASSERT_NE(audio, nullptr);
  EXPECT_GE(audio->LoadClip("tone"), 0);
  EXPECT_EQ(audio->LoadClip("../outside"), -1);
  EXPECT_EQ(audio->LoadClip(std::string("tone\0", 5)), -1);
  EXPECT_EQ(CountLogLines("not a name inside audio/"), 2u);
}

}  // namespace
