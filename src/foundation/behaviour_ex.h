#pragma once

#include <string>
#include <string_view>

#include "foundation/singleton.h"

class Graphic;
class WebRequest;

/// Delayed calls and other conveniences for components. Delays are in game time.
namespace BehaviourEx {

/// `InvokeEx(this, &Toast::Hide, 2)`.
template <class T, class Base>
RoutineHandle InvokeEx(T* component, void (Base::*method)(), float delay) {
  return component->Invoke(delay, [component, method] { (component->*method)(); });
}

template <class T, class Base>
RoutineHandle InvokeRepeatingEx(T* component, void (Base::*method)(), float delay, float interval) {
  return component->InvokeRepeating(delay, interval, [component, method] { (component->*method)(); });
}

template <class T, class Base>
void InvokeTimesEx(T* component, void (Base::*method)(), float delay, float interval, int count) {
  for (int i = 0; i < count; ++i) InvokeEx(component, method, delay + static_cast<float>(i) * interval);
}

/// Cancels one call, or all of a component's.
inline void CancelInvokeEx(RoutineHandle call) { call.Stop(); }
inline void CancelInvokeEx(Component* component) { component->CancelInvokes(); }

/// The child at a name or a path of names; null when missing.
inline Node* Finds(const Node* node, std::string_view path) { return node->Find(path); }

bool IsOK(const WebRequest& request);
bool IsError(const WebRequest& request);
const std::string& Text(const WebRequest& request);

/// An unrotated copy at a random point of the disc.
Node& InstantRandomly(const Template& source, Node* parent, Vec2 center, float radius);
/// Shows the first hidden child at the position. When all are showing, gives the first child where it is.
Node& InstantiatePooled(Node* pool_parent, Vec2 position);

void SetBool(std::string_view key, bool flag);
Routine FadeInOut(Ref<Graphic> graphic, float fade_in, float hold, float fade_out);

inline void LoadScene(const std::string& name) { Scene::Load(name); }
inline void AddScene(const std::string& name) { Scene::LoadAdditive(name); }

}  // namespace BehaviourEx

/// Runs delayed actions for code that is no component.
class DelayHelper : public SceneSingleton<DelayHelper> {
 public:
  static void CallWaitForOneFrame(Action action) { inst()->InvokeReal(0, std::move(action)); }
  static void CallWaitForSeconds(float seconds, Action action) { inst()->Invoke(seconds, std::move(action)); }
};
