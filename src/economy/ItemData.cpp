#include "economy/ItemData.h"


#include "engine/Debug.h"
#include "engine/RecordList.h"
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
  return ReadRecordList<ItemData>(file, "Items", "Нет файла предметов", [](const ItemData& item, const std::string& where) {
    if (!item.Name.empty()) return true;
    Debug::LogError(where + ": an item without a Name");
    return false;
  });
}
