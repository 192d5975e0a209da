#include "economy/ItemData.h"

#include <fstream>
#include <sstream>

#include "engine/Debug.h"
#include "state/SS.h"

namespace {

const std::string& InLang(const std::string& rus, const std::string& eng, const std::string& por) {
  static const std::string none;
  switch (SS::sv->Lang) {
    case lng::rus: return rus;
    case lng::eng: return eng;
    case lng::por: return por;
  }
  return none;
}

}  // namespace

std::string ItemData::NameInLang() const { return InLang(NameRus, NameEng, NamePor); }
std::string ItemData::DescriptionInLang() const { return InLang(DescroptionRus, DescroptionEng, DescroptionPor); }

std::vector<std::shared_ptr<ItemData>> ItemData::Load(const std::filesystem::path& file) {
  std::vector<std::shared_ptr<ItemData>> out;
  std::ifstream in(file);
  if (!in) {
    Debug::LogError("Нет файла предметов " + file.string());
    return out;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string problem;
  const std::optional<JsonReader> parsed = json_fields::Parse<JsonReader>(text.str(), problem);
  if (!parsed) {
    Debug::LogError(file.string() + ": " + problem);
    return out;
  }
  const JsonReader& root = *parsed;
  if (!root.is_object() || !root.contains("Items") || !root.at("Items").is_array()) {
    Debug::LogError(file.string() + ": no \"Items\" list");
    return out;
  }
  int index = 0;
  for (const auto& entry : root.at("Items")) {
    const std::string where = file.filename().string() + " Items[" + std::to_string(index++) + "]";
    auto item = std::make_shared<ItemData>();
    try {
      entry.get_to(*item);
    } catch (const json_fields::FieldError& e) {
      Debug::LogError(where + ": " + e.what());
      continue;
    }
    if (item->Name.empty()) {
      Debug::LogError(where + ": an item without a Name");
      continue;
    }
    out.push_back(std::move(item));
  }
  return out;
}
