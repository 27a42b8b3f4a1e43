#pragma once

#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"
#include "modes/raft/sides.h"

namespace lf {

class MeshRenderer;
class Piranha;
class RaftChunk;
namespace Util {
class GradualColorLerp;
}

/// Where a piranha latches on. It faces the piece.
class RaftPoint : public Component {
 public:
  Ref<RaftChunk> parentRaftChunk;
};

/// A piece's hit points, with the ring and the flash that show them.
class RaftChunkHealth : public Component {
 public:
  int HealthAtStart = 1;
  int currHealth = 1;
  Ref<MeshRenderer> healthRenderer;
  Ref<RaftChunk> raftChunk;
  Ref<Util::GradualColorLerp> gradualColorLerp;
  Color maxHPFlashColor;
  Color minHPFlashColor;

  void TakeDamageByPiranha();
  void UpdateSpriteRenderer(float healthFactor);

 private:
  void OnStart() override;
};

/// A piece of raft, two units square, that piranhas bite on its open sides.
class RaftChunk : public Component {
 public:
  static constexpr int kPointsPerSide = 5;

  /// Side by side, in the order of the sides.
  std::array<Ref<RaftPoint>, kSides * kPointsPerSide> AllBitePoints;
  Ref<RaftChunkHealth> raftChunkHealth;
  /// If not, piranhas ignore it.
  bool Destructable = true;
  std::array<bool, kSides> neighbourTaken{};

  bool HasAvailablePoints() const { return !EnabledBitePoints.empty(); }
  /// Any of the free ones.
  RaftPoint& GetAvailableBitePoint() const;
  void OnRaftPointTaken(RaftPoint& raftPoint, Piranha& piranha);
  void SetRaftPointToNotTaken(RaftPoint& raftPoint);
  /// Frees every point of the open sides, also those that a piranha holds.
  void SetNeighboursOccupancy(bool up, bool right, bool down, bool left);

  void TakeDamageByPiranha() const { raftChunkHealth->TakeDamageByPiranha(); }
  void DisableCollider() const;
  void UnparentPiranha(Piranha& piranha);
  /// Sends them all to look for other prey.
  void UnParentAllPiranhas();

 private:
  std::vector<Ref<RaftPoint>> EnabledBitePoints;
  std::vector<Ref<Piranha>> connectedPiranhas;
};

/// Knows which sides of the pieces are open. It looks for their colliders, so create it after them.
class RaftChunksController : public Component {
 public:
  static inline Ref<RaftChunksController> instance;

  LayerMask raftLayerMask = 0;

  void OnRaftBuilt() const { UpdateNeighboursForAllRafts(); }
  void OnRaftDestroy(RaftChunk& raftChunk) const;
  void UpdateNeighboursForAllRafts() const;

 private:
  void OnCreate() override;

  std::vector<Ref<RaftChunk>> raftChunks;
};

}  // namespace lf
