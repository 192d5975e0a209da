/*
 * Reads the opponents' file into records, drops those whose Name is outside the game's list, and
 * converts the rest in file order.
 */
#include "fights/EnemyRecord.h"

#include "engine/Debug.h"
#include "engine/RecordList.h"

Clicker::Enemy EnemyRecord::ToEnemy() const {
  // The member Color hides the type of that name, hence the leading colons.
  return {NameRus, NameEng, NamePor, Lvl, Name, Icon, Sprite, ::Color{Color.r, Color.g, Color.b, Color.a}};
}

std::vector<Clicker::Enemy> EnemyRecord::Load(const std::filesystem::path& file) {
  const auto records = ReadRecordList<EnemyRecord>(
      file, "Enemies", "Нет файла противников", [](const EnemyRecord& record, const std::string& where) {
        // A negative value turns into a huge unsigned one, so this single comparison rejects both
        // -1 and numbers past the end.
        const auto value = static_cast<std::size_t>(record.Name);
        if (value < Clicker::EnemyNames().size()) return true;
        Debug::LogError(where + ": no opponent " + std::to_string(static_cast<int>(record.Name)));
        return false;
      });
  std::vector<Clicker::Enemy> out;
  out.reserve(records.size());
  for (const auto& record : records) out.push_back(record->ToEnemy());
  return out;
}
