#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "engine/JsonFields.h"

namespace {

enum class Colour { Red = 0, Green = 1, Blue = 2 };

struct Inner {
  std::string Name = "inner";
  int Count = 1;
  bool operator==(const Inner&) const = default;
  JSON_FIELDS(Inner, Name, Count)
};

struct Outer {
  float Volume = 0.92f;
  Colour Tint = Colour::Green;
  std::vector<Inner> Items;
  Inner One;
  std::shared_ptr<Inner> Shared = std::make_shared<Inner>();
  std::shared_ptr<Inner> Alias;
  std::vector<Colour> Seen;
  JSON_FIELDS(Outer, Volume, Tint, Items, One, Shared, Alias, Seen)
};

TEST(JsonFields, WritesFieldsInOrderWithShortFloatsAndEnumsAsNumbers) {
  Outer o;
  o.Items = {{"a", 2}};
  o.Alias = o.Shared;  // the same record twice: both written out in full
  o.Seen = {Colour::Blue, Colour::Red};
  EXPECT_EQ(Json(o).dump(),
            R"({"Volume":0.92,"Tint":1,"Items":[{"Name":"a","Count":2}],"One":{"Name":"inner","Count":1},)"
            R"("Shared":{"Name":"inner","Count":1},"Alias":{"Name":"inner","Count":1},"Seen":[2,0]})");
}

TEST(JsonFields, MissingKeysKeepDefaultsUnknownKeysAreIgnored) {
  Outer o;
  Json::parse(R"({"Tint":2,"Extra":[1,2,3],"One":{"Count":7}})").get_to(o);
  EXPECT_EQ(o.Tint, Colour::Blue);
  EXPECT_FLOAT_EQ(o.Volume, 0.92f);
  EXPECT_EQ(o.One, (Inner{"inner", 7}));
}

TEST(JsonFields, SharedRecordsReadBackAsRecordsOfTheirOwn) {
  Outer o;
  o.Alias = o.Shared;
  Outer back;
  Json(o).get_to(back);
  ASSERT_TRUE(back.Shared && back.Alias);
  EXPECT_NE(back.Shared, back.Alias);
  EXPECT_EQ(*back.Shared, *back.Alias);
  Json::parse(R"({"Alias":null})").get_to(back);
  EXPECT_EQ(back.Alias, nullptr);
}

TEST(JsonFields, FloatsRoundTripExactly) {
  for (float f : {0.92f, 1.0f, 0.1f, 1e-7f, 123456.789f, -0.33333334f}) {
    Outer o;
    o.Volume = f;
    Outer back;
    Json::parse(Json(o).dump()).get_to(back);
    EXPECT_EQ(back.Volume, f) << Json(o).dump();
  }
}

// Save files are read with double-precision numbers; every float we write
// must still read back as the very same float.
TEST(JsonFields, WrittenFloatsReadBackExactlyThroughTheSaveReader) {
  std::uint32_t bits = 12345;
  for (int i = 0; i < 200000; ++i) {
    bits = bits * 1664525u + 1013904223u;  // a fixed sequence over all bit patterns
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (!std::isfinite(f)) continue;
    Outer o;
    o.Volume = f;
    Outer back;
    json_fields::ReadStrict(JsonReader::parse(Json(o).dump()), back);
    ASSERT_EQ(std::memcmp(&back.Volume, &f, sizeof f), 0) << Json(o).dump();
  }
}

TEST(JsonFields, WrongTypesAreErrors) {
  const char* bad[] = {
      R"({"Volume":"loud"})",          // a text where a number belongs
      R"({"One":[1,2]})",              // a list where a record belongs
      R"({"Items":{"Name":"a"}})",     // a record where a list belongs
      R"([1,2,3])",                    // not an object at the top
      R"({"Items":[{"Count":"x"}]})",  // deep inside a list
  };
  for (const char* text : bad) {
    Outer o;
    EXPECT_THROW(Json::parse(text).get_to(o), json_fields::FieldError) << text;
  }
}

// One policy for every record file: the same wrong values that stop a
// strict read (data files) are mended field by field in a save.
TEST(JsonFields, OnePolicyStrictStopsMendGoesOn) {
  struct Case {
    const char* text;
    const char* problem;  // with where it sits
    int count;            // what a mended read leaves in Items[0].Count
  };
  const Case cases[] = {
      {R"({"Items":[{"Count":1.5}]})", "Items[0].Count: must be a whole number, not number", 1},
      {R"({"Items":[{"Count":true}]})", "Items[0].Count: must be a whole number, not boolean", 1},
      {R"({"Items":[{"Count":"2"}]})", "Items[0].Count: must be a whole number, not string", 1},
      {R"({"Items":[{"Count":3e9}]})", "Items[0].Count: 3000000000.0 is too large", INT_MAX},
      {R"({"Items":[{"Count":-4294967296}]})", "Items[0].Count: -4294967296 is too small", INT_MIN},
      {R"({"Items":[{"Count":18446744073709551615}]})", "Items[0].Count: 18446744073709551615 is too large", INT_MAX},
  };
  for (const Case& c : cases) {
    const JsonReader j = JsonReader::parse(c.text);
    Outer strict;
    try {
      json_fields::ReadStrict(j, strict);
      ADD_FAILURE() << c.text << " was read";
    } catch (const json_fields::FieldError& e) {
      EXPECT_EQ(std::string(e.what()), c.problem);
    }
    Outer mended;
    mended.Tint = Colour::Red;
    json_fields::Reading reading(json_fields::Reading::Policy::Mend);
    json_fields::ReadValue(j, mended, reading);
    ASSERT_EQ(reading.issues().size(), 1u) << c.text;
    EXPECT_EQ(reading.issues()[0].path + ": " + reading.issues()[0].problem, c.problem);
    ASSERT_EQ(mended.Items.size(), 1u);
    EXPECT_EQ(mended.Items[0].Count, c.count) << c.text;
    EXPECT_EQ(mended.Items[0].Name, "inner");
    EXPECT_EQ(mended.Tint, Colour::Red) << "a missing key keeps what was there";
  }
}

TEST(JsonFields, DeepNestingIsAnErrorNotACrash) {
  // Far deeper than any stack holds when a reader walks it.
  const std::string deep = "{\"x\":" + std::string(200000, '[') + std::string(200000, ']') + ",\"Volume\":1}";
  std::string problem;
  EXPECT_FALSE(json_fields::Parse<Json>(deep, problem));
  EXPECT_EQ(problem, "nested more than 128 levels deep");
  EXPECT_FALSE(json_fields::Parse<JsonReader>(deep, problem));
  // Within the limit it is read as usual.
  const std::string fine = "{\"x\":" + std::string(100, '[') + std::string(100, ']') + ",\"Volume\":1}";
  EXPECT_TRUE(json_fields::Parse<Json>(fine, problem));
}

}  // namespace
