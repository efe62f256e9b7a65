/*
 * Holds the parts of the component helpers that need the full web request, widget and vector
 * types, which keeps those includes out of the header.
 */
#include "foundation/behaviour_ex.h"

#include "foundation/string_ex.h"
#include "foundation/vector_ex.h"
#include "platform/http.h"
#include "platform/widgets.h"

namespace BehaviourEx {

bool IsOK(const WebRequest& request) { return request.IsSuccess(); }
bool IsError(const WebRequest& request) { return !request.IsSuccess(); }
const std::string& Text(const WebRequest& request) { return request.body(); }

Node& InstantRandomly(const Template& source, Node* parent, Vec2 center, float radius) {
  Node& clone = source.Instantiate(parent, center + VectorEx::RandomVector2(radius));
  clone.SetRotation(0);
  return clone;
}

Node& InstantiatePooled(Node* pool_parent, Vec2 position) {
  // Reuses children only and creates none, so the pool has to be stocked with at least one
  // beforehand.
  for (Node* child : pool_parent->children()) {
    if (child->active_self()) continue;
    child->SetPosition(position);
    child->SetActive(true);
    return *child;
  }
  return pool_parent->child(0);
}

void SetBool(std::string_view key, bool flag) { StringEx::SetPrefsBool(key, flag); }

Routine FadeInOut(Ref<Graphic> graphic, float fade_in, float hold, float fade_out) {
  graphic->CrossFadeAlpha(1, fade_in, false);
  // The fade runs on its own, so this wait covers it as well as the hold: 0.5 and 2 give 2.5
  // seconds.
  co_await Wait{fade_in + hold};
  graphic->CrossFadeAlpha(0, fade_out, false);
  co_await Wait{fade_out};
}

}  // namespace BehaviourEx
