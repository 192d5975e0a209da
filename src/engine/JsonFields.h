#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// The game's JSON type: keys keep their insertion order (save files list
// fields in declaration order) and floats are 32-bit, so they are written
// in the shortest form that reads back to the same float (0.92, not
// 0.9200000166893005).
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// For reading save files: objects in a tree map (records are read field by
// field by name, and an ordered object would copy its earlier values each
// time it grows) and numbers in double precision, so a number too large for
// a 32-bit field (1e300 coins) still parses and can be clamped rather than
// failing the whole file. The short float texts we write read back exactly.
using JsonReader =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, double>;

// Shared records (std::shared_ptr) are written as full nested objects, or
// null when empty; lists that can be "none" (std::optional) as null.
// Reading goes through json_fields::ReadValue below.
namespace nlohmann {
template <typename T>
struct adl_serializer<std::shared_ptr<T>> {
  template <typename J>
  static void to_json(J& j, const std::shared_ptr<T>& p) {
    if (p) {
      j = *p;
    } else {
      j = nullptr;
    }
  }
};
#ifndef VELGRAD_JSON_STD_OPTIONAL
#define VELGRAD_JSON_STD_OPTIONAL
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
};
#endif
}  // namespace nlohmann

namespace json_fields {

// A wrong value in a record, with where it sits ("Phrases[2].Menu[0].JumpNextIndex")
// and what is wrong with it ("must be a whole number, not string").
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

// The one data-error policy of every record file. Missing keys keep their
// defaults and unknown keys are ignored. A value of the wrong type (a text
// or 1.5 or true where a whole number belongs) and a number out of its
// field's range are errors for that field. Data files are written by
// authors, so a `Strict` read stops at the first error and reports it. A
// save file is the player's progress, so a `Mend` read goes on: a wrong
// value keeps the field's default (a wrong list element is left out), a
// number out of range is clamped to the field's range, and every such
// field is listed in issues() for the loader to log.
class Reading {
 public:
  enum class Policy { Strict, Mend };
  struct Issue {
    std::string path;
    std::string problem;
  };

  explicit Reading(Policy policy) : policy_(policy) {}

  Policy policy() const { return policy_; }
  const std::vector<Issue>& issues() const { return issues_; }
  std::string Path() const {
    std::string path;
    for (const std::string& step : path_) {
      if (!path.empty() && step.front() != '[') path += '.';
      path += step;
    }
    return path;
  }

  // A wrong value here: thrown when strict, noted when mending (the caller
  // then keeps its default or the clamped value).
  void Wrong(std::string problem) {
    if (policy_ == Policy::Strict) throw FieldError(Path(), std::move(problem));
    issues_.push_back({Path(), std::move(problem)});
  }

  // Reads one step deeper (a key or a list index) with its name on the path.
  template <typename F>
  void At(std::string step, F&& read) {
    path_.push_back(std::move(step));
    struct Pop {
      std::vector<std::string>& path;
      ~Pop() { path.pop_back(); }
    } pop{path_};
    read();
  }

