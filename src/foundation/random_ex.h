#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "foundation/enum_ex.h"
#include "platform/log.h"
#include "platform/random.h"

/// Random decisions over the shared generator. Which ends of a range are included carries the game's balance.
namespace RandomEx {

/// The numbers may come in either order. Integers exclude the larger; floats include both.
int Random(int a, int b);
int64_t Random(int64_t a, int64_t b);
float Random(float a, float b);
/// A coin toss, whatever the argument.
bool Random(bool);
/// Puts the pair in order first.
int RandomRange(std::pair<int, int>& range);

/// True for `numerator` out of `denominator`.
bool Percent(int numerator, int denominator = 100);
bool Percent(float numerator, float denominator = 100);

/// `v`, give or take up to that percentage of it.
float RandomizeByPercents(float v, int percent);
int Randomize(int v, int percent);

/// An index, each as likely as its share of the weights; 0 when there is no weight.
int Gatcha(std::span<const int> weights);
int Gatcha(std::span<const float> weights);
template <class Weight>
int Gatcha(std::initializer_list<Weight> weights) {
  return Gatcha(std::span<const Weight>(weights.begin(), weights.size()));
}

/// Distinct integers from `min` to below `max`, never 0: `count` of them, or `max` - 1 when `count` is 0. Throws
/// `std::invalid_argument` when the range has too few.
std::vector<int> IntArray_UnDuplicated(int min, int max, int count = 0);

/// Below `max`, from a generator of their own: the same for one seed, or all day.
int RandomWithSeed(int seed, int max);
int RandomWithSeedToday(int max);

/// Of the numbers' whole parts; -1 unless both are positive.
float GreatestCommonDenominator(float a, float b);
float LeastCommonMultiple(float a, float b);

/// A copy of the element at that place, or of a map's value. Throws `std::out_of_range` when there is none.
template <class Collection>
auto ElementAt(const Collection& items, int index) {
  if (index < 0 || index >= std::ssize(items)) throw std::out_of_range("There is nothing to pick from");
  if constexpr (requires { typename Collection::mapped_type; }) {
    return std::next(std::begin(items), index)->second;
  } else {
    return *std::next(std::begin(items), index);
  }
}

/// A copy of a uniformly picked element, or of a map's value. Throws `std::out_of_range` for an empty collection.
template <class Collection>
auto Sample(const Collection& items) {
  return ElementAt(items, Random(0, static_cast<int>(std::size(items))));
}

template <class Collection>
auto SampleOfToday(const Collection& items) {
  return ElementAt(items, RandomWithSeedToday(static_cast<int>(std::size(items))));
}

/// A member from place `starting` on; with `hasCount` the last member only counts the others and is left out.
template <class T>
T SampleEnum(int starting = 0, bool hasCount = false) {
  const auto& members = EnumEx::Members<T>();
  const int end = static_cast<int>(members.size()) - hasCount;
  return ElementAt(members, starting < end ? Random(starting, end) : -1).value;
}

/// The first element whose running sum of weights exceeds the roll.
template <class Collection, class WeightOf>
auto FirstBeyond(const Collection& items, WeightOf weight_of, double roll) {
  std::optional<decltype(ElementAt(items, 0))> found;
  double sum = 0;
  for (int i = 0; i < std::ssize(items) && !found; ++i) {
    sum += weight_of(ElementAt(items, i));
    if (sum > roll) found = ElementAt(items, i);
  }
  return found;
}

template <class Collection, class WeightOf>
auto TotalWeight(const Collection& items, WeightOf weight_of) {
  decltype(weight_of(ElementAt(items, 0))) total = 0;
  for (int i = 0; i < std::ssize(items); ++i) total += weight_of(ElementAt(items, i));
  return total;
}

/// Each element has its chance out of `max`; what is left over gives a default value.
template <class Collection, class ChanceOf, class Number>
auto SampleByChance(const Collection& items, ChanceOf chance_of, Number max) {
  return FirstBeyond(items, chance_of, Random(Number(0), max)).value_or(decltype(ElementAt(items, 0))());
}

/// Heavier elements are likelier. Throws `std::invalid_argument` when nothing has weight.
template <class Collection, class WeightOf>
auto SampleWeighted(const Collection& items, WeightOf weight_of) {
  // Below 1, so that the roll never reaches the total.
  const double share = static_cast<double>(Random::Shared().Next() >> 40) / (1 << 24);
  const auto found = FirstBeyond(items, weight_of, share * TotalWeight(items, weight_of));
  if (!found) throw std::invalid_argument("Collection count and weights must be greater than 0");
  return *found;
}

/// Lighter elements are likelier: each counts the total weight divided by its own.
template <class Collection, class WeightOf>
auto SampleLight(const Collection& items, WeightOf weight_of) {
  return SampleWeighted(items, [&, total = TotalWeight(items, weight_of)](const auto& item) {
    const auto weight = weight_of(item);
    return weight > 0 ? total / weight : 0;
  });
}

template <class List>
void Shuffle(List& items) {
  for (int rest = static_cast<int>(std::size(items)); rest > 1; --rest)
    std::swap(items[rest - 1], items[Random(0, rest)]);
}

/// None, with a logged error, when the list has fewer than `count` distinct items.
template <class T>
std::optional<std::vector<T>> SamplesUnDuplicated(std::vector<T> items, int count) {
  Shuffle(items);
  std::vector<T> picked;
  for (const T& item : items) {
    if (std::ssize(picked) < count && std::find(picked.begin(), picked.end(), item) == picked.end()) {
      picked.push_back(item);
    }
  }
  if (std::ssize(picked) >= count) return picked;
  Debug::LogError("count error");
  return std::nullopt;
}

}  // namespace RandomEx
