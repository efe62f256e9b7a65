#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/singleton.h"

struct ObjectPool {
  int iter = 0;
  std::vector<Ref<Node>> gos;
};

/// Named pools of objects that grow when the next object is still in use.
class ObjectPools : public SceneSingleton<ObjectPools> {
 public:
  static constexpr int COUNT_per_ADD = 5;
  static inline std::map<std::string, ObjectPool> pools;

  /// Shows and returns the next object; null for a key without a filled pool.
  static Node* Get(const std::string& key);

  /// Both do nothing when the key already has a pool.
  static void Make(const std::string& key, const std::string& path, int size, Node* parent);
  static void Make(const std::string& key, const Node& o, int size, Node* parent);

  static void HideAll(const std::string& key);
};
