#pragma once

#include "engine/animation/limb.h"

namespace lf {

/// Bends a figure's arms, after its animation, so that the hands reach for their targets.
class HandIk : public Component {
 public:
  struct Hand {
    /// Without one the arm is left to the animation.
    Ref<Object> target;
    float positionWeight = 1;
    Limb arm;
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
