/*
 * Loads the novel scene's JSON files and provides the field readers that the checks share. A file
 * that cannot be used is reported once during loading and left without JSON, so later checks can
 * skip it silently. The readers first look the key up, then test its type, and only then convert.
 * A failure at either step adds one problem and returns none, so callers need to handle only the
 * values they get.
 */
#include "lint/NovelData.h"

#include <algorithm>

#include "common/ToolText.h"
#include "dialogs/PhraseList.h"

namespace {

// Stops at the first failure, so one file gives at most one problem here. A returned value always
// has an object at the top, which the checks count on when they look up keys in it.
std::optional<Json> ReadJson(const std::filesystem::path& path, const std::string& file, Report& report) {
  std::error_code ec;
  // With the error code, a failing file system query gives false instead of throwing, and the file
  // is then reported as missing.
  if (!std::filesystem::is_regular_file(path, ec)) {
    report.Add(file, "missing (the game reads it at the start of the novel scene)");
    return std::nullopt;
  }
  std::string text, problem;
  if (!dialog_fields::ReadText(path, text, problem)) {
    report.Add(file, problem);
    return std::nullopt;
  }
  auto json = dialog_fields::ParseJson(text, problem);
  if (!json) {
    report.Add(file, problem);
    return std::nullopt;
  }
  if (!json->is_object()) {
    report.Add(file, "the top level must be an object");
    return std::nullopt;
  }
  return json;
}

// Words for the messages, matching how a person would describe the value. Whole and fractional
// numbers are both "number", so 2.5 in a whole-number field reads "must be a whole number, not
// number".
const char* TypeName(const Json& value) {
  if (value.is_string()) return "text";
  if (value.is_boolean()) return "true/false";
  if (value.is_number()) return "number";
  if (value.is_array()) return "list";
  if (value.is_object()) return "object";
  return "null";
}

}  // namespace

void LoadNovelData(const std::filesystem::path& root, NovelData& data, Report& report) {
  // The same string serves as the path below the root and as the file name in the report.
  for (JsonFile* f : {&data.items, &data.missions, &data.map, &data.enemies}) f->json = ReadJson(root / f->file, f->file, report);

  const std::filesystem::path folder = root / kLayoutsFolder;
  std::error_code ec;
  data.layoutsFolder = std::filesystem::is_directory(folder, ec);
  // The flag lets later code tell a missing folder from an empty one, since the list of layouts is
  // empty in both cases.
  if (!data.layoutsFolder) {
    report.Add(kLayoutsFolder, "no such folder (every location needs its layout)");
    return;
  }
  std::vector<std::filesystem::path> files;
  // Advances with increment(ec) because ++ would throw on an error. When listing fails halfway the
  // loop ends, and the files found so far are still loaded.
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
  }
  if (ec) report.Add(kLayoutsFolder, "cannot be listed: " + ec.message());
  // A directory is listed in no particular order; sorting makes the layouts and their problems
  // come out the same on every run.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    LayoutFile layout;
    // generic_string writes forward slashes on every platform, which keeps the report's file names
    // alike.
    layout.file = std::filesystem::relative(path, root).generic_string();
    layout.stem = path.stem().string();
    if (auto json = ReadJson(path, layout.file, report)) {
      layout.json = std::move(*json);
      data.layouts.push_back(std::move(layout));
    }
  }
}

