#pragma once

#include <functional>
#include <list>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/guard.h"

namespace lf {

/// An operation that belongs to a component and lapses with it. Empty by default.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(Component& owner, std::function<void(Args...)> function)
      : owner(owner), function(std::move(function)) {}
  template <class Owner, class Base>
  Callback(Owner& owner, void (Base::*method)(Args...))
      : Callback(owner, [&owner, method](Args... args) { (owner.*method)(args...); }) {}

  explicit operator bool() const { return static_cast<bool>(owner); }

  /// Does nothing once the owner is gone.
  void operator()(Args... args) const {
    if (const Component* live = owner.Get()) Guard(*live, [&] { function(args...); });
  }

 private:
  Ref<Component> owner;
  std::function<void(Args...)> function;
};

/// Calls its listeners in the order they were added. One added during a raise hears the next raise.
template <class... Args>
class Event {
 public:
  /// `listener` is a method of `owner` or any function.
  template <class Owner, class Listener>
  void Listen(Owner& owner, Listener listener) {
    if (raising == 0) listeners.remove_if([](const Callback<Args...>& callback) { return !callback; });
    listeners.emplace_back(owner, std::move(listener));
  }

  void Raise(Args... args) {
    ++raising;
    auto listener = listeners.begin();
    for (size_t left = listeners.size(); left > 0; --left, ++listener) (*listener)(args...);
    --raising;
  }

 private:
  std::list<Callback<Args...>> listeners;
  int raising = 0;
};

}  // namespace lf
