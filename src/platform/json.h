#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Malformed JSON text, or a value of another type than asked for.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in insertion order. Values share nothing, so any thread may use its own.
///
///   Json reply = Json::Object({{"user", nullptr}, {"now", 5}});
///   reply.Set("tags", Json::Array({"a", "b"}));
///   int64_t now = Json::Parse(text)["now"].AsInt64();
class Json {
 public:
  enum class Type : uint8_t { Null, Bool, Int, Uint, Double, String, Array, Object };
  using Member = std::pair<std::string, Json>;

  /// Arrays and objects nested deeper than this are refused by `Parse`.
  static constexpr int kMaxDepth = 64;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  Json(int64_t value);
  Json(uint64_t value);
  template <class T>
    requires std::is_integral_v<T>
  Json(T value) : Json(static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(value)) {}
  /// Keeps the shortest decimal that reads back as the same float: 0.1f is written 0.1.
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Array(std::initializer_list<Json> items = {});
  static Json Object(std::initializer_list<Member> members = {});

  /// Throws `JsonError`. Of two members with one name the later one counts.
  static Json Parse(std::string_view text);
  /// Always valid JSON: invalid UTF-8 becomes U+FFFD and a number that is not finite becomes null.
  std::string Write(bool pretty = false) const;

  Type type() const { return type_; }
  bool IsNull() const { return type_ == Type::Null; }
  bool IsBool() const { return type_ == Type::Bool; }
  bool IsInteger() const { return type_ == Type::Int || type_ == Type::Uint; }
  bool IsNumber() const { return IsInteger() || type_ == Type::Double; }
  bool IsString() const { return type_ == Type::String; }
  bool IsArray() const { return type_ == Type::Array; }
  bool IsObject() const { return type_ == Type::Object; }

  /// Each throws `JsonError` for another type, or for a number that the result cannot hold (5.0 is an integer).
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  uint64_t AsUint64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;

  /// The elements of an array and the members of an object; empty for every other type.
  const std::vector<Json>& Items() const { return items_; }
  const std::vector<Member>& Members() const { return members_; }
  size_t Size() const;

  /// The member of that name, or none. Good until the object changes.
  const Json* Find(std::string_view name) const;
  Json* Find(std::string_view name);
  /// The member of that name; a null value when it is missing or this is no object.
  const Json& operator[](std::string_view name) const;

  /// Replaces or appends a member and returns it. A null value first becomes an object.
  Json& Set(std::string_view name, Json value);
  bool Remove(std::string_view name);
  /// Appends an element and returns it. A null value first becomes an array.
  Json& Push(Json value);

  /// Numbers compare by value, objects member by member in order.
  bool operator==(const Json& other) const;

 private:
  friend class JsonParser;

  void Become(Type container);

  Type type_ = Type::Null;
  /// `Uint` is used only above the largest signed value.
  union {
    int64_t whole;
    uint64_t large;
    double real;
  } number_{};
  std::string text_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};
