/*
 * Collects distinct problem texts under one lock. Once the list is full, new ones are dropped
 * until `Clear`.
 */
#include "platform/problems.h"

#include <algorithm>
#include <mutex>

namespace Problems {
namespace {

constexpr size_t kMostProblems = 500;
constexpr size_t kLongestProblem = 500;

std::mutex lock;
std::vector<std::string> problems;

}  // namespace

void Report(std::string_view text) {
  // Cutting comes before the search, so texts that differ only past the limit count as one.
  text = text.substr(0, kLongestProblem);
  const std::lock_guard guard(lock);
  if (problems.size() < kMostProblems && std::find(problems.begin(), problems.end(), text) == problems.end()) {
    problems.emplace_back(text);
  }
}

std::vector<std::string> All() {
  const std::lock_guard guard(lock);
  return problems;
}

void Clear() {
  const std::lock_guard guard(lock);
  problems.clear();
}

}  // namespace Problems
