/*
 * Keeps the scenes and templates registered by name and carries out scene loads. Asking for a load
 * only queues it; `SceneSystem::LoadRequested` later works through the queue in order. A plain
 * load destroys the present scene root and builds another below the world, while an additive one
 * builds below the present root. Nodes hung directly on the world outlive loads because only the
 * scene root is destroyed.
 */
#include "platform/scene.h"

#include <map>

#include "platform/engine/systems.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene/lifecycle.h"

namespace {

struct LoadRequest {
  std::string name;
  bool additive;
};

std::map<std::string, Recipe> scenes;
std::map<std::string, Template, std::less<>> templates;
std::vector<LoadRequest> requests;
std::string loaded_name;
Ref<Node> loaded_root;

// Depth first: a match deep below one child comes before a later sibling. An inactive child hides
// its whole branch.
Node* FindActiveBelow(const Node& node, std::string_view name) {
  for (Node* child : node.children()) {
    if (!child->active()) continue;
    if (child->name == name) return child;
    if (Node* match = FindActiveBelow(*child, name)) return match;
  }
  return nullptr;
}

void LoadNow(const LoadRequest& request) {
  const auto scene = scenes.find(request.name);
  // The loaded scene stays and the event is not raised.
  if (scene == scenes.end()) return Debug::LogError("There is no scene '" + request.name + "'");
  if (request.additive) {
    Scene::root().AddChild(request.name, scene->second);
  } else {
    // Comes before the name changes, so destroy hooks still read the old scene's name.
    if (loaded_root) Lifecycle::DestroyNow(*loaded_root);
    loaded_name = request.name;
    Scene::world().AddChild(request.name, [recipe = scene->second](Node& root) {
      // Set before the recipe runs, so that `Scene::root()` gives this node while the scene is
      // being built.
      loaded_root = &root;
      recipe(root);
    });
  }
  Scene::on_loaded()();
}

}  // namespace

Node& Template::Instantiate(Node* parent) const {
  return (parent ? *parent : Scene::root()).AddChild(name + "(Clone)", recipe);
}

Node& Template::Instantiate(Node* parent, Vec2 position) const {
  // The node keeps this recipe for `Clone`, and the recipe points at the template, so the template
  // must outlive the node.
  return (parent ? *parent : Scene::root()).AddChild(name + "(Clone)", [this, position](Node& node) {
    recipe(node);
    node.SetPosition(position);
  });
}

void Resources::RegisterTemplate(const std::string& path, Recipe recipe) {
  // "ui/shop/Badge" is named "Badge". Without a slash, npos + 1 wraps to 0 and the whole path is
  // the name.
  templates[path] = {path.substr(path.rfind('/') + 1), std::move(recipe)};
}

// The pointer stays good as more templates are added, since a map does not move its entries.
const Template* Resources::LoadTemplate(std::string_view path) {
  const auto found = templates.find(path);
  return found == templates.end() ? nullptr : &found->second;
}

std::vector<std::string> Resources::TemplatePaths() {
  std::vector<std::string> paths;
  for (const auto& [path, registered] : templates) paths.push_back(path);
  return paths;
}

namespace Scene {

void Register(const std::string& name, Recipe recipe) { scenes[name] = std::move(recipe); }
void Load(const std::string& name) { requests.push_back({name, false}); }
void LoadAdditive(const std::string& name) { requests.push_back({name, true}); }
const std::string& name() { return loaded_name; }

Event<>& on_loaded() {
  static Event<> event;
  return event;
}

Node& world() {
  static Node* const instance = Lifecycle::MakeWorld();
  return *instance;
}

Node& root() {
  // Makes an empty root when no scene is loaded, or when its root has been destroyed.
  if (!loaded_root) loaded_root = &world().AddChild("scene");
  return *loaded_root;
}

void KeepAcrossLoads(Node& node) { node.SetParent(&world()); }
Node* Find(std::string_view name) { return FindActiveBelow(world(), name); }

}  // namespace Scene

void SceneSystem::LoadRequested() {
  // Loads requested by hooks during this pass go into the emptied queue and wait for the next
  // call.
  for (const LoadRequest& request : std::exchange(requests, {})) Shielded([&] { LoadNow(request); });
}

// Takes the nodes kept across loads as well; registered scenes and templates remain.
void SceneSystem::Reset() {
  while (Scene::world().child_count() > 0) Lifecycle::DestroyNow(*Scene::world().children().back());
  // After the destruction, so that requests made by destroy hooks are dropped too.
  requests.clear();
  loaded_name.clear();
  Scene::on_loaded().Clear();
}
