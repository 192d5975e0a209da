#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "dialogs/Character.h"
#include "engine/JsonFields.h"
#include "state/Value.h"

// Reading the dialog records. Authors write these files by hand, so a wrong
// value is reported with where it sits ("Phrases[2].Menu[0].JumpNextIndex:
// must be a whole number, not string") and stops the read: the records
// follow the one data-error policy of json_fields::Reading, strictly.
namespace dialog_fields {

using json_fields::FieldError;
using json_fields::PlainMessage;

// A record read from a file, or what is wrong with the file.
template <typename T>
struct Loaded {
  std::optional<T> record;
  std::string problem;  // what is wrong, without the file's name
  std::string error;    // "<file>: <problem>"
  explicit operator bool() const { return record.has_value(); }
};

// The whole file as text; false with `problem` set when it cannot be read
// (missing, not a regular file, too large).
bool ReadText(const std::filesystem::path& file, std::string& text, std::string& problem);

template <typename T>
Loaded<T> FromJson(const Json& json, const std::string& file) {
  Loaded<T> out;
  try {
    T record{};
    json_fields::ReadStrict(json, record);
    out.record = std::move(record);
    return out;
  } catch (const FieldError& e) {
    out.problem = e.path().empty() ? "the top level " + e.problem() : e.path() + ": " + e.problem();
  } catch (const nlohmann::json::exception& e) {
    out.problem = PlainMessage(e);
  }
  out.error = file + ": " + out.problem;
  return out;
}

// The parsed file, or none with `problem` set ("parse error at line 3, ...").
std::optional<Json> ParseJson(std::string_view text, std::string& problem);

template <typename T>
Loaded<T> FromText(std::string_view text, const std::string& file) {
  std::string problem;
  if (auto json = ParseJson(text, problem)) return FromJson<T>(*json, file);
  Loaded<T> out;
  out.problem = problem;
  out.error = file + ": " + problem;
  return out;
}

template <typename T>
Loaded<T> LoadRecord(const std::filesystem::path& file) {
  std::string text, problem;
  if (!ReadText(file, text, problem)) {
    Loaded<T> out;
    out.problem = problem;
    out.error = file.string() + ": " + problem;
    return out;
  }
  return FromText<T>(text, file.string());
}

}  // namespace dialog_fields

// The dialog records declare their fields as every record does.
#define DIALOG_FIELDS(Type, ...) JSON_FIELDS(Type, __VA_ARGS__)

// One phrase of a dialog. Jump indexes are positions in the dialog's
// Phrases; the dialog renumbers them when phrases move (DialogData).
struct PhraseList {
  struct ActiveChar {
    std::int32_t IndexChar = 0;  // position in the dialog's Characters
    bool SpeekChar = false;

    bool operator==(const ActiveChar&) const = default;
    DIALOG_FIELDS(ActiveChar, IndexChar, SpeekChar)
  };

  struct MenuList {
    std::string ChoiceRus;
    std::string ChoiceEng;
    std::string ChoicePor;
    std::int32_t JumpNextIndex = 0;

    // The gem button: no text of its own, shown only while the player has a gem.
    bool IsGem() const { return ChoiceRus == "GEM"; }

    bool operator==(const MenuList&) const = default;
    DIALOG_FIELDS(MenuList, ChoiceRus, ChoiceEng, ChoicePor, JumpNextIndex)
  };

  // An assignment (variable Get becomes Set) or, inside a VrblIfList, a
  // condition (variable Get equals Set).
  struct VrblEditList {
    std::string Set;
    Value Get = Value::YesNo;

    bool operator==(const VrblEditList&) const = default;
    DIALOG_FIELDS(VrblEditList, Set, Get)
  };

  struct VrblIfList {
    std::optional<std::vector<VrblEditList>> VrblEdit;  // all must hold; none or empty always holds
    std::int32_t JumpNextIndex = 0;

    void AddVrblEdit();
    // Removes the condition at `index`; an emptied list becomes none.
    // False (and nothing changes) when there is no such condition.
    bool RemoveEdit(std::size_t index);

    bool operator==(const VrblIfList&) const = default;
    DIALOG_FIELDS(VrblIfList, VrblEdit, JumpNextIndex)
  };

  std::optional<std::vector<ActiveChar>> ActiveChars;  // slot 0 first
  std::string TextRus;
  std::string TextEng;
  std::string TextPor;
  std::optional<std::string> Fon;  // none keeps the background already shown
  std::int32_t JumpNextIndex = 0;
  bool CloseDialog = false;
  bool CompliteDialog = false;
  bool SkipPhrase = false;
  std::optional<std::vector<VrblEditList>> VrblEdit;
  std::optional<std::vector<VrblIfList>> VrblIf;
  std::optional<std::vector<MenuList>> Menu;

  // A menu is offered only with two or more choices; one choice is ignored.
  bool HasMenu() const { return Menu && Menu->size() >= 2; }

  void AddActiveChar();
  // One silent slot per character of the dialog, after the slots already there.
  void AddActiveCharDefould(const std::vector<Character>& characters);
  void AddVrblEdit();
  bool RemoveEdit(std::size_t index);  // an emptied list becomes none
  void AddVrblIf();
  bool RemoveIf(std::size_t index);  // an emptied list becomes none
  void AddMenu();
  // A menu of one choice would never be shown, so when one is left the
  // whole menu goes (and so does an emptied one).
  bool RemoveMenu(std::size_t index);

  bool operator==(const PhraseList&) const = default;
  DIALOG_FIELDS(PhraseList, ActiveChars, TextRus, TextEng, TextPor, Fon, JumpNextIndex, CloseDialog, CompliteDialog,
                SkipPhrase, VrblEdit, VrblIf, Menu)
};
