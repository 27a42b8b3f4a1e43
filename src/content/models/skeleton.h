#pragma once

#include "engine/math/math.h"

/// The one rig of every person: two units tall, standing on the origin and facing +z, arms hanging.
namespace lf::skeleton {

/// A parent comes before its children, and a left bone `kToLeft` after its right one.
enum Bone {
  kPelvis,
  kChest,
  kHead,
  kRightUpperArm,
  kRightForearm,
  kRightThigh,
  kRightShin,
  kLeftUpperArm,
  kLeftForearm,
  kLeftThigh,
  kLeftShin,
  kBoneCount,
};
inline constexpr int kToLeft = kLeftUpperArm - kRightUpperArm;

// The joints; those of the limbs are on the right side.
inline constexpr Vec3 kHips{0, 0.66f, 0};
inline constexpr Vec3 kWaist{0, 0.76f, 0};
inline constexpr Vec3 kNeck{0, 1.28f, 0};
inline constexpr Vec3 kShoulder{0.39f, 1.17f, 0};
inline constexpr Vec3 kElbow{0.39f, 0.90f, 0};
inline constexpr Vec3 kPalm{0.39f, 0.59f, 0};
inline constexpr Vec3 kHip{0.17f, 0.64f, 0};
inline constexpr Vec3 kKnee{0.17f, 0.33f, 0};

inline constexpr float kForearmLength = kElbow.y - kPalm.y;
/// Down to the sole.
inline constexpr float kShinLength = kKnee.y;

inline constexpr Vec3 kHeadCentre{0, 1.61f, 0.02f};
inline constexpr Vec3 kHeadRadii{0.42f, 0.37f, 0.39f};

constexpr Vec3 ToLeft(Vec3 right) { return {-right.x, right.y, right.z}; }

}  // namespace lf::skeleton
