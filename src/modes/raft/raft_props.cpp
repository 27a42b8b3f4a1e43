#include "modes/raft/raft_props.h"

#include <cmath>

#include "engine/scene/object.h"

namespace lf {
namespace {

constexpr float kPatternSize = 6;
constexpr float kHitDistance = 0.4f;

}  // namespace

void RaftMeshRotator::OnCreate() {
  const Vec3 position = object().Position();
  if ((std::fmod(position.x, kPatternSize) == 0) == (std::fmod(position.z, kPatternSize) == 0)) {
    object().SetLocalRotation(FromEuler(kCrosswise));
  }
}

void Projectile::OnFrame() {
  if (target) {
    object().SetRotation(LookRotation(target->Position() - object().Position()));
    // Never past the target: a fast shot would jump to and fro across it for ever.
    object().SetPosition(MoveTowards(object().Position(), target->Position(), speed * dt()));
  }
  if (!target || Distance(object().Position(), target->Position()) < kHitDistance) object().SetActive(false);
}

void CloneRotation::OnFrame() { object().SetRotation(target->Rotation()); }

}  // namespace lf
