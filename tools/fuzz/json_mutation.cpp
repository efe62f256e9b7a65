#include "tools/fuzz/json_mutation.h"

namespace {

const Json kNumbers = Json::Parse(R"([0, 1, -1, 2, 3, 5, 7, 20, 100, 999, 1000000, 2147483647, -2147483648, 2000000000,
    9223372036854775807, 18446744073709551615, 0.5, 1e-30, 3e38, -3e38, 1e300])");
const Json kTexts = Json::Parse(R"(["", "0", "gem", "soul", "Fall", "Count", "{0}{9", "<size=99999>a</size>", "../a",
    "0001-01-01T00:00:00+14:00", "9999-12-31T23:59:59.9999999-12:00", "9999-12-31T23:59:59", "가あ\ud83d\ude00\n"])");
const Json kOthers = Json::Parse(R"([null, null, true, false, [], {}, [null], 0, ""])");

int Below(size_t count, RandomGenerator& random) { return random.Range(0, static_cast<int>(count)); }
const Json& AnyOf(const Json& list, RandomGenerator& random) { return list.Items()[Below(list.Size(), random)]; }

Json MutateOne(const Json& value, RandomGenerator& random) {
  if (Below(value.Size() > 0 ? 40 : 10, random) == 0) return AnyOf(kOthers, random);
  if (value.IsNumber()) return AnyOf(kNumbers, random);
  if (value.IsString()) return Below(2, random) ? AnyOf(kTexts, random) : Json(MutateBytes(value.AsString()));
  if (value.IsBool()) return !value.AsBool();
  if (value.Size() == 0) return AnyOf(kOthers, random);

  enum Change { kDrop, kRepeat };
  const int chosen = Below(value.Size(), random), change = Below(12, random);
  if (value.IsObject()) {
    Json object = value;
    const auto& [name, member] = value.Members()[chosen];
    if (change == kDrop) {
      object.Remove(name);
    } else if (change == kRepeat) {
      object.Set(MutateBytes(name), member);
    } else {
      object.Set(name, MutateOne(member, random));
    }
    return object;
  }
  Json array = Json::Array();
  for (int index = 0; const Json& item : value.Items()) {
    if (index++ != chosen) {
      array.Push(item);
    } else if (change == kRepeat) {
      for (int copies = 2 << Below(5, random); copies > 0; --copies) array.Push(item);
    } else if (change != kDrop) {
      array.Push(MutateOne(item, random));
    }
  }
  return array;
}

}  // namespace

Json MutateJson(Json document, RandomGenerator& random) {
  for (int left = 1 + Below(4, random); left > 0; --left) document = MutateOne(document, random);
  return document;
}