 private:
  Policy policy_;
  std::vector<std::string> path_;
  std::vector<Issue> issues_;
};

template <typename T>
struct IsVector : std::false_type {};
template <typename U, typename A>
struct IsVector<std::vector<U, A>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename U>
struct IsOptional<std::optional<U>> : std::true_type {};
template <typename T>
struct IsShared : std::false_type {};
template <typename U>
struct IsShared<std::shared_ptr<U>> : std::true_type {};
template <typename T, bool = std::is_enum_v<T>>
struct RawInteger {
  using type = T;
};
template <typename T>
struct RawInteger<T, true> {
  using type = std::underlying_type_t<T>;
};

// The library's messages open with "[json.exception.type_error.302] ";
// an author needs only what follows.
inline std::string PlainMessage(const std::exception& e) {
  std::string_view text = e.what();
  if (text.starts_with("[json.exception.")) {
    const auto end = text.find("] ");
    if (end != std::string_view::npos) text.remove_prefix(end + 2);
  }
  return std::string(text);
}

// Whole numbers: JSON integers within the field's range. A float beyond the
// range (1e10 gems) is out of range like a too large integer; any other
// float is the wrong type, as rounding it would guess at what was meant.
template <typename Raw, typename J>
bool ReadInteger(const J& j, Raw& out, Reading& r) {
  using Limits = std::numeric_limits<Raw>;
  if (j.is_number_unsigned()) {
    const auto u = j.template get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(Limits::max())) {
      out = static_cast<Raw>(u);
      return true;
    }
    r.Wrong(j.dump() + " is too large");
    out = Limits::max();
    return true;
  }
  if (j.is_number_integer()) {
    const auto i = j.template get<std::int64_t>();
    if (i >= static_cast<std::int64_t>(Limits::min()) &&
        (i < 0 || static_cast<std::uint64_t>(i) <= static_cast<std::uint64_t>(Limits::max()))) {
      out = static_cast<Raw>(i);
      return true;
    }
    r.Wrong(j.dump() + (i < 0 ? " is too small" : " is too large"));
    out = i < 0 ? Limits::min() : Limits::max();
    return true;
  }
  if (j.is_number_float()) {
    const double d = j.template get<double>();
    // Compared as doubles: the limits of every field type up to 32 bits are exact there.
    if (d > static_cast<double>(Limits::max())) {
      r.Wrong(j.dump() + " is too large");
      out = Limits::max();
      return true;
    }
    if (d < static_cast<double>(Limits::min())) {
      r.Wrong(j.dump() + " is too small");
      out = Limits::min();
      return true;
    }
  }
  r.Wrong(std::string("must be a whole number, not ") + j.type_name());
  return false;
}

template <typename F, typename J>
bool ReadFloat(const J& j, F& out, Reading& r) {
  if (!j.is_number() || j.is_boolean()) {
    r.Wrong(std::string("must be a number, not ") + j.type_name());
    return false;
  }
  const double d = j.template get<double>();
  const double top = static_cast<double>(std::numeric_limits<F>::max());
  if (std::fabs(d) > top) {
    r.Wrong(j.dump() + (d < 0 ? " is too small" : " is too large"));
    out = static_cast<F>(d < 0 ? -top : top);
    return true;
  }
  out = static_cast<F>(d);
  return true;
}

template <typename J, typename T>
bool ReadValue(const J& j, T& v, Reading& r);

// A list: every element read on its own, so a mended save keeps the good ones.
template <typename J, typename T>
bool ReadList(const J& j, T& v, Reading& r) {
  if (!j.is_array()) {
    r.Wrong(std::string("must be a list, not ") + j.type_name());
    return false;
  }
  T out;
  out.reserve(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    typename T::value_type item{};
    bool taken = false;
    r.At("[" + std::to_string(i) + "]", [&] { taken = ReadValue(j[i], item, r); });
    if (taken) out.push_back(std::move(item));
  }
  v = std::move(out);
  return true;
}

