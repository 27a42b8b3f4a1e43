#pragma once

#include <deque>

#include "engine/scene/world.h"

namespace lf {

/// What a pool tells the component that it holds.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  /// It has just been handed out, and is active.
  virtual void onExitPool() = 0;
  /// It has just been taken back, and is inactive.
  virtual void onEnterPool() = 0;
};

/// Hands out copies of a template that carries a `T`, oldest first. It grows by one when it is
/// empty and never shrinks, so a warm pool creates nothing.
template <class T>
class GenericObjectPool : public Component {
 public:
  Prefab poolTemplate;
  int numOfObjectsAtStart = 0;

  /// The pool of this type that was created last.
  static Ref<GenericObjectPool> instance() { return current; }

  T& Get() {
    if (objects.empty()) AddObjects(1);
    T& pooled = *objects.front();
    pooled.object().SetActive(true);
    objects.pop_front();
    static_cast<IPoolable&>(pooled).onExitPool();
    return pooled;
  }

  void ReturnToPool(T& objectToReturn) {
    objectToReturn.object().SetActive(false);
    objects.emplace_back(objectToReturn);
    static_cast<IPoolable&>(objectToReturn).onEnterPool();
  }

  void AddObjects(int count) {
    for (int i = 0; i < count; ++i)
      ReturnToPool(world().Instantiate(poolTemplate, object()).template Get<T>());
  }

 private:
  void OnCreate() override {
    current = this;
    AddObjects(numOfObjectsAtStart);
  }

  static inline Ref<GenericObjectPool> current;
  std::deque<Ref<T>> objects;
};

}  // namespace lf
