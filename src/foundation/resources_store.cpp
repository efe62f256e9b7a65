/*
 * Looks each path up in a map before asking Resources, and keeps what it finds. The sprite and
 * template maps belong to the whole program and are never emptied here, while a ResourcesCacher
 * has its own map, which Clear empties.
 */
#include "foundation/resources_store.h"

#include "platform/format.h"
#include "platform/log.h"
#include "platform/problems.h"
#include "platform/resources.h"

namespace {

// `std::less<>` lets a string_view be looked up without building a string.
std::map<std::string, const Sprite*, std::less<>> sprites;
std::map<std::string, const Template*, std::less<>> templates;

}  // namespace

const Sprite* ResourcesStore::LoadSprite(std::string_view key) {
  if (const auto cached = sprites.find(key); cached != sprites.end()) return cached->second;
  if (const Sprite* sprite = Resources::LoadSprite(key)) return sprites.emplace(key, sprite).first->second;
  Debug::Log(Format("<color=orange>No File '{0}'</color>", key));
  Problems::Report(Format("Missing sprite '{0}'", key));
  return nullptr;
}

const Template* ResourcesStore::LoadTemplate(std::string_view key) {
  if (const auto cached = templates.find(key); cached != templates.end()) return cached->second;
  const Template* loaded = Resources::LoadTemplate(key);
  // The null is stored below, so this is reported once per key.
  if (!loaded) Problems::Report(Format("Missing template '{0}'", key));
  return templates.emplace(key, loaded).first->second;
}

const ResourcesCacher::Loaded& ResourcesCacher::LoadAny(const std::string& path) {
  // A path that names nothing keeps its empty entry, so it is not tried again until Clear.
  const auto [entry, is_new] = caches.try_emplace(path);
  Loaded& loaded = entry->second;
  if (!is_new) return loaded;
  // The first kind found wins: sprite, then template, then clip.
  if (const Sprite* sprite = Resources::LoadSprite(path)) return loaded = sprite;
  if (const Template* source = Resources::LoadTemplate(path)) return loaded = source;
  if (const AudioClip* clip = Resources::LoadClip(path)) return loaded = clip;
  return loaded;
}

void ResourcesCacher::GetKeys() const {
  Debug::Log(Format("caches {0} times", caches.size()));
  for (const auto& [path, loaded] : caches) Debug::Log(path);
}

void ResourcesCacher::Clear() {
  caches.clear();
  Resources::UnloadUnused();
}
