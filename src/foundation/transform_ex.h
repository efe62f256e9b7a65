#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene.h"

/// Showing, pooling, placing and finding scene objects.
namespace TransformEx {

inline void SetActive(Node* node, bool active) { node->SetActive(active); }
inline void SetActive(Component* component, bool active) { component->node()->SetActive(active); }
inline void SetParent(Node* node, Node* parent) { node->SetParent(parent); }

/// Visits the children that the parent has when the call begins.
void ForEach(Node* parent, const std::function<void(Node*)>& action);
void ShuffleChildren(Node* parent);

/// The `T` of each child; null for a child without one.
template <class T>
std::vector<Ref<T>> ChildrenToArray(const Node* parent) {
  std::vector<Ref<T>> components;
  for (const Node* child : parent->children()) components.push_back(child->Get<T>());
  return components;
}

/// Gives a list at least `n` rows and hides them all. New rows are copies of `row`, or else of the first child, which
/// must have been built by a recipe; a list without children then throws `std::out_of_range`.
void Pool(Node* parent, const Template* row, int n);
void Pool(Node* parent, const Node* row, int n);
void Pool(Node* parent, int n);

/// Also returns the `T` of the first `n` rows.
template <class T>
std::vector<Ref<T>> Pool(Node* parent, int n) {
  Pool(parent, n);
  std::vector<Ref<T>> rows = ChildrenToArray<T>(parent);
  rows.resize(std::max(n, 0));
  return rows;
}

/// The object at a path of names such as "frame/title"; null when one is missing.
inline Node* FindChildRecursively(const Node* root, std::string_view path) { return root->Find(path); }
/// Every descendant of that name, parents before their children.
std::vector<Node*> FindChildrenRecursive(const Node* root, std::string_view name);

/// Turns the node's x axis to point from the target to the node.
void Look2D(Node* node, Vec2 target);
/// Turns the node's y axis into the direction.
inline void Look(Node* node, Vec2 direction) { node->SetUp(direction); }
void LookCamera(Node* node);

void LocalScale(Node* node, float x, float y, float z = 0);
inline void LocalScale(Node* node, float v) { LocalScale(node, v, v, v); }
inline void LocalScaleX(Node* node, float v) { node->SetLocalScale({v, node->local_scale().y}); }
inline void LocalScaleY(Node* node, float v) { node->SetLocalScale({node->local_scale().x, v}); }
inline void LocalScaleZ(Node* node, float v) { node->scale_z = v; }
void MultiLocalScale(Node* node, float v);
void FlipX(Node* node, bool flipped);

void LocalPosition(Node* node, float x, float y, float z = 0);
inline void LocalPositionX(Node* node, float v) { node->SetLocalPosition({v, node->local_position().y}); }
inline void LocalPositionY(Node* node, float v) { node->SetLocalPosition({node->local_position().x, v}); }
inline void LocalPositionZ(Node* node, float v) { node->z = v; }

void Position(Node* node, float x, float y, float z = 0);
inline void PositionX(Node* node, float v) { node->SetPosition({v, node->position().y}); }
inline void PositionY(Node* node, float v) { node->SetPosition({node->position().x, v}); }
inline void PositionZ(Node* node, float v) { node->z = v; }

}  // namespace TransformEx
