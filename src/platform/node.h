#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

class RectTransform;

/// Fills a fresh node with components and children, and wires their fields. No hook runs until it has returned.
using Recipe = std::function<void(Node&)>;

/// A scene object: a name, a place in the tree and in the plane (y is up), and components.
class Node final : public Entity {
 public:
  ~Node() override;

  std::string name;
  /// Tells contacts what they have touched.
  std::string tag = "Untagged";
  /// Kept for those who ask; drawing goes by sorting order.
  float z = 0, scale_z = 1;

  // The tree.

  /// Appends a child. With a recipe the child is built by it and can be cloned.
  Node& AddChild(std::string child_name, Recipe recipe = {});
  /// Runs this node's recipe again under `new_parent` (null: at the top of the scene). The copy's name ends in
  /// "(Clone)"; what changed since this node was built is not copied.
  Node& Clone(Node* new_parent) const;
  /// Takes effect at the end of the frame.
  void Destroy();

  Node* parent() const { return parent_; }
  /// Copy the list before a loop that reorders or re-parents.
  const std::vector<Node*>& children() const { return children_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  Node& child(int index) const { return *children_.at(index); }
  /// The descendant at a path of names such as "frame/title", active or not; null when there is none.
  Node* Find(std::string_view path) const;
  /// Appends this node to another (null: the top of the scene), keeping its local placement.
  void SetParent(Node* new_parent);
  int sibling_index() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent_->child_count() - 1); }

  bool active_self() const { return active_self_; }
  /// Active together with all of its ancestors.
  bool active() const { return active_; }
  void SetActive(bool active);

  // Components.

  /// On an active node its hooks run at once, so wire fields inside a recipe.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    constexpr bool plain_update = requires { requires std::same_as<decltype(&T::Update), void (Component::*)()>; };
    constexpr bool plain_late = requires { requires std::same_as<decltype(&T::LateUpdate), void (Component::*)()>; };
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component), !plain_update, !plain_late);
    return *component;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
  }
  /// On this node and below it, in tree order, inactive ones included.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> matches;
    VisitComponents([&](Component& component) {
      if (T* match = dynamic_cast<T*>(&component)) matches.push_back(match);
    });
    return matches;
  }
  template <class T>
  T* GetInChildren() const {
    const std::vector<Ref<T>> matches = GetAllInChildren<T>();
    return matches.empty() ? nullptr : matches.front().get();
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// The visitor must leave the tree as it is.
  void VisitComponents(const std::function<void(Component&)>& visit) const;
  /// Null unless the node is part of the user interface.
  RectTransform* rect() const { return rect_; }

  // The place. Angles are degrees, anticlockwise.

  Vec2 local_position() const { return local_position_; }
  Vec2 local_scale() const { return local_scale_; }
  float local_rotation() const { return local_rotation_; }
  void SetLocalPosition(Vec2 position);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
  void SetLocalRotation(float degrees);

  /// From this node's space to the world.
  const Affine& world() const {
    if (world_stale_) RefreshWorld();
    return world_;
  }
  Vec2 position() const { return world().origin; }
  void SetPosition(Vec2 position) { SetLocalPosition(parent_ ? parent_->world().InversePoint(position) : position); }
  void Translate(Vec2 world_step) { SetPosition(position() + world_step); }
  float rotation() const { return local_rotation_ + (parent_ ? parent_->rotation() : 0); }
  void SetRotation(float degrees) { SetLocalRotation(degrees - (parent_ ? parent_->rotation() : 0)); }
  /// The direction of the node's own y axis.
  Vec2 up() const { return Mathf::Rotate({0, 1}, rotation()); }
  void SetUp(Vec2 direction) { SetRotation(std::atan2(-direction.x, direction.y) * Mathf::kRad2Deg); }

 private:
  friend class Lifecycle;
  friend class RectTransform;

  Node() = default;
  Node& Build(std::string child_name, std::shared_ptr<const Recipe> recipe);
  void Attach(std::unique_ptr<Component> component, bool has_update, bool has_late_update);
  void Detach();
  void MarkMoved();
  void RefreshWorld() const;

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const Recipe> recipe_;
  RectTransform* rect_ = nullptr;
  Vec2 local_position_, local_scale_{1, 1};
  float local_rotation_ = 0;
  mutable Affine world_;
  mutable bool world_stale_ = true;
  bool active_self_ = true, active_ = false, building_ = false;
};
