#include <gtest/gtest.h>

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
    EXPECT_THROW(Json::parse(text).get_to(o), Json::exception) << text;
  }
}

}  // namespace
