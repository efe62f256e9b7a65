#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

/// Names one entity for as long as it lives, and nothing afterwards.
struct EntityId {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool alive() const { return generation != 0 && generations[index] == generation; }
  bool operator==(const EntityId&) const = default;

  /// The current generation of every slot.
  static inline const uint32_t* generations = nullptr;
};

/// Base of everything that a `Ref` can point to: nodes and components.
class Entity {
 public:
  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  EntityId entity_id() const { return id_; }

 private:
  EntityId id_;
};

[[noreturn]] void ThrowMissingEntity();

/// A checked pointer to a node or component, which reads as null once that is destroyed. Keep these in fields, in
/// captures and across waits; plain pointers and references hold until the end of the frame. Following a null one
/// throws, which the engine logs before it carries on. `T` may be forward-declared where the field stands.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* entity) : pointer_(entity), id_(entity ? entity->entity_id() : EntityId{}) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return id_.alive() ? pointer_ : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!id_.alive()) ThrowMissingEntity();
    return pointer_;
  }

 private:
  T* pointer_ = nullptr;
  EntityId id_;
};