namespace json_look {

std::string At(const std::string& where) { return where.empty() ? "" : where + ": "; }

namespace {

// Shared first step of the readers. The pointer leads into the record itself, so it must not
// outlive the record.
const Json* Get(const std::string& file, const std::string& where, const Json& record, std::string_view key,
                Report& report) {
  auto it = record.find(std::string(key));
  if (it == record.end()) {
    report.Add(file, At(where) + std::string(key) + " is missing");
    return nullptr;
  }
  return &*it;
}

void WrongType(const std::string& file, const std::string& where, std::string_view key, const char* wanted,
               const Json& value, Report& report) {
  report.Add(file, At(where) + std::string(key) + ": must be " + wanted + ", not " + TypeName(value));
}

}  // namespace

std::optional<std::string> Text(const std::string& file, const std::string& where, const Json& record,
                                std::string_view key, Report& report) {
  const Json* value = Get(file, where, record, key, report);
  if (!value) return std::nullopt;
  if (!value->is_string()) {
    WrongType(file, where, key, "text", *value, report);
    return std::nullopt;
  }
  return value->get<std::string>();
}

std::optional<std::int64_t> Whole(const std::string& file, const std::string& where, const Json& record,
                                  std::string_view key, Report& report) {
  const Json* value = Get(file, where, record, key, report);
  if (!value) return std::nullopt;
  // The test is on how the number is written: 3 passes, while 3.0 is stored as a fraction and is
  // refused.
  if (!value->is_number_integer()) {
    WrongType(file, where, key, "a whole number", *value, report);
    return std::nullopt;
  }
  return value->get<std::int64_t>();
}

std::optional<bool> Flag(const std::string& file, const std::string& where, const Json& record,
                         std::string_view key, Report& report) {
  const Json* value = Get(file, where, record, key, report);
  if (!value) return std::nullopt;
  if (!value->is_boolean()) {
    WrongType(file, where, key, "true or false", *value, report);
    return std::nullopt;
  }
  return value->get<bool>();
}

const Json* List(const std::string& file, const std::string& where, const Json& record, std::string_view key,
                 Report& report) {
  const Json* value = Get(file, where, record, key, report);
  if (!value) return nullptr;
  if (!value->is_array()) {
    WrongType(file, where, key, "a list", *value, report);
    return nullptr;
  }
  return value;
}

void CheckRect(const std::string& file, const std::string& where, const Json& record, Report& report) {
  const Json* rect = List(file, where, record, "Rect", report);
  if (!rect) return;
  // The size is part of the same test, so the elements at 2 and 3 are read only when there are
  // exactly four numbers. [10, 20, 0, 50] gets past it and then fails for its width of 0; x and y
  // may be negative.
  bool numbers = rect->size() == 4;
  for (const Json& v : *rect) numbers = numbers && v.is_number();
  if (!numbers) {
    report.Add(file, where + ": Rect must be four numbers (x, y, width, height)");
  } else if ((*rect)[2].get<double>() <= 0 || (*rect)[3].get<double>() <= 0) {
    report.Add(file, where + ": Rect has no area (width and height must be above 0)");
  }
}

void ThreeLanguages(const std::string& file, const std::string& where, const Json& record, std::string_view stem,
                    Report& report, bool optional) {
  static constexpr std::string_view kLanguages[] = {"Rus", "Eng", "Por"};
  // The early return needs all three keys to be absent. If only the Eng text is there, the loop
  // below runs and reports Rus and Por as missing.
  if (optional && std::none_of(std::begin(kLanguages), std::end(kLanguages), [&](std::string_view lang) {
        return record.contains(std::string(stem) + std::string(lang));
      })) {
    return;
  }
  for (std::string_view lang : kLanguages) {
    const std::string key = std::string(stem) + std::string(lang);
    auto text = Text(file, where, record, key, report);
    // Finds nothing both in an empty text and in one made only of spaces, tabs and line breaks, so
    // one test covers both.
    if (text && text->find_first_not_of(" \t\r\n") == std::string::npos) {
      report.Add(file, At(where) + key + " is empty");
    }
  }
}

void UnknownKeys(const std::string& file, const std::string& where, const Json& record,
                 const std::vector<std::string_view>& known, Report& report) {
  // Iterating over a list would give its indexes as keys and report each as an unknown field, so
  // anything but an object is left to other checks.
  if (!record.is_object()) return;
  for (const auto& [key, value] : record.items()) {
    // Names are compared exactly, including case: "name" is unknown even where "Name" is known.
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      report.Add(file, At(where) + key + ": unknown field, the game ignores it");
    }
  }
}

}  // namespace json_look
