// Every reader of the novel's data files shares the one nesting limit: a
// layout, map, item or mission file nested tens of thousands of levels deep
// is a data error that the log names, not a stack overflow.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "economy/ItemData.h"
#include "engine/Debug.h"
#include "locations/LocationLayout.h"
#include "locations/MapData.h"
#include "missions/MissionManager.h"
#include "support/TempDir.h"

namespace {

std::string Nested(const std::string& key, int depth) {
  return "{\"" + key + "\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

struct Reader {
  const char* name;
  const char* key;
  std::function<bool(const std::string& text, const std::filesystem::path& file)> readsNothing;
};

std::string WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file) << text;
  return text;
}

}  // namespace

TEST(NovelDataNesting, DeepFilesAreDataErrorsForEveryReader) {
  TempDir dir;
  const Reader readers[] = {
      {"layout", "Objects",
       [](const std::string& text, const std::filesystem::path&) {
         return LocationLayout::Parse(text, "Deep.json").Objects.empty();
       }},
      {"map", "Places",
       [](const std::string& text, const std::filesystem::path&) {
         return MapData::Parse(text, "map.json").Places.empty();
       }},
      {"items", "Items",
       [](const std::string& text, const std::filesystem::path& file) {
         WriteFile(file, text);
         return ItemData::Load(file).empty();
       }},
      {"missions", "Missions",
       [](const std::string& text, const std::filesystem::path& file) {
         WriteFile(file, text);
         return MissionManager::LoadMissions(file).empty();
       }},
  };
  for (const Reader& reader : readers) {
    SCOPED_TRACE(reader.name);
    Debug::ClearLines();
    EXPECT_TRUE(reader.readsNothing(Nested(reader.key, 50000), dir.path() / "deep.json"));
    EXPECT_TRUE(Debug::Contains("nested more than")) << "the log says why the file was refused";
  }
}
