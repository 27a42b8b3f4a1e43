#pragma once

// The physics folder's own: only its sources include this.

#include <btBulletCollisionCommon.h>

namespace lf {

/// Contacts between a capsule and a box, worked out exactly rather than by Bullet's general search
/// for convex shapes. That search finds one point in a step, so a capsule lying along a floor rocks
/// from end to end for a while before it holds both; this gives it both ends in the same step, for
/// a fraction of the work.
class CapsuleBoxAlgorithm final : public btActivatingCollisionAlgorithm {
 public:
  /// Lives as long as the program, so that any dispatcher may hold it.
  static btCollisionAlgorithmCreateFunc& Maker();

  CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                      const btCollisionObjectWrapper* body1);
  ~CapsuleBoxAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

 private:
  btPersistentManifold* manifold = nullptr;
  bool ownManifold = false;
};

}  // namespace lf
