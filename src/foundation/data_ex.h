#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/enum_ex.h"
#include "platform/record.h"

/// Records by field name, and to and from JSON text. Reading throws `JsonError`.
namespace DataEx {

/// Throws `std::invalid_argument` unless the record has a field of exactly that name and type.
template <class T, class R>
auto& FieldOf(R& record, std::string_view name) {
  auto* field = Records::FindField<T>(record, name);
  if (!field) throw std::invalid_argument("The record has no field '" + std::string(name) + "' of that type");
  return *field;
}

template <class T, class R>
const T& GetField(const R& record, std::string_view name) {
  return FieldOf<T>(record, name);
}

template <class T, class R>
void SetField(R& record, std::string_view name, T value) {
  FieldOf<T>(record, name) = std::move(value);
}

template <class R>
void IncrementField(R& record, std::string_view name, int add) {
  FieldOf<int>(record, name) += add;
}

/// The names of the members that a record writes: its fields, then the derived ones.
template <class R>
std::vector<std::string> GetFieldsAndProperties() {
  const Json written = Records::ToJson(R());
  std::vector<std::string> names;
  for (const auto& [name, value] : written.Members()) names.push_back(name);
  return names;
}

/// Leaves absent members out. `Records::ToJson(record).Write()` writes them as null.
template <class T>
std::string ToJson(const T& object) {
  return Records::ToJson(object, Records::Nulls::Omit).Write();
}

/// Members that are missing or null keep their defaults, and unknown ones are ignored.
template <class T>
T ToObject(std::string_view text) {
  return Records::FromJson<T>(Json::Parse(text));
}

/// The members of one record, or of a `Json`, read into a record of another type.
template <class T, class V>
V Cast(const T& object) {
  return Records::FromJson<V>(Records::ToJson(object, Records::Nulls::Omit));
}

/// A copy that shares nothing with the object, also of a shared pointer or a list of them.
template <class T>
T DeepClone(const T& object) {
  return Records::Clone(object);
}

template <class T>
T DeepCloneBinary(const T& object) {
  return DeepClone(object);
}

Json ToJObject(std::string_view text);
Json ToJArray(std::string_view text);

/// A JSON object of texts, with the backslash escapes inside each text resolved.
Json UnescapeValues(std::string_view text);
template <class T>
T DeserializeUnescape(std::string_view text) {
  return Records::FromJson<T>(UnescapeValues(text));
}

template <class T>
int GetEnumCount() {
  return static_cast<int>(EnumEx::Members<T>().size());
}

template <class T>
int GetLastEnumValue() {
  return static_cast<int>(EnumEx::Members<T>().back().value);
}

inline bool ToBool(int value) { return value != 0; }
inline int ToInt(bool value) { return value ? 1 : 0; }

}  // namespace DataEx

/// Bare JSON arrays in, and arrays wrapped as {"array": […]} out.
namespace JsonHelper {

template <class T>
std::vector<T> ToArray(std::string_view text) {
  return DataEx::ToObject<std::vector<T>>(text);
}

template <class T>
std::vector<T> ToList(std::string_view text) {
  return ToArray<T>(text);
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool pretty = false) {
  return Json::Object({{"array", Records::ToJson(array)}}).Write(pretty);
}

}  // namespace JsonHelper
