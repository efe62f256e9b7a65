#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/clock.h"
#include "platform/json.h"
#include "platform/ordered_map.h"

/// Lists the saved fields of a record, in saved order. JSON in and out, deep copies and field-by-name all follow it:
///
///   struct QuestData {
///     int v = 0;
///     int l = 0;
///     RECORD_FIELDS(v, l)
///   };
///
/// A field is a bool, number, enumeration, text, `DateTime`, `Json` or record, or an optional, shared pointer, vector
/// or `OrderedMap` of those. A record may add `void WriteDerived(Json&) const` to write members that are never read.
#define RECORD_FIELDS(...)                                  \
  template <class Visitor>                                  \
  void VisitFields(Visitor&& visitor) {                     \
    Records::VisitEach(visitor, #__VA_ARGS__, __VA_ARGS__); \
  }

/// The same for a record that extends another: the fields of `Base` come first.
#define DERIVED_RECORD_FIELDS(Base, ...)                    \
  template <class Visitor>                                  \
  void VisitFields(Visitor&& visitor) {                     \
    Base::VisitFields(visitor);                             \
    Records::VisitEach(visitor, #__VA_ARGS__, __VA_ARGS__); \
  }

/// A text that counts as absent, and is saved as null, while it is empty.
struct NullableText : std::string {
  using std::string::operator=;
  using std::string::string;
  NullableText() = default;
  NullableText(std::string text) : std::string(std::move(text)) {}
};

namespace Records {

/// Whether a record's absent fields are written as null or left out.
enum class Nulls { Write, Omit };

/// Takes the first name off a comma-separated list.
std::string_view TakeName(std::string_view& names);
/// Throws `error` again with the place where it arose in front, such as "hero: spirits: 2: expected a number".
[[noreturn]] void FailAt(std::string_view place, const JsonError& error);
int ReadIntKey(std::string_view key);
DateTime ReadDateTime(const Json& json);

template <class Visitor, class... Field>
void VisitEach(Visitor& visitor, std::string_view names, Field&... fields) {
  (visitor(TakeName(names), fields), ...);
}

template <class T>
concept Nullable = requires(T value) { value.reset(), *value; };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = requires(T list) { list.emplace_back(); };

template <class T>
Json ToJson(const T& value, Nulls nulls = Nulls::Write) {
  if constexpr (std::is_same_v<T, NullableText>) {
    return value.empty() ? Json() : Json(std::string_view(value));
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return value.ToIso();
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (Nullable<T>) {
    return value ? Records::ToJson(*value, nulls) : Json();
  } else if constexpr (Map<T>) {
    Json object = Json::Object();
    for (const auto& [key, item] : value) {
      if constexpr (std::is_integral_v<typename T::key_type>) {
        object.Set(std::to_string(key), Records::ToJson(item, nulls));
      } else {
        object.Set(key, Records::ToJson(item, nulls));
      }
    }
    return object;
  } else if constexpr (List<T>) {
    Json array = Json::Array();
    for (const auto& item : value) array.Push(Records::ToJson(item, nulls));
    return array;
  } else {
    Json object = Json::Object();
    const_cast<T&>(value).VisitFields([&](std::string_view name, const auto& field) {
      Json member = Records::ToJson(field, nulls);
      if (nulls == Nulls::Write || !member.IsNull()) object.Set(name, std::move(member));
    });
    if constexpr (requires { value.WriteDerived(object); }) value.WriteDerived(object);
    return object;
  }
}

template <class T>
void Read(const Json& json, T& value);

template <class T>
void ReadAt(std::string_view place, const Json& json, T& value) {
  try {
    Records::Read(json, value);
  } catch (const JsonError& error) {
    FailAt(place, error);
  }
}

/// Reads over `value`. What is missing or null keeps the value it has, unknown members are ignored, and a list of
/// pointers never gets an absent one. Throws `JsonError` for a member of the wrong type.
template <class T>
void Read(const Json& json, T& value) {
  if (json.IsNull()) return;
  if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
    value = static_cast<T>(json.AsInt());
  } else if constexpr (std::is_same_v<T, int64_t>) {
    value = json.AsInt64();
  } else if constexpr (std::is_same_v<T, uint64_t>) {
    value = json.AsUint64();
  } else if constexpr (std::is_same_v<T, float>) {
    value = json.AsFloat();
  } else if constexpr (std::is_same_v<T, double>) {
    value = json.AsDouble();
  } else if constexpr (std::is_base_of_v<std::string, T>) {
    value = json.AsString();
  } else if constexpr (std::is_same_v<T, DateTime>) {
    value = ReadDateTime(json);
  } else if constexpr (Nullable<T>) {
    if constexpr (requires { typename T::element_type; }) {
      value = std::make_shared<typename T::element_type>();
    } else {
      value = typename T::value_type();
    }
    Records::Read(json, *value);
  } else if constexpr (List<T>) {
    if (!json.IsArray()) throw JsonError("expected an array");
    value.clear();
    for (const Json& item : json.Items()) {
      if (Nullable<typename T::value_type> && item.IsNull()) continue;
      const std::string place = std::to_string(value.size());
      ReadAt(place, item, value.emplace_back());
    }
  } else if (!json.IsObject()) {
    throw JsonError("expected an object");
  } else if constexpr (Map<T>) {
    value.clear();
    for (const auto& [key, item] : json.Members()) {
      if constexpr (std::is_integral_v<typename T::key_type>) {
        ReadAt(key, item, value[ReadIntKey(key)]);
      } else {
        ReadAt(key, item, value[key]);
      }
    }
  } else {
    value.VisitFields([&](std::string_view name, auto& field) { ReadAt(name, json[name], field); });
  }
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  Records::Read(json, value);
  return value;
}

/// A copy that shares nothing with `value`, also where it holds shared pointers.
template <class T>
T Clone(const T& value) {
  return FromJson<T>(Records::ToJson(value));
}

/// The field of exactly that name and type, or none.
template <class T, class R>
auto* FindField(R& record, std::string_view name) {
  std::conditional_t<std::is_const_v<R>, const T, T>* found = nullptr;
  const_cast<std::remove_const_t<R>&>(record).VisitFields([&]<class F>(std::string_view field_name, F& field) {
    if constexpr (std::is_same_v<F, T> || std::is_base_of_v<T, F>) {
      if (field_name == name) found = &field;
    }
  });
  return found;
}

}  // namespace Records
