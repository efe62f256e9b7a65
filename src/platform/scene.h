#pragma once

#include <string>
#include <string_view>

#include "platform/frame_time.h"
#include "platform/node.h"

/// A recipe registered under a resource path.
struct Template {
  std::string name;
  Recipe recipe;

  /// Builds a copy under `parent` (null: at the top of the scene), named after the template with "(Clone)". A position
  /// is in world units, and is taken before any hook runs.
  Node& Instantiate(Node* parent = nullptr) const;
  Node& Instantiate(Node* parent, Vec2 position) const;
};

/// The loaded scene, and the scenes that can be loaded by name.
namespace Scene {

/// The recipe is given the scene's root.
void Register(const std::string& name, Recipe recipe);

/// At the end of the frame, replaces the loaded scene or adds to it.
void Load(const std::string& name);
void LoadAdditive(const std::string& name);
/// Of the scene last loaded with `Load`; empty before the first.
const std::string& name();
/// Raised after each load, once the creation and enable hooks have run.
Event<>& on_loaded();

/// The parent of the loaded scene's top-level nodes.
Node& root();
/// Holds the loaded scene and the nodes kept across loads.
Node& world();
/// Moves a node to where loading a scene does not destroy it.
void KeepAcrossLoads(Node& node);

/// The first active node of that name.
Node* Find(std::string_view name);

/// In tree order, inactive ones included.
template <class T>
std::vector<Ref<T>> FindAll() {
  return world().GetAllInChildren<T>();
}

/// The first one on an active node.
template <class T>
T* FindActive() {
  for (const Ref<T>& component : FindAll<T>()) {
    if (component->node()->active()) return component;
  }
  return nullptr;
}

}  // namespace Scene
