#pragma once

#include "engine/scene/component.h"

namespace lf {

/// Turns the planks of some raft pieces crosswise, by where they lie, so that the deck has a pattern.
class RaftMeshRotator : public Component {
 public:
  static constexpr Vec3 kCrosswise{-90, 90, 90};

 private:
  void OnCreate() override;
};

/// A homing shot. It is deactivated when it arrives or has no target.
class Projectile : public Component {
 public:
  Ref<Object> target;
  float speed = 10;

 private:
  void OnFrame() override;
};

/// Keeps its object turned as `target` is.
class CloneRotation : public Component {
 public:
  Ref<Object> target;

 private:
  void OnFrame() override;
};

/// Marks a floating body. It has no effect.
class Repositioner : public Component {
 public:
  void Reposition() {}
};

}  // namespace lf
