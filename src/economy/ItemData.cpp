/*
 * Gives an item's texts in the current language and reads the catalogue from a JSON file, dropping
 * any record without a Name, since held items are matched to the catalogue by it.
 */
#include "economy/ItemData.h"

#include "engine/Debug.h"
#include "engine/RecordList.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"

std::string ItemData::NameInLang() const { return LaungeSystem::InLang(NameRus, NameEng, NamePor); }
std::string ItemData::DescriptionInLang() const { return LaungeSystem::InLang(DescroptionRus, DescroptionEng, DescroptionPor); }

std::vector<std::shared_ptr<ItemData>> ItemData::Load(const std::filesystem::path& file) {
  return ReadRecordList<ItemData>(file, "Items", "Нет файла предметов", [](const ItemData& item, const std::string& where) {
    if (!item.Name.empty()) return true;
    Debug::LogError(where + ": an item without a Name");
    return false;
  });
}
