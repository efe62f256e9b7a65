/*
 * Hands out clones from named rings and reuses them: Make fills a ring with hidden clones, Get
 * shows the one at iter and steps on, and hiding an object makes it available again. Get looks
 * only at that one slot, so when its object is still active the ring grows, even if another one is
 * idle.
 */
#include "foundation/object_pools.h"

#include "platform/format.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

Node* Shelve(Node& clone, const std::string& key, int index) {
  clone.SetPosition({});
  clone.SetActive(false);
  clone.name = Format("{0}_{1}", key, index);
  return &clone;
}

/// The empty slots of a new pool; null when the key is taken.
std::vector<Ref<Node>>* NewSlots(const std::string& key, int size) {
  const auto [entry, is_new] = ObjectPools::pools.try_emplace(key);
  if (!is_new) return nullptr;
  // A negative size would turn into a huge unsigned one in resize.
  entry->second.gos.resize(std::max(size, 0));
  return &entry->second.gos;
}

// Appends behind the last slot and points iter at the first new one: a pool of 3 gets clones 3 to
// 7, and Get comes back to slot 0 after them.
void Grow(ObjectPool& pool, const std::string& key, const Node& model) {
  pool.iter = static_cast<int>(pool.gos.size());
  for (int i = pool.iter; i < pool.iter + ObjectPools::COUNT_per_ADD; ++i) {
    Node& clone = model.Clone(model.parent());
    clone.SetRotation(model.rotation());
    clone.SetSiblingIndex(std::min(i + model.sibling_index() + 1, model.parent()->child_count() - 1));
    pool.gos.push_back(Shelve(clone, key, i));
  }
}

}  // namespace

Node* ObjectPools::Get(const std::string& key) {
  const auto entry = pools.find(key);
  if (entry == pools.end() || entry->second.gos.empty()) return nullptr;
  ObjectPool& pool = entry->second;
  const Node* candidate = pool.gos[pool.iter];
  if (!candidate) return nullptr;
  if (candidate->active_self()) Grow(pool, key, *candidate);
  // Read again, since Grow has moved iter.
  Node* next = pool.gos[pool.iter];
  pool.iter = (pool.iter + 1) % static_cast<int>(pool.gos.size());
  next->SetActive(true);
  return next;
}

void ObjectPools::Make(const std::string& key, const std::string& path, int size, Node* parent) {
  std::vector<Ref<Node>>* slots = NewSlots(key, size);
  if (!slots) return;
  const Template* source = Resources::LoadTemplate(path);
  // The key is taken by now, so its slots stay null, Get returns null and another Make changes
  // nothing.
  if (!source) return Debug::LogError(Format("No template '{0}' to pool", path));
  // Built hidden, so that no hook runs before an object's first use.
  const Template hidden{source->name, [source](Node& node) {
                          source->recipe(node);
                          node.SetActive(false);
                        }};
  for (int i = 0; i < size; ++i) (*slots)[i] = Shelve(hidden.Instantiate(parent), key, i);
}

void ObjectPools::Make(const std::string& key, const Node& o, int size, Node* parent) {
  std::vector<Ref<Node>>* slots = NewSlots(key, size);
  for (int i = 0; slots && i < size; ++i) {
    Node& clone = o.Clone(parent);
    // Starts unrotated whatever the original's rotation; Grow later copies the one its model has
    // then.
    clone.SetRotation(0);
    (*slots)[i] = Shelve(clone, key, i);
  }
}

void ObjectPools::HideAll(const std::string& key) {
  const auto entry = pools.find(key);
  if (entry == pools.end()) return;
  // A copy, since hiding an object may make its hook take another from the pool.
  for (Node* object : std::vector(entry->second.gos)) {
    if (object) object->SetActive(false);
  }
}
