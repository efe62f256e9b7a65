#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// A small map, keyed by int or text, that iterates in insertion order. Look-ups walk the entries.
/// As with a vector, adding or removing a key ends the life of references to values.
template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using KeyView = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) : entries_(entries) {}

  /// The key's value, or none.
  const V* Find(KeyView key) const {
    for (const value_type& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  V* Find(KeyView key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  bool contains(KeyView key) const { return Find(key) != nullptr; }

  /// The key's value; a missing key is first added with a default value.
  V& operator[](KeyView key) {
    V* value = Find(key);
    return value ? *value : entries_.emplace_back(K(key), V()).second;
  }

  /// The key's value; throws `std::out_of_range` for a missing key.
  const V& at(KeyView key) const {
    const V* value = Find(key);
    if (!value) throw std::out_of_range("the map lacks the key");
    return *value;
  }
  V& at(KeyView key) { return const_cast<V&>(std::as_const(*this).at(key)); }

  bool erase(KeyView key) {
    return std::erase_if(entries_, [key](const value_type& entry) { return entry.first == key; }) > 0;
  }
  void clear() { entries_.clear(); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries_;
};
