#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace lf {

class RigidBody;
struct JointProxy;

/// A ball joint with limits that hangs this object's body, at the object's origin, on another body
/// while both are simulated. Angles count from the pose in which the joint was first enabled.
class CharacterJoint : public Component {
 public:
  struct Limit {
    float limit = 0;  ///< Degrees.
  };
  struct LimitSpring {
    float spring = 0;  ///< 0 is a hard stop.
  };

  Ref<RigidBody> connectedBody;
  /// Where it hangs, in the connected body's space. Found from that first pose unless told not to.
  Vec3 connectedAnchor{0};
  bool autoConfigureConnectedAnchor = true;
  /// Twist turns about `axis`, swing 1 about `swingAxis`, and swing 2 about the third direction.
  Vec3 axis = kRight;
  Vec3 swingAxis = kUp;
  Limit lowTwistLimit{-20};
  Limit highTwistLimit{70};
  Limit swing1Limit{40};
  Limit swing2Limit{40};
  LimitSpring twistLimitSpring;

  CharacterJoint();
  ~CharacterJoint() override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<JointProxy> proxy;
};

}  // namespace lf
