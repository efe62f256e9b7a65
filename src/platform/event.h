#pragma once

#include <functional>
#include <vector>

#include "platform/ref.h"

using Action = std::function<void()>;

/// A list of listeners, called in the order of their addition. Listeners may add and remove listeners: a raise calls
/// those that were there when it began.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  /// Returns a key for `Remove`. A listener with an owner falls silent when the owner is destroyed.
  int Add(Listener listener) { return Add(nullptr, std::move(listener)); }
  int Add(const Entity* owner, Listener listener) {
    entries_.push_back({++last_key_, owner ? owner->entity_id() : EntityId{}, std::move(listener)});
    return last_key_;
  }
  /// `event.Add(this, &Hero::Refresh)`.
  template <class Owner, class Base, class... Params>
  int Add(Owner* owner, void (Base::*method)(Params...)) {
    return Add(owner, Listener([owner, method](Args... args) { (owner->*method)(args...); }));
  }

  void Remove(int key) {
    std::erase_if(entries_, [key](const Entry& entry) { return entry.key == key; });
  }
  void Clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }

  void operator()(Args... args) const {
    for (const Entry& entry : std::vector<Entry>(entries_)) {
      if (entry.owner == EntityId{} || entry.owner.alive()) entry.listener(args...);
    }
  }

 private:
  struct Entry {
    int key;
    EntityId owner;
    Listener listener;
  };

  std::vector<Entry> entries_;
  int last_key_ = 0;
};
