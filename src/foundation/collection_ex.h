#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

#include "foundation/random_ex.h"

/// Small operations on lists and maps.
namespace CollectionEx {

template <class List>
using ItemOf = std::remove_cvref_t<decltype(*std::begin(std::declval<List&>()))>;

/// -1 when nothing matches.
template <class List, class Match>
int FindIndex(const List& items, Match match) {
  const auto found = std::find_if(std::begin(items), std::end(items), match);
  return found == std::end(items) ? -1 : static_cast<int>(std::distance(std::begin(items), found));
}

template <class List>
int IndexOf(const List& items, const ItemOf<List>& value) {
  return FindIndex(items, [&](const auto& item) { return item == value; });
}

template <class List, class Match>
bool Exists(const List& items, Match match) {
  return FindIndex(items, match) >= 0;
}

/// A copy of the first match, or a default value: null in a list of pointers.
template <class List, class Match>
ItemOf<List> Find(const List& items, Match match) {
  const int index = FindIndex(items, match);
  return index < 0 ? ItemOf<List>() : items[index];
}

template <class List, class Match>
std::vector<ItemOf<List>> FindAll(const List& items, Match match) {
  std::vector<ItemOf<List>> found;
  std::copy_if(std::begin(items), std::end(items), std::back_inserter(found), match);
  return found;
}

/// The elements that removing by `match` would take out.
template <class List, class Match>
std::vector<ItemOf<List>> GetRemovedAll(const List& items, Match match) {
  return FindAll(items, match);
}

template <class T>
bool AddIfNotExists(std::vector<T>& items, const std::type_identity_t<T>& value) {
  if (IndexOf(items, value) >= 0) return false;
  items.push_back(value);
  return true;
}

template <class List, class Visit>
void ForEach(List&& items, Visit action) {
  for (auto&& item : items) action(item);
}

/// From the last element to the first. The action gets a copy, so it may remove that element from the list.
template <class List, class Visit>
void ForEachReversed(List&& items, Visit action) {
  for (size_t rest = items.size(); rest > 0; --rest) {
    auto item = items.at(rest - 1);
    action(item);
  }
}

template <class T>
std::vector<T> TakeLast(const std::vector<T>& items, int n) {
  return {items.end() - std::clamp<ptrdiff_t>(n, 0, std::ssize(items)), items.end()};
}

template <class List>
List& Shuffle(List& items) {
  RandomEx::Shuffle(items);
  return items;
}

/// The key's value; a missing key is first added with `initial`.
template <class Map, class Key>
auto& GetValueOrNew(Map& map, const Key& key, typename Map::mapped_type initial = {}) {
  return map.contains(key) ? map[key] : map[key] = std::move(initial);
}

template <class Map, class Key>
void Cumulate(Map& map, const Key& key, int add) {
  map[key] += add;
}

/// `match` takes the value, or the key and the value.
template <class Map, class Match>
void RemoveAll(Map& map, Match match) {
  for (const auto& [key, value] : Map(map)) {
    if constexpr (std::is_invocable_v<Match, const typename Map::mapped_type&>) {
      if (match(value)) map.erase(key);
    } else {
      if (match(key, value)) map.erase(key);
    }
  }
}

}  // namespace CollectionEx
