#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The members of any scoped enumeration whose values lie from -1 to 30, by name and in ascending order.
namespace EnumEx {

template <class T>
struct Member {
  T value;
  std::string_view name;
};

/// The compiler spells a member as "[kValue = Type::Name]" and any other value as "[kValue = (Type)7]".
template <auto kValue>
constexpr std::string_view SpelledName() {
  std::string_view signature = __PRETTY_FUNCTION__;
  signature.remove_suffix(1);
  const size_t before = signature.find_last_of(":)");
  return signature[before] == ':' ? signature.substr(before + 1) : "";
}

template <class T>
const std::vector<Member<T>>& Members() {
  static const auto members = []<int... kIndex>(std::integer_sequence<int, kIndex...>) {
    std::vector<Member<T>> all = {{static_cast<T>(kIndex - 1), SpelledName<static_cast<T>(kIndex - 1)>()}...};
    std::erase_if(all, [](const Member<T>& member) { return member.name.empty(); });
    return all;
  }(std::make_integer_sequence<int, 32>());
  return members;
}

/// The number, for a value that is no member.
template <class T>
std::string Name(T value) {
  for (const Member<T>& member : Members<T>()) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <class T>
std::optional<T> Parse(std::string_view name) {
  for (const Member<T>& member : Members<T>()) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace EnumEx
