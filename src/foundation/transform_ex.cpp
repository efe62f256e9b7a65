/*
 * Works on the children of scene nodes and sets their placement. Pooling only ever adds rows and
 * hides them all, so the caller shows the ones it fills. Depth is kept apart from the
 * two-dimensional position and scale, which is why the setters write it separately.
 */
#include "foundation/transform_ex.h"

#include <numeric>

#include "foundation/collection_ex.h"
#include "platform/render.h"

namespace TransformEx {
namespace {

void FillAndHide(Node* parent, int n, const Action& add_row) {
  // The shortage is counted once, before rows are added. A null row makes `n` zero: nothing is
  // added, but existing rows are still hidden.
  for (int missing = n - parent->child_count(); missing > 0; --missing) add_row();
  ForEach(parent, [](Node* row) { row->SetActive(false); });
}

}  // namespace

void ForEach(Node* parent, const std::function<void(Node*)>& action) {
  // Loops over a copy, so the action may add, remove or reorder children.
  for (Node* child : std::vector(parent->children())) action(child);
}

void ShuffleChildren(Node* parent) {
  std::vector<int> places(parent->child_count());
  std::iota(places.begin(), places.end(), 0);
  CollectionEx::Shuffle(places);
  for (int i = 0; i < parent->child_count(); ++i) parent->child(i).SetSiblingIndex(places[i]);
}

void Pool(Node* parent, const Template* row, int n) {
  FillAndHide(parent, row ? n : 0, [&] { row->Instantiate(parent); });
}

void Pool(Node* parent, const Node* row, int n) {
  FillAndHide(parent, row ? n : 0, [&] { row->Clone(parent); });
}

void Pool(Node* parent, int n) { Pool(parent, &parent->child(0), n); }

// The root itself is not tested, and the search goes on below a match.
std::vector<Node*> FindChildrenRecursive(const Node* root, std::string_view name) {
  std::vector<Node*> found;
  for (Node* child : root->children()) {
    if (child->name == name) found.push_back(child);
    const std::vector<Node*> below = FindChildrenRecursive(child, name);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

void Look2D(Node* node, Vec2 target) {
  const Vec2 away = node->position() - target;
  // A node straight above its target gets atan2(1, 0), which is 90 degrees.
  node->SetRotation(std::atan2(away.y, away.x) * Mathf::kRad2Deg);
}

void LookCamera(Node* node) {
  if (const Camera* camera = Camera::main()) node->SetRotation(camera->node()->rotation());
}

void LocalScale(Node* node, float x, float y, float z) {
  node->SetLocalScale({x, y});
  node->scale_z = z;
}

void MultiLocalScale(Node* node, float v) {
  node->SetLocalScale(node->local_scale() * v);
  node->scale_z *= v;
}

void FlipX(Node* node, bool flipped) {
  // Sets the sign instead of toggling it, so repeated calls agree and the size is kept.
  LocalScaleX(node, std::copysign(node->local_scale().x, flipped ? -1.0f : 1.0f));
}

void LocalPosition(Node* node, float x, float y, float z) {
  node->SetLocalPosition({x, y});
  node->z = z;
}

void Position(Node* node, float x, float y, float z) {
  node->SetPosition({x, y});
  // The same field as in `LocalPosition`: depth is not converted from world to parent space.
  node->z = z;
}

}  // namespace TransformEx
