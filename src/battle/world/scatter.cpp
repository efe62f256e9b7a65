/*
 * Scatters the existing children of a node at random, for lights, decorations, sprites and trees.
 * Chance first decides which children are shown, and then those alone are placed, so a further
 * call reshuffles the same nodes instead of creating new ones. One variant also looks for places
 * where a decoration's collider meets no other of its own tag, and hides and counts the
 * decorations that find none.
 */
#include "battle/world/scatter.h"

#include "foundation/random_ex.h"
#include "foundation/transform_ex.h"
#include "foundation/vector_ex.h"
#include "platform/format.h"
#include "platform/render.h"

namespace {

Vec2 PointInBox(float width, float height) { return {Random::Range(-width, width), Random::Range(-height, height)}; }

/// Without an area it stays where it is.
void Strew(Node* node, float radius, float width, float height) {
  if (radius != 0) {
    node->SetLocalPosition(VectorEx::RandomVector2(radius));
  } else if (width != 0 || height != 0) {
    node->SetLocalPosition(PointInBox(width, height));
  }
}

void HideChildren(Node* parent) {
  for (Node* child : parent->children()) child->SetActive(false);
}

/// Shows each child by chance and hides the others; returns those shown.
template <class Number>
std::vector<Node*> ShowSome(Node* parent, Number chance) {
  std::vector<Node*> shown;
  for (Node* child : parent->children()) {
    child->SetActive(RandomEx::Percent(chance));
    // Reads back the flag just set, so that a single roll decides both whether the child is
    // visible and whether the caller gets to place it.
    if (child->active_self()) shown.push_back(child);
  }
  return shown;
}

}  // namespace

void LightDisposer::Randomize(int chance) {
  for (Node* light : ShowSome(node(), chance)) {
    Strew(light, radius, w, h);
    light->SetLocalScale({Random::Range(scaleMin, scaleMax), Random::Range(scaleMin, scaleMax)});
  }
}

void LightDisposer::HideAll() { HideChildren(node()); }

void Decorations::Start() { TransformEx::ForEach(node(), TransformEx::LookCamera); }

void RandomDisposer::Randomize(int chance) {
  node()->SetActive(true);
  cnt_notDisposed = 0;
  for (Node* decoration : ShowSome(node(), chance)) {
    if (FindPlace(decoration)) continue;
    decoration->SetActive(false);
    ++cnt_notDisposed;
  }
}

bool RandomDisposer::FindPlace(Node* decoration) const {
  // Places first and tests afterwards, so the decoration gets a new position even when max_try is
  // 0. With 10, a tenth overlapping place returns false and leaves the decoration there for
  // Randomize to hide.
  for (int tries = 1;; ++tries) {
    DisposeRandomly(decoration);
    // The limit is tested first, so a first child with a collider is needed only where overlaps
    // matter.
    if (max_try <= 0 || !IsOverlapped(decoration->child(0).Get<Collider>())) return true;
    if (tries >= max_try) return false;
  }
}

void RandomDisposer::DisposeRandomly(Node* t) const { Strew(t, radius, width, height); }

bool RandomDisposer::IsOverlapped(const Collider* c) const {
  const std::vector<Collider*> others = c->Overlaps(layerMask);
  if (!others.empty()) Debug::Log(Format("<color=cyan>{0}</color>", static_cast<int>(others.size())));
  // Overlapping something of another tag is allowed; the log line above counts those too.
  return std::ranges::any_of(others, [c](const Collider* other) { return other->node()->tag == c->node()->tag; });
}

void RandomSpriteSpreader::Spread() {
  for (Node* decoration : ShowSome(node(), chance)) {
    decoration->SetLocalPosition(PointInBox(width, height));
    decoration->Get<SpriteRenderer>()->SetSprite(RandomEx::Sample(sprites));
  }
}

void RandomSpriteSpreader::HideAll() { HideChildren(node()); }

void RandomTrees::Randomize(int chance) {
  node()->SetActive(true);
  // The upper bound is exclusive: 5 and 13 give from 5 to 12 groves. The minimum has to stay above
  // 0, or the trees would have no grove to pick from.
  std::vector<Vec2> groves(Random::Range(COLONY_CNT_MIN, COLONY_CNT_MAX));
  for (Vec2& middle : groves) middle = PointInBox(width, height);
  for (Node* tree : ShowSome(node(), chance)) {
    // Each shown tree draws its own grove, so groves differ in size and some may stay empty.
    const Vec2 middle = RandomEx::Sample(groves);
    tree->SetPosition(middle + VectorEx::RandomVector3(ROOMY).xy());
  }
}

void RandomTrees::Colorize(Color color) {
  for (Node* tree : node()->children()) tree->Get<SpriteRenderer>()->SetColor(color);
}
