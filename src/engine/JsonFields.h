#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The game's JSON type: keys keep their insertion order (save files list
// fields in declaration order) and floats are 32-bit, so they are written
// in the shortest form that reads back to the same float (0.92, not
// 0.9200000166893005).
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// For reading files: the same numbers, but objects in a tree map. Records
// are read field by field by name, so the order is not needed there, and
// an ordered object would copy its earlier values each time it grows.
using JsonReader =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Shared records (std::shared_ptr) are written as full nested objects, or
// null when empty. Reading makes a record of its own: a fresh copy of what
// the pointer held (so missing keys keep those values), then filled.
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
  template <typename J>
  static void from_json(const J& j, std::shared_ptr<T>& p) {
    if (j.is_null()) {
      p.reset();
      return;
    }
    auto fresh = p ? std::make_shared<T>(*p) : std::make_shared<T>();
    j.get_to(*fresh);
    p = std::move(fresh);
  }
};
}  // namespace nlohmann

namespace json_fields {

// A record must be a JSON object; anything else is a wrong type for the file.
template <typename J>
void RequireObject(const J& j, const char* type) {
  if (!j.is_object()) {
    throw nlohmann::detail::type_error::create(302, std::string("a ") + type + " must be an object, not " + j.type_name(),
                                               &j);
  }
}

template <typename J, typename T>
void Read(const J& j, const char* key, T& field) {
  auto it = j.find(key);
  if (it != j.end()) it->get_to(field);  // a missing key keeps the default
}

}  // namespace json_fields

// Field lists for records, in declaration order:
//   struct Item { std::string Name; int Cound = 0; JSON_FIELDS(Item, Name, Cound) };
// Missing keys keep their defaults, unknown keys are ignored, a value of the
// wrong type throws nlohmann::json::type_error (the caller treats the whole
// file as damaged). Enumerations are written as integers.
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
#define JSON_FIELDS_FROM(field) json_fields::Read(j, #field, v.field);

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
  friend void from_json(const J& j, Type& v) {                                 \
    json_fields::RequireObject(j, #Type);                                      \
    JSON_FIELDS_EXPAND(JSON_FIELDS_PASTE(JSON_FIELDS_FROM, __VA_ARGS__))       \
  }
