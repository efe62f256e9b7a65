/*
 * Keeps the tree of nodes, in which a parent owns its children and deletes them with itself.
 * Changes to the tree first edit the links, then tell the interface system if the node has a
 * `rect_`, and refresh activity last, since that runs hooks which should find the tree in order.
 * World transforms are worked out from the parent's and are marked stale down the tree when a node
 * moves.
 */
#include "platform/node.h"

#include <stdexcept>

#include "platform/engine/systems.h"
#include "platform/scene.h"
#include "platform/scene/lifecycle.h"

Node::~Node() {
  for (Node* child : children_) delete child;
}

Node& Node::Build(std::string child_name, std::shared_ptr<const Recipe> recipe) {
  Node& child = *children_.emplace_back(new Node);
  child.name = std::move(child_name);
  child.parent_ = this;
  child.recipe_ = std::move(recipe);
  if (child.recipe_) {
    // While this is set the child stays inactive, so components that the recipe attaches are not
    // woken one by one. The refresh at the end wakes them together, with the whole subtree in
    // place.
    child.building_ = true;
    (*child.recipe_)(child);
    child.building_ = false;
  }
  if (child.rect_) UiSystem::OnChildrenChanged(*child.parent_);
  Lifecycle::RefreshActive(child);
  return child;
}

Node& Node::AddChild(std::string child_name, Recipe recipe) {
  return Build(std::move(child_name), recipe ? std::make_shared<const Recipe>(std::move(recipe)) : nullptr);
}

// Runs the recipe again and copies no state but the name: later changes to this node are not
// carried over, and a node made without a recipe gives an empty clone.
Node& Node::Clone(Node* new_parent) const {
  return (new_parent ? *new_parent : Scene::root()).Build(name + "(Clone)", recipe_);
}

void Node::Destroy() { Lifecycle::DestroyLater(*this); }

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Node* child : children_) {
    // Only the first child of a matching name is followed. For "a/b", if the first "a" has no "b",
    // a second "a" is not tried. Inactive nodes are found too.
    if (child->name == path.substr(0, slash)) return slash == path.npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

// Leaves `parent_` as it was; `SetParent` still needs it to name the old parent.
void Node::Detach() {
  std::erase(parent_->children_, this);
  if (rect_) UiSystem::OnChildrenChanged(*parent_);
}

void Node::SetParent(Node* new_parent) {
  if (!new_parent) new_parent = &Scene::root();
  if (new_parent == parent_) return;
  // Checked before any link changes, so a throw leaves the tree as it was.
  for (const Node* above = new_parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error("'" + name + "' cannot be put below itself");
  }
  Detach();
  Node& old_parent = *std::exchange(parent_, new_parent);
  parent_->children_.push_back(this);
  // The local transform is kept, so the node's place in the world now follows from the new parent.
  MarkMoved();
  if (rect_) {
    UiSystem::OnReparented(*this, old_parent);
    UiSystem::OnChildrenChanged(*parent_);
  }
  // `active_` still holds its value from before the move; the refresh below may change it.
  if (active_) RenderSystem::OnReparented(*this);
  Lifecycle::RefreshActive(*this);
}

int Node::sibling_index() const {
  const std::vector<Node*>& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index is the final place, counted with the node itself taken out: in [a, b, c], moving a to
// 1 gives [b, a, c]. An index past the end means last.
void Node::SetSiblingIndex(int index) {
  index = std::clamp(index, 0, parent_->child_count() - 1);
  std::vector<Node*>& siblings = parent_->children_;
  if (siblings[index] == this) return;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  if (rect_) UiSystem::OnChildrenChanged(*parent_);
}

void Node::SetActive(bool active) {
  if (active == active_self_) return;
  active_self_ = active;
  if (rect_) UiSystem::OnChildrenChanged(*parent_);
  Lifecycle::RefreshActive(*this);
}

void Node::Attach(std::unique_ptr<Component> owned, bool has_update, bool has_late_update) {
  Component& component = *components_.emplace_back(std::move(owned));
  component.node_ = this;
  component.has_update_ = has_update;
  component.has_late_update_ = has_late_update;
  // On an inactive node the hooks wait until a refresh reaches it.
  if (!active_) return;
  Lifecycle::Wake(component);
  Lifecycle::RefreshRunning(component);
}

void Node::VisitComponents(const std::function<void(Component&)>& visit) const {
  for (const auto& component : components_) visit(*component);
  for (const Node* child : children_) child->VisitComponents(visit);
}

void Node::SetLocalPosition(Vec2 position) {
  local_position_ = position;
  MarkMoved();
}

void Node::SetLocalScale(Vec2 scale) {
  local_scale_ = scale;
  MarkMoved();
}

// Folds the angle only beyond ten full turns: 3601 becomes 1, while 720 stays 720.
void Node::SetLocalRotation(float degrees) {
  // Things that spin for days would otherwise run out of precision.
  local_rotation_ = std::abs(degrees) > 3600 ? std::fmod(degrees, 360.0f) : degrees;
  MarkMoved();
}

void Node::MarkMoved() {
  // Whatever lies below a stale node is stale already.
  if (std::exchange(world_stale_, true)) return;
  for (Node* child : children_) child->MarkMoved();
}

void Node::RefreshWorld() const {
  const Vec2 right = local_rotation_ == 0 ? Vec2{1, 0} : Mathf::Rotate({1, 0}, local_rotation_);
  // The two axes and the offset. The second axis is the first turned by a quarter: right (0, 1)
  // gives (-1, 0).
  const Affine local{right * local_scale_.x, Vec2{-right.y, right.x} * local_scale_.y, local_position_};
  world_ = parent_ ? parent_->world() * local : local;
  world_stale_ = false;
}
