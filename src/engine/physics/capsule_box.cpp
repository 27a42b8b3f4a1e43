#include "engine/physics/capsule_box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

namespace lf {
namespace {

/// The nearest point of a box's surface to a point, in the box's space.
struct Nearest {
  btVector3 onBox;
  /// Outward, from the box towards the point.
  btVector3 normal;
  /// Below 0 inside the box.
  btScalar distance = 0;
};

Nearest NearestOnBox(const btVector3& point, const btVector3& half) {
  btVector3 clamped;
  for (int axis = 0; axis < 3; ++axis) clamped[axis] = std::clamp(point[axis], -half[axis], half[axis]);
  if (clamped != point) {
    const btVector3 away = point - clamped;
    const btScalar distance = away.length();
    return {clamped, away / distance, distance};
  }
  // Inside: out through the nearest face.
  int face = 0;
  for (int axis = 1; axis < 3; ++axis) {
    if (half[axis] - std::abs(point[axis]) < half[face] - std::abs(point[face])) face = axis;
  }
  Nearest nearest{point, btVector3(0, 0, 0), std::abs(point[face]) - half[face]};
  const btScalar side = point[face] < 0 ? -1 : 1;
  nearest.normal[face] = side;
  nearest.onBox[face] = side * half[face];
  return nearest;
}

/// Where along the segment from `a` to `b` the box is nearest, from 0 to 1. The signed distance to a
/// box is convex, so a golden-section search cannot be led astray.
btScalar NearestAlong(const btVector3& a, const btVector3& b, const btVector3& half) {
  constexpr int kSteps = 24;
  const btScalar golden = (std::sqrt(btScalar(5)) - 1) / 2;
  const auto distance = [&](btScalar t) { return NearestOnBox(a.lerp(b, t), half).distance; };
  btScalar low = 0;
  btScalar high = 1;
  btScalar left = high - golden * (high - low);
  btScalar right = low + golden * (high - low);
  btScalar atLeft = distance(left);
  btScalar atRight = distance(right);
  for (int step = 0; step < kSteps; ++step) {
    if (atLeft < atRight) {
      high = right;
      right = left;
      atRight = atLeft;
      left = high - golden * (high - low);
      atLeft = distance(left);
    } else {
      low = left;
      left = right;
      atLeft = atRight;
      right = low + golden * (high - low);
      atRight = distance(right);
    }
  }
  return (low + high) / 2;
}

/// How far the segment from `a` to `b` at least is from the box, along the axis where they are furthest
/// apart: no point of the segment is nearer than that.
btScalar LeastGap(const btVector3& a, const btVector3& b, const btVector3& half) {
  btScalar gap = 0;
  for (int axis = 0; axis < 3; ++axis) {
    gap = std::max({gap, std::min(a[axis], b[axis]) - half[axis], -half[axis] - std::max(a[axis], b[axis])});
  }
  return gap;
}

struct MakeCapsuleBox final : btCollisionAlgorithmCreateFunc {
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1) override {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
    return new (memory) CapsuleBoxAlgorithm(info, body0, body1);
  }
};

}  // namespace

btCollisionAlgorithmCreateFunc& CapsuleBoxAlgorithm::Maker() {
  static MakeCapsuleBox maker;
  return maker;
}

CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* body0,
                                         const btCollisionObjectWrapper* body1)
    : btActivatingCollisionAlgorithm(info, body0, body1), manifold(info.m_manifold) {
  if (manifold || !m_dispatcher->needsCollision(body0->getCollisionObject(), body1->getCollisionObject()))
    return;
  manifold = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
  ownManifold = true;
}

CapsuleBoxAlgorithm::~CapsuleBoxAlgorithm() {
  if (ownManifold && manifold) m_dispatcher->releaseManifold(manifold);
}

void CapsuleBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
  if (manifold && ownManifold) manifolds.push_back(manifold);
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                                           btManifoldResult* result) {
  if (!manifold) return;
  result->setPersistentManifold(manifold);
  const bool capsuleFirst = body0->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
  const btCollisionObjectWrapper& capsuleBody = capsuleFirst ? *body0 : *body1;
  const btCollisionObjectWrapper& boxBody = capsuleFirst ? *body1 : *body0;
  const auto& capsule = static_cast<const btCapsuleShape&>(*capsuleBody.getCollisionShape());
  const auto& box = static_cast<const btBoxShape&>(*boxBody.getCollisionShape());
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btScalar radius = capsule.getRadius();

  // The capsule's core segment, in the box's space.
  const btTransform& boxPlace = boxBody.getWorldTransform();
  btVector3 tip(0, 0, 0);
  tip[capsule.getUpAxis()] = capsule.getHalfHeight();
  const btVector3 a = boxPlace.invXform(capsuleBody.getWorldTransform()(tip));
  const btVector3 b = boxPlace.invXform(capsuleBody.getWorldTransform()(-tip));
  // The broad phase pairs them while their padded bounds meet. Where even the nearest point would lie
  // beyond the reach of a contact, the search is skipped: each point it found would be turned away.
  constexpr btScalar kRoundingRoom = 1e-3f;
  if (LeastGap(a, b, half) - radius > manifold->getContactBreakingThreshold() + kRoundingRoom) {
    if (ownManifold) result->refreshContactPoints();
    return;
  }

  // Where the capsule's sides may rest: its ends, the points where its core crosses the planes of
  // the box's faces (which hold it where it lies over an edge of a face), and the nearest point,
  // where that is nearer than either end.
  constexpr btScalar kApart = 0.05f;
  constexpr btScalar kNearer = 1e-3f;
  std::array<btScalar, 9> along{0, 1};
  size_t count = 2;
  const auto add = [&](btScalar t) {
    if (t <= 0 || t >= 1) return;
    for (size_t i = 0; i < count; ++i) {
      if (std::abs(along[i] - t) < kApart) return;
    }
    along[count++] = t;
  };
  const btScalar closest = NearestAlong(a, b, half);
  if (NearestOnBox(a.lerp(b, closest), half).distance <
      std::min(NearestOnBox(a, half).distance, NearestOnBox(b, half).distance) - kNearer) {
    add(closest);
  }
  for (int axis = 0; axis < 3; ++axis) {
    if (a[axis] == b[axis]) continue;
    for (const btScalar side : {-half[axis], half[axis]}) add((side - a[axis]) / (b[axis] - a[axis]));
  }

  for (size_t i = 0; i < count; ++i) {
    const btVector3 core = a.lerp(b, along[i]);
    const Nearest onBox = NearestOnBox(core, half);
    const btVector3 normal = boxPlace.getBasis() * onBox.normal;
    const btScalar depth = onBox.distance - radius;
    if (capsuleFirst) {
      result->addContactPoint(normal, boxPlace(onBox.onBox), depth);
    } else {
      result->addContactPoint(-normal, boxPlace(core) - normal * radius, depth);
    }
  }
  if (ownManifold) result->refreshContactPoints();
}

}  // namespace lf
