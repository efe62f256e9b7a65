#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/singleton.h"

struct AudioClip;
struct Sprite;

/// Sprites and templates by resource path, each loaded once per run. A missing one is null, and a reported problem.
namespace ResourcesStore {

/// A missing sprite is logged and tried again at the next call.
const Sprite* LoadSprite(std::string_view key);
/// A missing template is remembered as missing.
const Template* LoadTemplate(std::string_view key);

}  // namespace ResourcesStore

/// A cache of any kind of resource that can be emptied.
class ResourcesCacher : public SceneSingleton<ResourcesCacher> {
 public:
  using Loaded = std::variant<std::monostate, const Sprite*, const Template*, const AudioClip*>;

  std::map<std::string, Loaded> caches;

  /// Null when the path names nothing, or something of another kind than `T`.
  template <class T>
  const T* Load(const std::string& path) {
    const auto* resource = std::get_if<const T*>(&LoadAny(path));
    return resource ? *resource : nullptr;
  }
  /// Logs the cached paths.
  void GetKeys() const;
  void Clear();

 private:
  const Loaded& LoadAny(const std::string& path);
};
