// Inputs the dialog_play fuzz target once failed on, played as the target
// plays them, so the fault stays fixed without a fuzz build.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DialogFixture.h"
#include "platform/AssetName.h"

namespace {

const std::filesystem::path kInputs = std::filesystem::path(__FILE__).parent_path() / "fixtures" / "fuzz";

std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class DialogFuzzInputs : public DialogFixture {};

// The target's input is the dialog file, a NUL, then bytes steering the
// player; these inputs steer nothing but what their bytes after the NUL
// choose by default (Russian, no gems, the plain start, looking on without
// a tap), so only the dialog part is needed.
TEST_F(DialogFuzzInputs, APictureOutsideTheAssetsFolderNeverReachesTheRenderer) {
  const std::string input = Slurp(kInputs / "fon_outside_assets.bin");
  const auto nul = input.find('\0');
  ASSERT_NE(nul, std::string::npos) << "the input lost its steering bytes";
  auto loaded = DialogData::FromText(std::string_view(input).substr(0, nul), "fuzz.json");
  ASSERT_TRUE(loaded) << loaded.error;
  ASSERT_TRUE(loaded.record->Phrases.at(0).Fon);
  const std::string fon = *loaded.record->Phrases.at(0).Fon;
  ASSERT_TRUE(AssetName::Problem(fon)) << "the input no longer names a picture outside: " << fon;

  SS::sv = std::make_shared<SS::Save>();
  SS::sv->Lang = lng::rus;
  SS::sv->Gem = 0;
  Compose({std::make_shared<DialogData>(std::move(*loaded.record))});
  Dialog::Build("fuzz");
  int drawn = 0;
  // Longer than the picture's fade in and the box's own showing.
  for (int frame = 0; frame < 300 && !Boxes().empty(); ++frame) {
    scene.Step(kFrame);
    ui.Draw(scene, Color{});
    for (const SpriteDraw& draw : renderer.sprites) {
      ++drawn;
      EXPECT_FALSE(AssetName::Problem(draw.sprite)) << "frame " << frame << " draws \"" << draw.sprite << "\"";
    }
  }
  EXPECT_GT(drawn, 0) << "the box drew nothing, so the check saw nothing";
}

}  // namespace
