/*
 * Keeps a collider's shape in step with its object and answers distance and overlap questions
 * about it. Enabling a collider settles its kind, links the body on the same object and adds its
 * proxy to the simulation. Refresh then turns the fields and the object's placement into a Bullet
 * shape, a stance and world bounds. DistanceTo and Touches read those stored results, so their
 * answers are as recent as the last Refresh.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/simulation.h"
#include "engine/scene/world.h"

namespace lf {
namespace {

// The solver cannot work with a shape that has been scaled to nothing.
constexpr float kSmallestHalfSize = 0.005f;
constexpr float kBoxMargin = 0.01f;
constexpr float kSizeTolerance = 1e-4f;

std::shared_ptr<btConvexShape> MakeShape(ColliderProxy::Kind kind, Vec3 half) {
  using Kind = ColliderProxy::Kind;
  // Bullet's shapes need their own aligned `new`, which `make_shared` would bypass.
  using Shared = std::shared_ptr<btConvexShape>;
  if (kind == Kind::Sphere) return Shared(new btSphereShape(half.x));
  // Bullet counts a capsule's height between the centres of its caps: half sizes of 0.5 across and
  // 1 upright give 2 * (1 - 0.5) = 1, for a capsule 2 from tip to tip.
  if (kind == Kind::Capsule) return Shared(new btCapsuleShape(half.x, 2 * (half.y - half.x)));
  Shared box(new btBoxShape(ToBullet(half)));
  box->setMargin(std::min(box->getMargin(), kBoxMargin));
  return box;
}

}  // namespace

Collider::Collider() : proxy(std::make_unique<ColliderProxy>(*this)) {}

Collider::~Collider() = default;

RigidBody* Collider::Body() const { return object().Find<RigidBody>(); }

void Collider::OnEnable() {
  using Kind = ColliderProxy::Kind;
  proxy->kind = dynamic_cast<BoxCollider*>(this)      ? Kind::Box
                : dynamic_cast<SphereCollider*>(this) ? Kind::Sphere
                                                      : Kind::Capsule;
  const RigidBody* body = Body();
  proxy->body = body && body->Awake() ? body->proxy.get() : nullptr;
  world().Service<Physics>().simulation->Add(*proxy);
}

void Collider::OnDisable() { world().Service<Physics>().simulation->Remove(*proxy); }

void Collider::SetTrigger(bool on) {
  trigger = on;
  if (proxy->added) world().Service<Physics>().simulation->Wake(*proxy);
}

Vec3 ColliderProxy::Dimensions() const {
  if (kind == Kind::Box) return static_cast<const BoxCollider&>(collider).size;
  if (kind == Kind::Sphere) return Vec3(2 * static_cast<const SphereCollider&>(collider).radius);
  const auto& capsule = static_cast<const CapsuleCollider&>(collider);
  return {2 * capsule.radius, capsule.height, 2 * capsule.radius};
}

Vec3 ColliderProxy::ScaledHalfSize(Vec3 scale) const {
  const Vec3 half = glm::max(glm::abs(seenDimensions * scale) / 2.0f, kSmallestHalfSize);
  if (kind == Kind::Box) return half;
  const float radius = std::max(half.x, half.z);
  // A round shape cannot be stretched unevenly, so the larger of x and z becomes the radius and
  // the half height never falls below it. Half sizes of (0.5, 0.3, 0.8) give a capsule with both
  // at 0.8, which is a ball.
  const float halfHeight = std::max(half.y, radius);
  return kind == Kind::Sphere ? Vec3(halfHeight) : Vec3(radius, halfHeight, radius);
}

void ColliderProxy::Refresh() {
  const Object& object = collider.object();
  const uint32_t version = object.PlacementVersion();
  if (version == seenVersion && Dimensions() == seenDimensions && collider.center == seenCenter) return;
  seenVersion = version;
  seenDimensions = Dimensions();
  seenCenter = collider.center;

  const Vec3 half = ScaledHalfSize(object.Scale());
  // A new shape pointer forces the blocker or simulated body that uses it to be rebuilt, so a tiny
  // difference, such as rounding in a computed scale, keeps the old shape.
  if (!shape || Distance(half, halfSize) > kSizeTolerance) {
    halfSize = half;
    shape = MakeShape(kind, half);
  }
  placement = {object.ToWorld(collider.center), object.Rotation()};
  btVector3 min;
  btVector3 max;
  shape->getAabb(placement.Transform(), min, max);
  low = FromBullet(min);
  high = FromBullet(max);
}

float ColliderProxy::DistanceTo(Vec3 point) const {
  // A round shape is treated as a core with the radius taken off afterwards; a box is all core. A
  // capsule with half sizes (0.5, 1, 0.5) has the core (0, 0.5, 0), so the local point (2, 0, 0)
  // is 2 - 0.5 = 1.5 away.
  const float rounding = kind == Kind::Box ? 0 : halfSize.x;
  const Vec3 core = halfSize - rounding;
  const Vec3 local = glm::conjugate(placement.rotation) * (point - placement.position);
  return std::max(Distance(local, glm::clamp(local, -core, core)) - rounding, 0.0f);
}

bool ColliderProxy::Touches(const ColliderProxy& other) const {
  if (glm::any(glm::greaterThan(low, other.high)) || glm::any(glm::lessThan(high, other.low))) return false;
  if (kind == Kind::Sphere) return other.DistanceTo(placement.position) <= halfSize.x;
  // This measures between the shapes' cores, and fails when even those overlap.
  btGjkEpaSolver2::sResults gap;
  const bool apart = btGjkEpaSolver2::Distance(shape.get(), placement.Transform(), other.shape.get(),
                                               other.placement.Transform(), btVector3(1, 0, 0), gap);
  return !apart || gap.distance <= shape->getMargin() + other.shape->getMargin();
}

}  // namespace lf
