/*
 * Runs a piranha from its spawn through its hunt to its return to the pool. A search reserves a
 * bite point on a raft piece, the agent swims there while a sequence makes the mesh hop, and on
 * arrival the fish is parented to the point and bites in a second sequence. `state` tells the
 * frame update whether there is an arrival to watch for. When a piece breaks up it calls
 * `FindNewTarget` again, and a fish that dies gives its point back first.
 */
#include "modes/raft/piranha.h"

#include "actors/weapons/player_shooting.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "frame/particles_controller.h"
#include "modes/raft/raft_chunk.h"

namespace lf {
namespace {

constexpr Vec3 kSwimmingMeshPosition{0, -0.445f, 0.565f};
constexpr float kBeyondAnyPiece = 10'000;
constexpr int kSplashDrops = 7;
constexpr int kWoodChunks = 5;
constexpr int kDeathDrops = 4;
constexpr float kMouthAhead = 0.3f;
constexpr float kMouthBelow = 0.2f;

/// From -`most` where the curve is at 0 to `most` where it is at 1.
float Sweep(const Curve& curve, float factor, float most) {
  // With `most` at 30, a curve value of 0.25 gives -15 and 0.5 gives 0. The clamp keeps a curve
  // that overshoots within the limits.
  return Lerp(-most, most, Clamp01(curve.Evaluate(factor)));
}

void Emit(TypeOfParticleToEmit type, Vec3 position, int count) {
  if (ParticlesController::instance) ParticlesController::instance->EmitAt(type, position, count);
}

}  // namespace

void Piranha::OnCreate() { meshRestPosition = meshTransform->LocalPosition(); }

void Piranha::onExitPool() {
  SetEnabled(true);
  // `Init` measures the fish's height, so one that died in mid-hop would come back at another depth.
  meshTransform->SetLocalPosition(meshRestPosition);
}

void Piranha::onEnterPool() {
  // Both sequences loop without end, and the bite uses the target that is cleared next.
  StopAllSequences();
  raftChunkTarget = nullptr;
  moveTarget = nullptr;
  state = PiranhaState::WaitingForInit;
  SetEnabled(false);
}

void Piranha::Init() {
  // Measured before `FindNewTarget` moves the mesh to its swimming position, since the hops are
  // added to this height.
  startYoffset = meshTransform->Position().y;
  FindNewTarget();
  CurrHealth = StartHealth;
}

void Piranha::FindNewTarget() {
  // A fish that was biting sits at its raft point, so it is put back at swimming depth before it
  // searches.
  object().SetPosition(Flat(object().Position()) + kUp * kSwimHeight);
  meshTransform->SetLocalPosition(kSwimmingMeshPosition);
  StopAllSequences();

  RaftPoint* point = FindBiteTarget();
  if (!point) return PiranhaPool::instance()->ReturnToPool(*this);
  OnTargetSet(*point);
  agent->SetEnabled(true);
  agent->SetDestination(point->object().Position());
  // `OnFrame` reads `moveTarget` in this state, so the target is set before it.
  state = PiranhaState::MovingToTarget;
}

RaftChunk* Piranha::FindNearestViableRaftChunk() const {
  const Vec3 position = object().Position();
  RaftChunk* nearest = nullptr;
  float least = kBeyondAnyPiece;
  for (const Collider* collider :
       world().Service<Physics>().OverlapSphere(position, OverlapSphereRadious, RaftChunkLayer)) {
    auto* chunk = collider->object().Find<RaftChunk>();
    if (!chunk || !chunk->Destructable || !chunk->HasAvailablePoints()) continue;
    // Measures to the piece's own position, not to its edge. On a tie the first one found stays.
    if (const float distance = Distance(position, chunk->object().Position()); distance < least) {
      nearest = chunk;
      least = distance;
    }
  }
  return nearest;
}

RaftPoint* Piranha::FindBiteTarget() {
  RaftChunk* chunk = FindNearestViableRaftChunk();
  if (!chunk) return nullptr;
  RaftPoint& point = chunk->GetAvailableBitePoint();
  // Reserves the point before the swim starts, so that the next fish picks another, and registers
  // this one to be told if the piece is destroyed.
  chunk->OnRaftPointTaken(point, *this);
  return &point;
}

void Piranha::OnTargetSet(RaftPoint& target) {
  moveTarget = target;
  raftChunkTarget = target.parentRaftChunk;
  StartSequence(JumpC());
}

void Piranha::OnFrame() {
  if (state != PiranhaState::MovingToTarget) return;
  if (Distance(object().Position(), moveTarget->object().Position()) <= distanceToReachTarget) OnDestReach();
}

void Piranha::OnDestReach() {
  // The agent goes off before the fish is fixed to the point, or it could go on steering it away.
  agent->SetEnabled(false);
  state = PiranhaState::Biting;
  StopAllSequences();
  object().SetParent(&moveTarget->object());
  object().SetLocalPosition({});
  object().SetLocalRotation(kNoRotation);
  meshTransform->SetLocalPosition({});
  StartSequence(BiteC());
}

Sequence Piranha::JumpC() {
  // Starts at a random phase, so fish that set off together do not hop in step. With a hop of 2
  // seconds, a frame of 0.1 adds 0.05.
  for (float factor = random().Value();; co_await NextFrame()) {
    const float height = jumpCurve.Evaluate(factor) * jumpHeight + startYoffset;
    meshTransform->SetLocalPosition(Flat(meshTransform->LocalPosition()) + kUp * height);
    meshTransform->SetLocalRotation(FromEuler({Sweep(rotationCurve, factor, maxRotationInJump), 0, 0}));
    factor += dt() / jumpLengthInSeconds;
    if (factor < 1) continue;
    factor = 0;
    Emit(TypeOfParticleToEmit::WaterSplashPiranha, object().Position(), kSplashDrops);
  }
}

Sequence Piranha::BiteC() {
  for (float factor = 0;; co_await NextFrame()) {
    meshTransform->SetLocalRotation(FromYaw(Sweep(biteAngleCurve, factor, maxRotationInBite)));
    factor += dt() / bitLengthInSeconds;
    if (factor < 1) continue;
    factor = dt() / bitLengthInSeconds;
    const Vec3 mouth = object().Position() + object().Forward() * kMouthAhead - kUp * kMouthBelow;
    Emit(TypeOfParticleToEmit::WoodChunks, mouth, kWoodChunks);
    // May destroy the piece, which calls `FindNewTarget` on this fish before returning. Its target
    // can then be another one or null.
    raftChunkTarget->TakeDamageByPiranha();
  }
}

void Piranha::OnTakeDamage(float /*dmg*/) {
  // With 3 points the third hit kills. A further hit calls `OnDie` again, which its first check
  // turns away.
  if (--CurrHealth <= 0) OnDie();
}

void Piranha::OnDie() {
  // One that is in the pool already would be handed out twice.
  if (!object().ActiveSelf()) return;
  if (raftChunkTarget) {
    // Has to come before the return to the pool, which clears both targets.
    raftChunkTarget->SetRaftPointToNotTaken(*moveTarget);
    raftChunkTarget->UnparentPiranha(*this);
  }
  if (PlayerShooting::instance) PlayerShooting::instance->RemoveCurrTarget(shootableCollision->object());
  PiranhaPool::instance()->ReturnToPool(*this);
  Emit(TypeOfParticleToEmit::PiranhaDeathSplash, object().Position(), kDeathDrops);
  object().SetParent(nullptr);
}

void PiranhaSpawner::SpawnPiranha(int count) {
  for (int i = 0; i < count; ++i) {
    Piranha& piranha = PiranhaPool::instance()->Get();
    // `Init` measures the height and searches from here, so the place is set first.
    piranha.object().SetPosition(kSpawnPoint);
    piranha.Init();
  }
}

}  // namespace lf
