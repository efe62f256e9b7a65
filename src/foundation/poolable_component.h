#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/resources_store.h"

/// A fixed ring of hidden objects for each `T`, handed out round robin.
template <class T>
class PoolableComponent : public Component {
 public:
  static inline std::vector<Ref<T>> pool;
  static inline int poolSize = 0;
  static inline int iter_pool = 0;

  static void PoolTemplate(std::string_view templatePath, int size, Node* parent) {
    const Template* source = ResourcesStore::LoadTemplate(templatePath);
    if (source) Fill(size, [&]() -> Node& { return source->Instantiate(parent, {}); });
  }

  /// Pools bare objects that carry only a `T`.
  static void Pool(int size, Node* parent) {
    const Template bare{"", [](Node& node) { node.Add<T>(); }};
    Fill(size, [&]() -> Node& {
      Node& node = bare.Instantiate(parent, {});
      node.name = node.Get<T>()->ClassName();
      return node;
    });
  }

  /// Shows and returns the oldest, even when it is still showing. Null while there is no pool.
  static T* Get() {
    if (iter_pool >= poolSize) iter_pool = 0;
    T* next = At(iter_pool++);
    if (next) next->node()->SetActive(true);
    return next;
  }

  static T* GetLatest() { return At((iter_pool == 0 ? poolSize : iter_pool) - 1); }

  static void Foreach(const std::function<void(T*)>& callback) {
    for (T* member : pool) {
      if (member) callback(member);
    }
  }

  static void HideAll() {
    Foreach([](T* member) { member->node()->SetActive(false); });
  }

 private:
  static T* At(int index) { return index >= 0 && index < std::ssize(pool) ? pool[index].get() : nullptr; }

  static void Fill(int size, const std::function<Node&()>& make) {
    // Those of an earlier scene have gone with it.
    std::erase_if(pool, [](const Ref<T>& member) { return !member; });
    poolSize = size;
    for (int i = 0; i < size; ++i) {
      Node& node = make();
      node.SetActive(false);
      pool.push_back(node.Get<T>());
    }
  }
};
