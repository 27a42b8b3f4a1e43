/*
 * Keeps the health of the raft's pieces and works out where they can be bitten. A piece offers the
 * bite points of its open sides, and the controller finds those sides by probing for neighbours.
 * Bites lower a piece's health, and at 0 the controller takes it out, opens the sides next to it
 * and sends its piranhas on.
 */
#include "modes/raft/raft_chunk.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "frame/gradual.h"
#include "modes/raft/piranha.h"

namespace lf {
namespace {

constexpr float kNeighbourDistance = 2;
constexpr float kProbeLength = 100;

}  // namespace

void RaftChunkHealth::OnStart() { healthRenderer->SetEnabled(false); }

void RaftChunkHealth::TakeDamageByPiranha() {
  healthRenderer->SetEnabled(true);
  --currHealth;
  // From 4 points down to 3 this is 0.75, so the flash is three quarters of the way to the
  // full-health colour and the ring covers 90 degrees.
  const float factor = static_cast<float>(currHealth) / static_cast<float>(HealthAtStart);
  gradualColorLerp->maxColor = Lerp(minHPFlashColor, maxHPFlashColor, Clamp01(factor));
  gradualColorLerp->StartLerpingColor(true);
  if (currHealth <= 0) RaftChunksController::instance->OnRaftDestroy(*raftChunk);
  UpdateSpriteRenderer(factor);
}

void RaftChunkHealth::UpdateSpriteRenderer(float healthFactor) {
  healthRenderer->OwnMaterial()->SetFloat(kArc, (1 - healthFactor) * 360);
}

// Needs a free point, so ask `HasAvailablePoints` first.
RaftPoint& RaftChunk::GetAvailableBitePoint() const { return *random().Pick(EnabledBitePoints); }

void RaftChunk::OnRaftPointTaken(RaftPoint& raftPoint, Piranha& piranha) {
  std::erase(EnabledBitePoints, Ref(raftPoint));
  connectedPiranhas.emplace_back(piranha);
}

void RaftChunk::SetRaftPointToNotTaken(RaftPoint& raftPoint) { EnabledBitePoints.emplace_back(raftPoint); }

void RaftChunk::SetNeighboursOccupancy(bool up, bool right, bool down, bool left) {
  neighbourTaken = {up, right, down, left};
  EnabledBitePoints.clear();
  for (size_t i = 0; i < AllBitePoints.size(); ++i) {
    // With five points a side, point 7 gives 7 / 5 = 1, the right side.
    const bool open = !neighbourTaken[i / kPointsPerSide];
    AllBitePoints[i]->object().SetActive(open);
    if (open) EnabledBitePoints.push_back(AllBitePoints[i]);
  }
}

void RaftChunk::DisableCollider() const { object().Get<Collider>().SetEnabled(false); }

void RaftChunk::UnparentPiranha(Piranha& piranha) { std::erase(connectedPiranhas, Ref(piranha)); }

void RaftChunk::UnParentAllPiranhas() {
  // The list is emptied before the walk, because a new target may add a fish to a piece's list
  // during it.
  for (const Ref<Piranha>& piranha : std::exchange(connectedPiranhas, {})) {
    piranha->object().SetParent(nullptr);
    piranha->FindNewTarget();
  }
}

void RaftChunksController::OnCreate() {
  instance = this;
  const std::vector<RaftChunk*> found = world().FindAll<RaftChunk>();
  raftChunks.assign(found.begin(), found.end());
  UpdateNeighboursForAllRafts();
}

void RaftChunksController::OnRaftDestroy(RaftChunk& raftChunk) const {
  // The order matters. With its collider off, the piece no longer counts as a neighbour, so the
  // sides around it open before its piranhas search again. It is switched off last, once they have
  // left it.
  raftChunk.DisableCollider();
  UpdateNeighboursForAllRafts();
  raftChunk.UnParentAllPiranhas();
  raftChunk.object().SetActive(false);
}

void RaftChunksController::UpdateNeighboursForAllRafts() const {
  auto& physics = world().Service<Physics>();
  for (const Ref<RaftChunk>& chunk : raftChunks) {
    const auto taken = [&](int side) {
      // Starts one unit up and one piece's width to the side, then looks down. For a piece at x 4,
      // the side toward +x is probed at x 6.
      const Vec3 above = chunk->object().Position() + kUp + kSideDirections[side] * kNeighbourDistance;
      return physics.Raycast(above, -kUp, kProbeLength, raftLayerMask).has_value();
    };
    chunk->SetNeighboursOccupancy(taken(0), taken(1), taken(2), taken(3));
  }
}

}  // namespace lf
