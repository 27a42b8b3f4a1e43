#pragma once

#include <array>
#include <optional>
#include <vector>

#include "content/models/skeleton.h"
#include "engine/animation/animator.h"

namespace lf {

/// Poses a figure in every frame. The feet follow the ground that it really covers, in whatever
/// direction, so they never slide; the lean follows the blend values; "Attack" swings the right arm.
class FigureMotion {
 public:
  FigureMotion(std::vector<Ref<Object>> bones, Object& gunMount);

  void operator()(Animator& animator, float dt);

 private:
  /// The step that suits the present speed.
  struct Gait {
    float cyclesPerSecond;
    /// The share of a cycle that a foot spends on the ground.
    float stance;
    /// From 0, standing, to 1, running.
    float effort;
  };

  void Measure(const Object& feet, float dt);
  Gait CurrentGait() const;
  void PoseTrunk(const Animator& animator, const Gait& gait);
  void PoseLegs(const Gait& gait);
  void PoseArms(const Gait& gait);
  void PoseSwing();
  Object& Bone(int index) const { return *bones[static_cast<size_t>(index)]; }

  std::vector<Ref<Object>> bones;
  std::array<Vec3, skeleton::kBoneCount> restPositions;
  Ref<Object> gunMount;

  std::optional<Vec3> lastPosition;
  /// In the figure's own space and units.
  Vec3 velocity{0};
  /// Of the step cycle, from 0 to 1. The right foot lands at 0.
  float phase = 0;
  float clock = 0;
  float swingTime = 0;
  /// From 0 to 1, as it squares up behind a gun.
  float armed = 0;
};

}  // namespace lf
