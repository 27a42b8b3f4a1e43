#include "content/prefabs/figure_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/limb.h"
#include "engine/math/curve.h"

namespace lf {
namespace {

using namespace skeleton;

// A move faster than this was a jump to another place.
constexpr float kFastestRun = 20;
constexpr float kVelocityResponse = 25;
constexpr float kFullEffortSpeed = 4.5f;
// As far as the short legs can carry the body with one foot planted.
constexpr float kLongestStance = 0.74f;
constexpr float kStepHeight = 0.3f;
constexpr float kCrouch = 0.08f;
constexpr float kBounce = 0.13f;
// Steps to the side are taken a foot ahead of the other, so that the legs pass without crossing.
constexpr float kStrafeStagger = 0.13f;
constexpr float kBreathsPerSecond = 0.4f;
// The camera looks down, so a raised chin shows the face.
constexpr float kChinUp = 20;
constexpr float kShootingTwist = 32;
constexpr float kArmingPerSecond = 6;
constexpr Vec3 kGunGrip{0.24f, 0.92f, 0.3f};

float Wave(float cycles) { return std::sin(cycles * 2 * kPi); }

}  // namespace

FigureMotion::FigureMotion(std::vector<Ref<Object>> figureBones, Object& gunMount)
    : bones(std::move(figureBones)), gunMount(gunMount) {
  for (size_t i = 0; i < bones.size(); ++i) restPositions[i] = bones[i]->LocalPosition();
}

void FigureMotion::operator()(Animator& animator, float dt) {
  Measure(animator.object(), dt);
  const Gait gait = CurrentGait();
  clock += dt;
  phase = std::fmod(phase + gait.cyclesPerSecond * dt, 1.0f);
  swingTime = animator.GetBool("Attack") ? swingTime + dt : 0;
  armed = MoveTowards(armed, gunMount->ActiveSelf() ? 1 : 0, kArmingPerSecond * dt);

  // A spell as a ragdoll leaves the joints a little apart.
  for (size_t i = kChest; i < bones.size(); ++i) bones[i]->SetLocalPosition(restPositions[i]);
  PoseTrunk(animator, gait);
  PoseLegs(gait);
  PoseArms(gait);
  if (swingTime > 0) PoseSwing();
}

void FigureMotion::Measure(const Object& feet, float dt) {
  const Vec3 position = Flat(feet.Position());
  // Starting from where it stands keeps a crowd from breathing and stepping as one.
  if (!lastPosition) phase = clock = std::abs(std::sin(position.x * 7 + position.z * 3));
  const Vec3 moved = position - lastPosition.value_or(position);
  lastPosition = position;
  if (dt == 0 || glm::length(moved) > kFastestRun * dt) return;
  const Vec3 measured = Flat(glm::conjugate(feet.Rotation()) * moved) / (dt * feet.LocalScale().x);
  velocity = Lerp(velocity, measured, std::min(kVelocityResponse * dt, 1.0f));
}

FigureMotion::Gait FigureMotion::CurrentGait() const {
  const float speed = glm::length(velocity);
  const float cyclesPerSecond = 1.5f + 0.2f * speed;
  const float stance = std::min(0.55f, kLongestStance * cyclesPerSecond / std::max(speed, 0.1f));
  return {cyclesPerSecond, stance, EaseOut(Clamp01(speed / kFullEffortSpeed))};
}

void FigureMotion::PoseTrunk(const Animator& animator, const Gait& gait) {
  const float breath = Wave(clock * kBreathsPerSecond) * (1 - gait.effort);
  // Lowest in the middle of each stance, and highest in the air between two.
  const float bounce = std::abs(Wave(phase - gait.stance / 2));
  const float rise =
      gait.effort * (kBounce * gait.effort * bounce * bounce - kCrouch) + 0.008f * breath - 0.012f;
  Bone(kPelvis).SetLocalPosition(kHips + kUp * rise);
  Bone(kPelvis).SetLocalRotation(kNoRotation);

  const float lean = std::clamp(animator.GetFloat("Move_Forward"), -2.0f, 2.0f) * Lerp(7.0f, 4.0f, armed);
  const float tilt = std::clamp(animator.GetFloat("Move_Side"), -2.0f, 2.0f) * -4;
  const float stride = Wave(phase + 0.25f) * gait.effort;
  const float twist = Lerp(stride * 12, kShootingTwist + stride * 3, armed);
  const float sway = Wave(phase) * gait.effort * 3;
  Bone(kChest).SetLocalRotation(FromEuler({lean - 1.5f * breath, 0, tilt + sway}) * FromYaw(twist));

  const float glance = Wave(clock * 0.13f) * Wave(clock * 0.07f) * 18 * (1 - gait.effort) * (1 - armed);
  Bone(kHead).SetLocalRotation(FromYaw(glance - twist) * FromEuler({breath - lean - kChinUp, 0, -sway}));
  gunMount->SetLocalPosition(kGunGrip + Vec3(0, rise + 0.01f * breath, lean * 0.006f));
}

void FigureMotion::PoseLegs(const Gait& gait) {
  const Vec3 stride = velocity * gait.stance / gait.cyclesPerSecond;
  const float stagger =
      std::min(std::abs(velocity.x), 1.0f) * kStrafeStagger + armed * (1 - gait.effort) * 0.08f;
  for (const bool left : {false, true}) {
    const float time = std::fmod(phase + (left ? 0.5f : 0), 1.0f);
    Vec3 foot = left ? Vec3(-kHip.x - 0.02f, 0, stagger) : Vec3(kHip.x + 0.02f, 0, -stagger);
    if (time < gait.stance) {
      foot += stride * (0.5f - time / gait.stance);
    } else {
      // It kicks up behind, and reaches a little too far before it lands.
      const float swing = (time - gait.stance) / (1 - gait.stance);
      foot += stride * (EaseInOut(swing) - 0.5f - 0.3f * gait.effort * Wave(swing));
      foot.y = std::sin(swing * kPi) * kStepHeight * gait.effort * (1.2f - 0.5f * swing);
    }
    const int side = left ? kToLeft : 0;
    const Limb leg{Bone(kRightThigh + side), Bone(kRightShin + side), kShinLength, {0, 0.3f, 1}};
    leg.Reach(foot - Bone(kPelvis).LocalPosition());
  }
}

void FigureMotion::PoseArms(const Gait& gait) {
  const float spread = 13 + 2 * Wave(clock * kBreathsPerSecond) + 8 * gait.effort;
  const float swing = Wave(phase + 0.25f) * 52 * gait.effort;
  for (const float sign : {1.0f, -1.0f}) {
    const int side = sign < 0 ? kToLeft : 0;
    Bone(kRightUpperArm + side)
        .SetLocalRotation(FromEuler({swing * sign + 8 * gait.effort, 0, spread * sign}));
    Bone(kRightForearm + side).SetLocalRotation(FromEuler({-18 - 55 * gait.effort, 0, 0}));
  }
}

// The blow comes down as the melee's strike window opens, 0.6 s in.
void FigureMotion::PoseSwing() {
  static const Curve kWeight{{0, 0}, {0.15f, 1}, {1.1f, 1}, {1.7f, 0}};
  static const Curve kWindUp{{0, 0}, {0.34f, 0.9f, 1}, {0.48f, 1}, {0.62f, -1}, {0.95f, -0.85f}, {1.7f, 0}};
  const float weight = kWeight.Evaluate(swingTime);
  const float raised = std::max(kWindUp.Evaluate(swingTime), 0.0f);
  const float struck = std::max(-kWindUp.Evaluate(swingTime), 0.0f);
  const auto blend = [&](int index, Vec3 euler) {
    Bone(index).SetLocalRotation(glm::slerp(Bone(index).LocalRotation(), FromEuler(euler), weight));
  };
  const float twist = 28 * raised - 32 * struck;
  blend(kChest, {-16 * raised + 30 * struck, twist, 0});
  blend(kHead, {6 * raised - 22 * struck - kChinUp, -twist * 0.7f, 0});
  blend(kRightUpperArm, {-80 - 85 * raised + 10 * struck, 0, 12 + 22 * raised});
  blend(kRightForearm, {-25 - 25 * raised + 22 * struck, 0, 0});
  blend(kLeftUpperArm, {-50 * raised + 45 * struck, 0, -30});
}

}  // namespace lf
