#pragma once

#include "engine/scene/component.h"

namespace lf {

class RigidBody;

/// Jumps up, then flies to its target and pays when it gets there.
class Coin : public Component {
 public:
  Ref<RigidBody> rb;
  Ref<Object> target;
  float speed = 10;

 private:
  void OnStart() override;
  void OnFrame() override;
  Sequence FollowTarget();

  bool follow = false;
};

}  // namespace lf
