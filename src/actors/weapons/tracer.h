#pragma once

#include "frame/object_pool.h"

namespace lf {

/// The streak of a shot that has already done its damage. It flies to its target and returns to
/// the pool of its kind, `Self`.
template <class Self>
class Tracer : public Component, public IPoolable {
 public:
  float bulletSpeed = 1;

  void Init(Vec3 start, Object& t) {
    target = t;
    object().SetPosition(start);
    object().SetRotation(LookRotation(t.Position() - start));
    object().SetActive(true);
  }

  void onExitPool() override {}
  void onEnterPool() override { object().SetActive(false); }

 private:
  static constexpr float kArrivalDistance = 0.2f;

  void OnFrame() override {
    if (target) {
      object().SetPosition(MoveTowards(object().Position(), target->Position(), bulletSpeed * dt()));
      const Vec3 remaining = target->Position() - object().Position();
      if (glm::length(remaining) >= kArrivalDistance) return object().SetRotation(LookRotation(remaining));
    }
    GenericObjectPool<Self>::instance()->ReturnToPool(static_cast<Self&>(*this));
  }

  Ref<Object> target;
};

class Bullet : public Tracer<Bullet> {};
class EnemyBullet : public Tracer<EnemyBullet> {};

using BulletPool = GenericObjectPool<Bullet>;
using EnemyBulletPool = GenericObjectPool<EnemyBullet>;

}  // namespace lf
