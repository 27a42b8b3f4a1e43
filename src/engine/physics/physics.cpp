/*
 * Answers questions about space by walking the simulation's own list of colliders instead of
 * asking Bullet's world, and drives the fixed step. A query skips triggers and unwanted layers,
 * refreshes the proxy so that an object moved a moment ago is seen in its new place, and then
 * tests it. Step moves the bodies before it reports triggers, so the report works from the poses
 * that the step ended in.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/simulation.h"
#include "engine/physics/triggers.h"
#include "engine/scene/object.h"

namespace lf {
namespace {

// A ray is cast only from just before a shape's bounds to just past them: Bullet's accuracy falls
// with the ray's length.
constexpr float kRayLead = 0.05f;

template <class Visit>
void ForEachSolid(const Simulation& simulation, LayerMask mask, const Visit& visit) {
  for (ColliderProxy* proxy : simulation.Colliders()) {
    if (proxy->collider.IsTrigger() || !InMask(mask, proxy->collider.object().layer)) continue;
    proxy->Refresh();
    visit(*proxy);
  }
}

// Clips the ray to the target's padded bounds, one axis after the other, and lets Bullet cast just
// the piece that is left. From 0 along x, bounds from 4 to 6 leave the piece from 3.95 to 6.05. An
// infinite length works too, since a direction that is not zero is bounded on at least one axis.
std::optional<RayHit> CastAt(ColliderProxy& target, Vec3 origin, Vec3 direction, float length) {
  float enter = 0;
  float leave = length;
  for (int axis = 0; axis < 3; ++axis) {
    const float low = target.low[axis] - kRayLead - origin[axis];
    const float high = target.high[axis] + kRayLead - origin[axis];
    if (direction[axis] == 0) {
      if (low > 0 || high < 0) return {};
      continue;
    }
    enter = std::max(enter, std::min(low / direction[axis], high / direction[axis]));
    leave = std::min(leave, std::max(low / direction[axis], high / direction[axis]));
    if (enter >= leave) return {};
  }
  if (target.DistanceTo(origin) == 0) return {};

  const Stance from{origin + direction * enter};
  const Stance to{origin + direction * leave};
  btCollisionWorld::ClosestRayResultCallback result(ToBullet(from.position), ToBullet(to.position));
  btCollisionObject standIn;
  btCollisionWorld::rayTestSingle(from.Transform(), to.Transform(), &standIn, target.shape.get(),
                                  target.placement.Transform(), result);
  if (!result.hasHit()) return {};
  // The fraction counts along the clipped piece, not the whole ray: 0.5 between 3.95 and 6.05 is a
  // distance of 5.
  const float distance = Lerp(enter, leave, result.m_closestHitFraction);
  return RayHit{&target.collider, origin + direction * distance, FromBullet(result.m_hitNormalWorld),
                distance};
}

}  // namespace

Physics::Physics() : simulation(std::make_unique<Simulation>()), triggers(std::make_unique<Triggers>()) {}

Physics::~Physics() = default;

void Physics::SetLayersMeet(int a, int b, bool meet) {
  // Written into the masks of both layers, because SyncBlocker reads the mask of the blocker's
  // layer alone.
  for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
    LayerMask& mask = simulation->meets.at(static_cast<size_t>(layer));
    mask = meet ? mask | MaskOf(other) : mask & ~MaskOf(other);
  }
}

bool Physics::LayersMeet(int a, int b) const { return simulation->LayersMeet(a, b); }

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
  direction = Normalized(direction);
  if (direction == Vec3(0)) return {};
  std::optional<RayHit> nearest;
  ForEachSolid(*simulation, mask, [&](ColliderProxy& proxy) {
    // A hit shortens the ray for the colliders that follow, so a later one can replace it only by
    // being no farther away.
    if (const auto hit = CastAt(proxy, origin, direction, nearest ? nearest->distance : length))
      nearest = hit;
  });
  return nearest;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
  std::vector<Collider*> found;
  ForEachSolid(*simulation, mask, [&](ColliderProxy& proxy) {
    if (proxy.DistanceTo(center) <= radius) found.push_back(&proxy.collider);
  });
  return found;
}

std::vector<SceneryBox> Physics::Scenery(LayerMask mask) {
  std::vector<SceneryBox> boxes;
  ForEachSolid(*simulation, mask, [&](const ColliderProxy& proxy) {
    // The link is there for kinematic bodies too, so a door moved by hand is no more scenery than
    // a falling crate.
    if (proxy.body) return;
    const bool round = proxy.kind != ColliderProxy::Kind::Box;
    boxes.push_back({proxy.placement.position, proxy.placement.rotation, proxy.halfSize, round});
  });
  return boxes;
}

void Physics::Step() {
  simulation->Step();
  triggers->Report(*simulation);
}

void Physics::Interpolate(float fraction) { simulation->PlaceObjects(fraction); }

}  // namespace lf
