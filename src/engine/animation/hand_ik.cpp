/*
 * Registers with Animation while enabled, which calls Solve after the animators, so the arms bend
 * from their animated pose toward the targets.
 */
#include "engine/animation/hand_ik.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/scene/world.h"

namespace lf {
namespace {

void Reach(const HandIk::Hand& hand, float weight) {
  if (weight <= 0 || !hand.target) return;
  // Limb works in the space of the upper bone's parent. A weight of 0.5 aims halfway between the
  // animated hand and the target.
  const Vec3 target = hand.arm.upper->Parent()->ToLocal(hand.target->Position());
  hand.arm.Reach(Lerp(hand.arm.Tip(), target, weight));
}

}  // namespace

void HandIk::OnEnable() { world().Service<Animation>().solvers.emplace_back(this); }

void HandIk::OnDisable() {
  std::ranges::replace(world().Service<Animation>().solvers, Ref<HandIk>(this), Ref<HandIk>());
}

void HandIk::Solve() {
  for (const Hand* hand : {&leftHand, &rightHand}) Reach(*hand, Clamp01(weight * hand->positionWeight));
}

}  // namespace lf
