#pragma once

#include <string_view>

#include "platform/scene.h"

/// What the singletons share: the first component of type `T` is registered and set up; a later one stays inert.
template <class T>
class SingletonBase : public Component {
 public:
  bool didInit = false;

  /// The registered instance, or null. Never makes one, so it is safe while a scene is being torn down.
  static T* existing() { return _inst; }

  void Awake() override {
    if (!_inst) _inst = static_cast<T*>(this);
    if (IsRegistered()) InitOnce();
  }

  /// One-time set-up. An override calls this first.
  virtual void Init() { didInit = true; }

 protected:
  bool IsRegistered() const { return _inst.get() == this; }

  static T* Register(T* component) {
    _inst = component;
    if (component) static_cast<SingletonBase*>(component)->InitOnce();
    return component;
  }

  static inline Ref<T> _inst;

 private:
  void InitOnce() {
    if (!std::exchange(didInit, true)) Init();
  }
};

/// A manager that lives as long as its scene.
template <class T>
class SceneSingleton : public SingletonBase<T> {
 public:
  /// The registered instance, else the first active one in the scene, else a new one on a node named after `T`.
  static T* inst() {
    Ref<T>& registered = SingletonBase<T>::_inst;
    if (!registered) registered = Scene::FindActive<T>();
    if (registered) return registered;
    Node& made = Scene::root().AddChild("", [](Node& node) { node.name = node.Add<T>().ClassName(); });
    return SingletonBase<T>::Register(made.Get<T>());
  }
};

/// A manager that survives the loading of other scenes.
template <class T>
class PersistentSingleton : public SceneSingleton<T> {
 public:
  void Awake() override {
    SceneSingleton<T>::Awake();
    if (this->IsRegistered()) Scene::KeepAcrossLoads(*this->node());
  }
};

/// A copy of the template at the top of the scene, under the template's own name; null, with a logged error, when the
/// path is empty or names none.
Node* InstantiateSingletonTemplate(std::string_view path);

/// Built on first use from the template that `T` names in its own `templatePath`.
template <class T>
class TemplateSingleton : public SingletonBase<T> {
 public:
  static constexpr std::string_view templatePath = "";

  static T* instance() {
    if (T* registered = SingletonBase<T>::existing()) return registered;
    Node* made = InstantiateSingletonTemplate(T::templatePath);
    return made ? SingletonBase<T>::Register(made->Get<T>()) : nullptr;
  }
};