// Reads `j` into `v`. False when the value was refused and `v` left as it
// was (only when mending; a strict read throws instead).
template <typename J, typename T>
bool ReadValue(const J& j, T& v, Reading& r) {
  if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      v.reset();
      return true;
    }
    typename T::value_type inner = v ? *v : typename T::value_type{};
    if (!ReadValue(j, inner, r)) return false;
    v = std::move(inner);
    return true;
  } else if constexpr (IsShared<T>::value) {
    // A record of its own: a fresh copy of what the pointer held (so
    // missing keys keep those values), then filled.
    if (j.is_null()) {
      v.reset();
      return true;
    }
    using Element = typename T::element_type;
    auto fresh = v ? std::make_shared<Element>(*v) : std::make_shared<Element>();
    if (!ReadValue(j, *fresh, r)) return false;
    v = std::move(fresh);
    return true;
  } else if constexpr (IsVector<T>::value) {
    return ReadList(j, v, r);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) {
      r.Wrong(std::string("must be true or false, not ") + j.type_name());
      return false;
    }
    v = j.template get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    typename RawInteger<T>::type raw{};
    if (!ReadInteger(j, raw, r)) return false;
    v = static_cast<T>(raw);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    return ReadFloat(j, v, r);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) {
      r.Wrong(std::string("must be a text, not ") + j.type_name());
      return false;
    }
    v = j.template get<std::string>();
    return true;
  } else if constexpr (requires { json_fields_read(j, v, r); }) {
    if (!j.is_object()) {
      r.Wrong(std::string("must be an object, not ") + j.type_name());
      return false;
    }
    json_fields_read(j, v, r);  // the record's own field list (JSON_FIELDS)
    return true;
  } else {
    // A type with a reader of its own (a link re-made after loading).
    try {
      j.get_to(v);
      return true;
    } catch (const nlohmann::json::exception& e) {
      r.Wrong(PlainMessage(e));
      return false;
    }
  }
}

template <typename J, typename T>
void Read(const J& j, const char* key, T& field, Reading& r) {
  auto it = j.find(key);
  if (it != j.end()) r.At(key, [&] { ReadValue(*it, field, r); });  // a missing key keeps the default
}

// Reads a whole record strictly: throws FieldError at the first wrong value.
template <typename J, typename T>
void ReadStrict(const J& j, T& v) {
  Reading r(Reading::Policy::Strict);
  ReadValue(j, v, r);
}

// Nested deeper than this, a file is not one of ours: a record file nests
// a handful of levels, and each level costs stack in every reader.
inline constexpr int kMaxDepth = 128;

// Parses a whole record file; none, with `problem` set ("parse error at
// line 3, ...", "nested more than 128 levels deep"), when it is not JSON.
template <typename J>
std::optional<J> Parse(std::string_view text, std::string& problem) {
  struct TooDeep {};
  const typename J::parser_callback_t limit = [](int depth, typename J::parse_event_t event, J&) {
    if ((event == J::parse_event_t::object_start || event == J::parse_event_t::array_start) &&
        depth >= kMaxDepth) {
      throw TooDeep{};
    }
    return true;
  };
  try {
    return J::parse(text, limit);
  } catch (const TooDeep&) {
    problem = "nested more than " + std::to_string(kMaxDepth) + " levels deep";
  } catch (const nlohmann::json::exception& e) {
    problem = PlainMessage(e);
  }
  return std::nullopt;
}

}  // namespace json_fields

// Field lists for records, in declaration order:
//   struct Item { std::string Name; int Cound = 0; JSON_FIELDS(Item, Name, Cound) };
// Reading follows json_fields::Reading (j.get_to(record) reads strictly and
// throws json_fields::FieldError). Enumerations are written as integers.
#define JSON_FIELDS_EXPAND(x) x
#define JSON_FIELDS_GET(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, \
                        _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, NAME, ...)                   \
  NAME
#define JSON_FIELDS_PASTE(...)                                                                                     \
  JSON_FIELDS_EXPAND(JSON_FIELDS_GET(__VA_ARGS__, JF31, JF30, JF29, JF28, JF27, JF26, JF25, JF24, JF23, JF22, \
                                     JF21, JF20, JF19, JF18, JF17, JF16, JF15, JF14, JF13, JF12, JF11, JF10, JF9,  \
                                     JF8, JF7, JF6, JF5, JF4, JF3, JF2, JF1, JF0)(__VA_ARGS__))
