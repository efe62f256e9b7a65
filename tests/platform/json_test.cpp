/*
 * Checks that JSON text survives parsing and writing, that malformed text and unfitting numbers
 * throw, and that records convert to and from JSON. The three small records below cover a nested
 * record, a base with its derived fields, and containers.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/record.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Leaf {
  float r = 1;
  RECORD_FIELDS(r)
};

struct Trunk {
  NullableText name;
  int count = 7;
  std::optional<Leaf> spare;
  RECORD_FIELDS(name, count, spare)
};

struct Tree : Trunk {
  std::vector<std::shared_ptr<Leaf>> leaves;
  OrderedMap<int, bool> rings;
  DERIVED_RECORD_FIELDS(Trunk, leaves, rings)
};

TEST(Json, KeepsOrderAndEveryKindOfValue) {
  const std::string text =
      R"({"z":[null,true,-9223372036854775808,18446744073709551615,0.25],"a":{},"한":"\"\\\n\u0001😀"})";
  EXPECT_EQ(Json::Parse(text).Write(), text);
  EXPECT_EQ(Json::Parse(Json::Parse(text).Write(true)), Json::Parse(text));
  // A repeated key takes the last value but keeps its first place.
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Write(), R"({"a":3,"b":2})");
}

TEST(Json, AlwaysWritesValidText) {
  // A float is written by its own short form, not as the longer double, and JSON has no way to
  // write NaN or infinity.
  EXPECT_EQ(Json::Array({0.1f, 10.0f, NAN, INFINITY, "a\xff"}).Write(), "[0.1,10,null,null,\"a\uFFFD\"]");
}

TEST(Json, RefusesMalformedText) {
  // The explicit length keeps the zero byte inside the string, and the long run of brackets must
  // end in an error, not in an exhausted stack.
  const std::string cases[] = {"", "{", "[1,]", "{} x", "1e999", "\"\xff\"", {"1\0 2", 4}, std::string(100'000, '[')};
  for (const std::string& text : cases) EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
}

TEST(Json, RefusesNumbersThatDoNotFit) {
  EXPECT_EQ(Json::Parse("5.0").AsInt(), 5);
  for (const char* text : {"5.5", "2147483648", "1e30", "18446744073709551615", "\"5\""}) {
    EXPECT_THROW(Json::Parse(text).AsInt(), JsonError) << text;
  }
  EXPECT_THROW(Json(-1).AsUint64(), JsonError);
  EXPECT_THROW(Json(1e300).AsFloat(), JsonError);
}

TEST(Records, ReadLenientlyAndWriteInOrder) {
  // A null or absent field keeps its default, a null leaf is dropped and an unknown key is passed
  // over. Rings stay in the order read, 9 before 2.
  const Tree tree = Records::FromJson<Tree>(
      Json::Parse(R"({"rings":{"9":true,"2":false},"count":null,"extra":1,"leaves":[null,{"r":0.5},{}]})"));
  EXPECT_EQ(Records::ToJson(tree).Write(),
            R"({"name":null,"count":7,"spare":null,"leaves":[{"r":0.5},{"r":1}],"rings":{"9":true,"2":false}})");
  EXPECT_EQ(Records::ToJson(Trunk(), Records::Nulls::Omit).Write(), R"({"count":7})");

  const Tree copy = Records::Clone(tree);
  // The leaf is shared through a pointer, so this would show in a shallow copy.
  tree.leaves[0]->r = 9;
  EXPECT_EQ(copy.leaves[0]->r, 0.5f);
}

TEST(Records, NameThePlaceOfAWrongType) {
  EXPECT_THAT([] { Records::FromJson<Tree>(Json::Parse(R"({"leaves":[{},{"r":"x"}]})")); },
              ThrowsMessage<JsonError>(HasSubstr("leaves: 1: r: expected a number")));
  for (const char* text : {"[]", R"({"rings":{"x":true}})", R"({"leaves":{}})"}) {
    EXPECT_THROW(Records::FromJson<Tree>(Json::Parse(text)), JsonError) << text;
  }
}

}  // namespace
