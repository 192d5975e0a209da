/*
 * Loads the game's data into one AssetTree for the checks to read. LoadAssetTree takes the roster,
 * the novel's records and then the dialogs, adding to the report what cannot be read and going on
 * with the rest. The picture helpers answer questions about names against the same root.
 */
#include "lint/AssetTree.h"

#include "platform/AssetName.h"

#include <algorithm>

namespace {

// Goes from text to JSON to record and reports the first step that fails. `record` and `raw` are
// written only after all three succeed, so a caller never holds half a result.
template <typename T>
bool ReadRecord(const std::filesystem::path& path, const std::string& file, Report& report, T& record, Json& raw) {
  std::string text, problem;
  if (!dialog_fields::ReadText(path, text, problem)) {
    report.Add(file, problem);
    return false;
  }
  auto json = dialog_fields::ParseJson(text, problem);
  if (!json) {
    report.Add(file, problem);
    return false;
  }
  auto loaded = dialog_fields::FromJson<T>(*json, file);
  if (!loaded) {
    report.Add(file, loaded.problem);
    return false;
  }
  record = std::move(*loaded.record);
  raw = std::move(*json);
  return true;
}

}  // namespace

void Report::SortByFile() {
  // Stable, so problems of one file keep the order in which they were added.
  std::stable_sort(problems_.begin(), problems_.end(),
                   [](const Problem& a, const Problem& b) { return a.file < b.file; });
}

bool AssetTree::HasPicture(const std::string& sprite) const {
  // Never look outside the tree, whatever the name says.
  if (!AssetName::Valid(sprite)) return false;
  std::error_code ec;
  const std::filesystem::path dir = root / "pictures";
  return std::filesystem::is_regular_file(dir / (sprite + ".svg"), ec) ||
         std::filesystem::is_regular_file(dir / (sprite + ".png"), ec);
}

std::string AssetTree::WhyNoPicture(const std::string& sprite) {
  if (const auto problem = AssetName::Problem(sprite)) {
    return "is not a name inside pictures/ (" + *problem + "); the game skips it";
  }
  return "names no picture (no pictures/" + sprite + ".svg or .png)";
}

AssetTree LoadAssetTree(const std::filesystem::path& root, Report& report) {
  AssetTree tree;
  tree.root = root;

  CharactersRoster roster;
  // On failure the optional stays empty, which tells later checks that there is no roster to
  // compare with.
  if (ReadRecord(root / tree.roster.file, tree.roster.file, report, roster, tree.roster.raw)) {
    tree.roster.roster = std::move(roster);
  }
  LoadNovelData(root, tree.novel, report);

  const std::filesystem::path dialogs = root / kDialogsFolder;
  std::error_code ec;
  if (!std::filesystem::is_directory(dialogs, ec)) {
    report.Add(kDialogsFolder, "no such folder");
    return tree;
  }
  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::recursive_directory_iterator(
           dialogs, std::filesystem::directory_options::skip_permission_denied, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
  }
  if (ec) report.Add(kDialogsFolder, "cannot be listed: " + ec.message());
  // Directory order is unspecified; sorting makes the report the same on every run.
  std::sort(files.begin(), files.end());

  for (const auto& path : files) {
    ++tree.dialogFiles;
    DialogFile entry;
    entry.file = std::filesystem::relative(path, root).generic_string();
    if (ReadRecord(path, entry.file, report, entry.dialog, entry.raw)) {
      // The name comes from the file, without folder or extension.
      entry.dialog.name = path.stem().string();
      tree.dialogs.push_back(std::move(entry));
    }
  }
  return tree;
}
