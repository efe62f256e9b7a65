/*
 * Stores, reads and compares JSON values in memory. A type tag tells which of the number, text,
 * element and member fields counts, and the others stay empty. Readers check the tag and throw
 * `JsonError` on a mismatch, while `Set` and `Push` first go through `Become`, which settles the
 * container type. Narrower readers build on wider ones: `AsInt` on `AsInt64`, which falls back to
 * `AsDouble`.
 */
#include "platform/json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr double kTwoToThe63 = 9223372036854775808.0;

[[noreturn]] void Expected(const char* what) { throw JsonError(std::string("expected ") + what); }

// Writes the float in its shortest form and reads that as a double: 0.1f gives "0.1" and so 0.1,
// where a plain widening gives 0.10000000149. The widened value is kept only if it narrows to the
// same float.
double ShortestDecimal(float value) {
  if (!std::isfinite(value)) return value;
  char digits[32];
  double widened = 0;
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
  return static_cast<float>(widened) == value ? widened : value;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : type_(Type::Bool), number_{.whole = value} {}
Json::Json(int64_t value) : type_(Type::Int), number_{.whole = value} {}
// Values that fit a signed integer stay `Int`, so 5 has one form however it was made. From 2^63 on
// the cast turns negative, which marks the value as `Uint`.
Json::Json(uint64_t value) : Json(static_cast<int64_t>(value)) {
  if (number_.whole >= 0) return;
  type_ = Type::Uint;
  number_.large = value;
}
Json::Json(float value) : Json(ShortestDecimal(value)) {}
Json::Json(double value) : type_(Type::Double), number_{.real = value} {}
Json::Json(std::string value) : type_(Type::String), text_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// `other` is already a separate value, so assigning a value one of its own elements works: the
// copy exists before the old contents go.
Json& Json::operator=(Json other) noexcept {
  type_ = other.type_;
  number_ = other.number_;
  text_ = std::move(other.text_);
  items_ = std::move(other.items_);
  members_ = std::move(other.members_);
  return *this;
}

Json Json::Array(std::initializer_list<Json> items) {
  Json array;
  array.type_ = Type::Array;
  array.items_ = items;
  return array;
}

Json Json::Object(std::initializer_list<Member> members) {
  Json object;
  object.type_ = Type::Object;
  // Going through `Set` lets a repeated name keep its first place but take the last value.
  for (const auto& [name, value] : members) object.Set(name, value);
  return object;
}

bool Json::AsBool() const {
  if (!IsBool()) Expected("true or false");
  return number_.whole != 0;
}

int Json::AsInt() const {
  const int64_t value = AsInt64();
  if (!std::in_range<int>(value)) Expected("a 32-bit integer");
  return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
  if (type_ == Type::Int) return number_.whole;
  const double value = AsDouble();
  // Not-a-number fails the first test, as it differs even from itself; infinity passes that one
  // and fails the second. The cast below is undefined for values out of range, so both must come
  // first.
  if (value != std::trunc(value) || std::abs(value) >= kTwoToThe63) Expected("an integer");
  return static_cast<int64_t>(value);
}

uint64_t Json::AsUint64() const {
  if (type_ == Type::Uint) return number_.large;
  const int64_t value = AsInt64();
  if (value < 0) Expected("an integer that is not negative");
  return value;
}

float Json::AsFloat() const {
  const auto value = static_cast<float>(AsDouble());
  if (!std::isfinite(value)) Expected("a single-precision number");
  return value;
}

double Json::AsDouble() const {
  if (type_ == Type::Int) return static_cast<double>(number_.whole);
  if (type_ == Type::Uint) return static_cast<double>(number_.large);
  if (type_ != Type::Double) Expected("a number");
  return number_.real;
}

const std::string& Json::AsString() const {
  if (!IsString()) Expected("a text");
  return text_;
}

size_t Json::Size() const { return items_.size() + members_.size(); }

const Json* Json::Find(std::string_view name) const {
  for (const auto& [key, value] : members_) {
    if (key == name) return &value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view name) { return const_cast<Json*>(std::as_const(*this).Find(name)); }

// Look-ups can be chained: a missing name yields a shared null, which has no members, so the next
// look-up yields null again.
const Json& Json::operator[](std::string_view name) const {
  static const Json kMissing;
  const Json* member = Find(name);
  return member ? *member : kMissing;
}

void Json::Become(Type container) {
  if (IsNull()) type_ = container;
  if (type_ != container) Expected(container == Type::Array ? "an array" : "an object");
}

Json& Json::Set(std::string_view name, Json value) {
  Become(Type::Object);
  if (Json* member = Find(name)) return *member = std::move(value);
  // Appending may move the members, so references from earlier calls end here.
  return members_.emplace_back(name, std::move(value)).second;
}

bool Json::Remove(std::string_view name) {
  return std::erase_if(members_, [name](const Member& member) { return member.first == name; }) > 0;
}

Json& Json::Push(Json value) {
  Become(Type::Array);
  return items_.emplace_back(std::move(value));
}

bool Json::operator==(const Json& other) const {
  if (type_ != other.type_) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  if (type_ == Type::Double) return number_.real == other.number_.real;
  if (type_ == Type::Uint) return number_.large == other.number_.large;
  // Fields that a type does not use are equal on both sides, so one comparison serves all
  // remaining types.
  return number_.whole == other.number_.whole && text_ == other.text_ && items_ == other.items_ &&
         members_ == other.members_;
}