// (the first argument is the per-field macro, so the count is shifted by one;
// up to 31 fields)
#define JF1(f, a) f(a)
#define JF2(f, a, ...) f(a) JF1(f, __VA_ARGS__)
#define JF3(f, a, ...) f(a) JF2(f, __VA_ARGS__)
#define JF4(f, a, ...) f(a) JF3(f, __VA_ARGS__)
#define JF5(f, a, ...) f(a) JF4(f, __VA_ARGS__)
#define JF6(f, a, ...) f(a) JF5(f, __VA_ARGS__)
#define JF7(f, a, ...) f(a) JF6(f, __VA_ARGS__)
#define JF8(f, a, ...) f(a) JF7(f, __VA_ARGS__)
#define JF9(f, a, ...) f(a) JF8(f, __VA_ARGS__)
#define JF10(f, a, ...) f(a) JF9(f, __VA_ARGS__)
#define JF11(f, a, ...) f(a) JF10(f, __VA_ARGS__)
#define JF12(f, a, ...) f(a) JF11(f, __VA_ARGS__)
#define JF13(f, a, ...) f(a) JF12(f, __VA_ARGS__)
#define JF14(f, a, ...) f(a) JF13(f, __VA_ARGS__)
#define JF15(f, a, ...) f(a) JF14(f, __VA_ARGS__)
#define JF16(f, a, ...) f(a) JF15(f, __VA_ARGS__)
#define JF17(f, a, ...) f(a) JF16(f, __VA_ARGS__)
#define JF18(f, a, ...) f(a) JF17(f, __VA_ARGS__)
#define JF19(f, a, ...) f(a) JF18(f, __VA_ARGS__)
#define JF20(f, a, ...) f(a) JF19(f, __VA_ARGS__)
#define JF21(f, a, ...) f(a) JF20(f, __VA_ARGS__)
#define JF22(f, a, ...) f(a) JF21(f, __VA_ARGS__)
#define JF23(f, a, ...) f(a) JF22(f, __VA_ARGS__)
#define JF24(f, a, ...) f(a) JF23(f, __VA_ARGS__)
#define JF25(f, a, ...) f(a) JF24(f, __VA_ARGS__)
#define JF26(f, a, ...) f(a) JF25(f, __VA_ARGS__)
#define JF27(f, a, ...) f(a) JF26(f, __VA_ARGS__)
#define JF28(f, a, ...) f(a) JF27(f, __VA_ARGS__)
#define JF29(f, a, ...) f(a) JF28(f, __VA_ARGS__)
#define JF30(f, a, ...) f(a) JF29(f, __VA_ARGS__)
#define JF31(f, a, ...) f(a) JF30(f, __VA_ARGS__)

#define JSON_FIELDS_COUNT(field) ++count;
#define JSON_FIELDS_TO(field) object.emplace(#field, J(v.field));
#define JSON_FIELDS_FROM(field) json_fields::Read(j, #field, v.field, r);

#define JSON_FIELDS(Type, ...)                                                 \
  template <typename J>                                                        \
  friend void to_json(J& j, const Type& v) {                                   \
    /* Room for every field first: growing an ordered object copies it. */    \
    std::size_t count = 0;                                                     \
    JSON_FIELDS_EXPAND(JSON_FIELDS_PASTE(JSON_FIELDS_COUNT, __VA_ARGS__))      \
    typename J::object_t object;                                               \
    if constexpr (requires { object.reserve(count); }) object.reserve(count);  \
    JSON_FIELDS_EXPAND(JSON_FIELDS_PASTE(JSON_FIELDS_TO, __VA_ARGS__))         \
    j = J(std::move(object));                                                  \
  }                                                                            \
  template <typename J>                                                        \
  friend void json_fields_read(const J& j, Type& v, json_fields::Reading& r) { \
    JSON_FIELDS_EXPAND(JSON_FIELDS_PASTE(JSON_FIELDS_FROM, __VA_ARGS__))       \
  }                                                                            \
  template <typename J>                                                        \
  friend void from_json(const J& j, Type& v) {                                 \
    json_fields::ReadStrict(j, v);                                             \
  }
