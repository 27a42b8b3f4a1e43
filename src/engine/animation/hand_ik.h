#pragma once

#include "engine/scene/component.h"

namespace lf {

/// Bends a figure's arms, after its animation, so that the hands reach for their targets.
class HandIk : public Component {
 public:
  struct Hand {
    /// Without one the arm is left to the animation.
    Ref<Object> target;
    float positionWeight = 1;

    /// The arm. Each bone hangs along its own -y, and the forearm is a child of the upper arm.
    Ref<Object> upperArm;
    Ref<Object> forearm;
    float forearmLength = 0;
    /// Where the elbow points, in the space of the upper arm's parent.
    Vec3 elbowHint{0, -1, -1};
  };

  /// Scales both hands' weights.
  float weight = 1;
  Hand leftHand;
  Hand rightHand;

 private:
  friend class Animation;

  void OnEnable() override;
  void OnDisable() override;

  void Solve();
};

}  // namespace lf
