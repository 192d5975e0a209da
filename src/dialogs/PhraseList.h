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

// Lists that can be "none" are written as null. Guarded so that whichever
// header first teaches the JSON type about std::optional wins.
#ifndef VELGRAD_JSON_STD_OPTIONAL
#define VELGRAD_JSON_STD_OPTIONAL
namespace nlohmann {
template <typename T>
struct adl_serializer<std::optional<T>> {
  template <typename J>
  static void to_json(J& j, const std::optional<T>& v) {
    if (v) {
      j = *v;
    } else {
      j = nullptr;
    }
  }
  template <typename J>
  static void from_json(const J& j, std::optional<T>& v) {
    if (j.is_null()) {
      v.reset();
    } else {
      v = j.template get<T>();
    }
  }
};
}  // namespace nlohmann
#endif

// Reading the dialog records. Authors write these files by hand, so a wrong
// value is reported with where it sits ("Phrases[2].Menu[0].JumpNextIndex:
// must be a whole number, not string") rather than just what went wrong.
// Numbers are strict: a 1.5 or a true where an index belongs is a mistake in
// the file, not something to round.
namespace dialog_fields {

class FieldError : public std::runtime_error {
 public:
  FieldError(std::string path, std::string problem)
      : std::runtime_error(path.empty() ? problem : path + ": " + problem),
        path_(std::move(path)),
        problem_(std::move(problem)) {}
  const std::string& path() const { return path_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string path_;
  std::string problem_;
};

[[noreturn]] void Wrong(std::string problem);
// The library's messages open with "[json.exception.type_error.302] ";
// an author needs only what follows.
std::string PlainMessage(const std::exception& e);
std::string JoinPath(const std::string& step, const std::string& inner);

// Runs `read`, putting `step` in front of the place named by any error.
template <typename F>
void At(const std::string& step, F&& read) {
  try {
    read();
  } catch (const FieldError& e) {
    throw FieldError(JoinPath(step, e.path()), e.problem());
  } catch (const nlohmann::json::exception& e) {
    throw FieldError(step, PlainMessage(e));
  }
}

template <typename T>
struct IsVector : std::false_type {};
template <typename U, typename A>
struct IsVector<std::vector<U, A>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename U>
struct IsOptional<std::optional<U>> : std::true_type {};
template <typename T, bool = std::is_enum_v<T>>
struct RawInteger {
  using type = T;
};
template <typename T>
struct RawInteger<T, true> {
  using type = std::underlying_type_t<T>;
};

template <typename J, typename T>
void ReadValue(const J& j, T& v) {
  if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    typename T::value_type inner = v ? *v : typename T::value_type{};
    ReadValue(j, inner);
    v = std::move(inner);
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) Wrong(std::string("must be a list, not ") + j.type_name());
    T out;
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      typename T::value_type item{};
      At("[" + std::to_string(i) + "]", [&] { ReadValue(j[i], item); });
      out.push_back(std::move(item));
    }
    v = std::move(out);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) Wrong(std::string("must be true or false, not ") + j.type_name());
    v = j.template get<bool>();
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    using Raw = typename RawInteger<T>::type;
    if (!j.is_number_integer()) Wrong(std::string("must be a whole number, not ") + j.type_name());
    const bool fits = j.is_number_unsigned()
                          ? j.template get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<Raw>::max())
                          : j.template get<std::int64_t>() >= std::numeric_limits<Raw>::min() &&
                                j.template get<std::int64_t>() <= std::numeric_limits<Raw>::max();
    if (!fits) Wrong(j.dump() + " is too large");
    v = static_cast<T>(j.template get<Raw>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) Wrong(std::string("must be a text, not ") + j.type_name());
    v = j.template get<std::string>();
  } else {
    j.get_to(v);  // a record: its own from_json reads it field by field
  }
}

template <typename J, typename T>
void Read(const J& j, const char* key, T& field) {
  auto it = j.find(key);
  if (it != j.end()) At(key, [&] { ReadValue(*it, field); });  // a missing key keeps the default
}

// A record read from a file, or what is wrong with the file.
template <typename T>
struct Loaded {
  std::optional<T> record;
  std::string problem;  // what is wrong, without the file's name
  std::string error;    // "<file>: <problem>"
  explicit operator bool() const { return record.has_value(); }
};

// The whole file as text; false with `problem` set when it cannot be read.
bool ReadText(const std::filesystem::path& file, std::string& text, std::string& problem);

template <typename T>
Loaded<T> FromJson(const Json& json, const std::string& file) {
  Loaded<T> out;
  try {
    T record{};
    ReadValue(json, record);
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

#define DIALOG_FIELDS_TO(field) j[#field] = v.field;
#define DIALOG_FIELDS_FROM(field) dialog_fields::Read(j, #field, v.field);

// Like JSON_FIELDS (fields written in declaration order), but reading says
// where in the file a wrong value sits.
#define DIALOG_FIELDS(Type, ...)                                                    \
  template <typename J>                                                             \
  friend void to_json(J& j, const Type& v) {                                        \
    j = J::object();                                                                \
    JSON_FIELDS_EXPAND(JSON_FIELDS_PASTE(DIALOG_FIELDS_TO, __VA_ARGS__))            \
  }                                                                                 \
  template <typename J>                                                             \
  friend void from_json(const J& j, Type& v) {                                      \
    if (!j.is_object()) dialog_fields::Wrong(std::string("must be an object, not ") + j.type_name()); \
    JSON_FIELDS_EXPAND(JSON_FIELDS_PASTE(DIALOG_FIELDS_FROM, __VA_ARGS__))          \
  }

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
