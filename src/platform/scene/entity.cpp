#include <stdexcept>
#include <vector>

#include "platform/ref.h"

namespace {

struct Slots {
  std::vector<uint32_t> generations;
  std::vector<uint32_t> free;
};

/// Never destroyed, so that handles in static storage stay safe to read while the process exits.
Slots& slots() {
  static Slots* const instance = new Slots;
  return *instance;
}

}  // namespace

Entity::Entity() {
  auto& [generations, free] = slots();
  if (free.empty()) {
    free.push_back(static_cast<uint32_t>(generations.size()));
    generations.push_back(1);
    EntityId::generations = generations.data();
  }
  id_ = {free.back(), generations[free.back()]};
  free.pop_back();
}

Entity::~Entity() {
  if (++slots().generations[id_.index] != 0) slots().free.push_back(id_.index);
}

void ThrowMissingEntity() { throw std::logic_error("Followed a reference to an object that is missing or destroyed"); }
