#pragma once

#include "engine/math/curve.h"
#include "engine/physics/layer_mask.h"
#include "frame/object_pool.h"

namespace lf {

class NavAgent;
class RaftChunk;
class RaftPoint;

/// A target with hit points.
class Shootable : public Component {
 public:
  int StartHealth = 1;
  int CurrHealth = 0;

  virtual void OnTakeDamage(float dmg) = 0;
  virtual void OnDie() = 0;
};

/// Stands on a target's collider, and hands its hits on.
class ShootableCollision : public Component {
 public:
  Ref<Shootable> shootableScript;

  void OnTakeDamage(float dmg) const { shootableScript->OnTakeDamage(dmg); }
};

/// Hops through the water to the nearest raft piece with a free bite point, and bites until one of them
/// is gone. With nothing to bite it goes back to its pool.
class Piranha : public Shootable, public IPoolable {
 public:
  enum class PiranhaState { MovingToTarget, Biting, WaitingForInit };

  static constexpr float kSwimHeight = -1.1f;

  PiranhaState state = PiranhaState::WaitingForInit;
  Ref<RaftPoint> moveTarget;
  Ref<RaftChunk> raftChunkTarget;
  float distanceToReachTarget = 1;
  Ref<ShootableCollision> shootableCollision;
  Ref<NavAgent> agent;
  /// The fish that is seen.
  Ref<Object> meshTransform;
  Curve jumpCurve;
  Curve rotationCurve;
  float jumpLengthInSeconds = 1;
  float jumpHeight = 0;
  float maxRotationInJump = 0;
  Curve biteAngleCurve;
  float bitLengthInSeconds = 1;
  float maxRotationInBite = 0;
  LayerMask RaftChunkLayer = 0;
  float OverlapSphereRadious = 0;

  /// Once it has been placed.
  void Init();
  void FindNewTarget();
  /// Every hit costs one point, whatever its damage.
  void OnTakeDamage(float dmg) override;
  void OnDie() override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void onExitPool() override;
  void onEnterPool() override;

  RaftChunk* FindNearestViableRaftChunk() const;
  RaftPoint* FindBiteTarget();
  void OnTargetSet(RaftPoint& target);
  void OnDestReach();
  Sequence JumpC();
  Sequence BiteC();

  Vec3 meshRestPosition{0};
  float startYoffset = 0;
};

using PiranhaPool = GenericObjectPool<Piranha>;

class PiranhaSpawner : public Component {
 public:
  static constexpr Vec3 kSpawnPoint{-10, Piranha::kSwimHeight, 30};

  static void SpawnPiranha(int count);
};

}  // namespace lf
