/*
 * Drives an enemy from flags that others set: asleep it stands or patrols, activated it fights, or
 * roams if it is a gunner. OnFrame acts on those flags, while two sequences run beside it: Wander
 * keeps drawing a new `walkPoint`, and MeleeCycle opens and closes the strike window that Fight
 * reads. Die ends all of this once, and reports the death to whoever counts wave or final enemies.
 * EnemiesHolder wakes a whole group together.
 */
#include "actors/enemies/enemy_movement.h"

#include <algorithm>

#include "actors/crew/companions_manager.h"
#include "frame/global_events.h"
#include "frame/parameters.h"
#include "frame/tags.h"

namespace lf {
namespace {

constexpr float kRunSpeed = 6;
constexpr float kPatrolSpeed = 3.5f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kRunBlendScale = 2;
constexpr float kGunnerBlendScale = 1.5f;

constexpr float kLongestFirstPause = 2;
constexpr Vec2 kPatrolPause{2, 5};
constexpr Vec2 kRoamPause{0.25f, 1.4f};
constexpr float kRoamSpread = 1.5f;
constexpr float kAtWalkPoint = 0.1f;

constexpr float kAttackDistance = 2;
constexpr float kStrikeReach = 2.1f;
constexpr float kWindUpSeconds = 0.6f;
constexpr float kStrikeWindowSeconds = 0.6f;
constexpr float kRecoverySeconds = 0.8f;

constexpr float kDissolveInRate = 1.5f;
constexpr float kCorpseSeconds = 3;

}  // namespace

void EnemyMovement::OnStart() {
  cManager = CompanionsManager::In(world());
  player = world().GetByTag(tags::kPlayer);
  agent->speed = kRunSpeed;
  modelHolder->SetRotation(FromYaw(static_cast<float>(random().Int(0, 359))));
  ragdoll.Gather(*modelHolder);
  // Until Wander draws its first point, a patrol heads for where it already stands.
  startPos = walkPoint = object().Position();
  // A gunner needs points to roam between even if it never patrolled.
  if (patroling || enemyType == EnemyType::shooting) StartSequence(Wander());
  GlobalEvents::removeCompanion.Listen(*this, &EnemyMovement::RemoveFromList);
}

void EnemyMovement::ActivateWaveSpawned() {
  waveEnemy = true;
  Activate();
  DissolveIn();
}

void EnemyMovement::ActivateFinalEnemy(KillList killList2) {
  finalEnemy = true;
  killList = std::move(killList2);
  Activate();
  DissolveIn();
}

void EnemyMovement::DissolveIn() {
  // At 1.5 per second, the factor takes about two thirds of a second to reach 0.
  dissTime = 1;
  rend->OwnMaterial()->SetFloat(kDissolveFactor, dissTime);
}

void EnemyMovement::RemoveFromList(Object& t) {
  // Only final enemies have a list; for the others the pointer is null. The list is shared, so the
  // first listener removes the helper and the rest find nothing to erase.
  if (finalEnemy) std::erase(*killList, Ref(t));
}

void EnemyMovement::OnFrame() {
  // Also stops a strike when the enemy dies with its window open, since only Fight reads `attack`.
  if (dead) return;
  if (dissTime > 0) StepDissolveIn();
  if (activated) {
    // Patrol lowers the speed, so it is raised again once the enemy is awake.
    agent->speed = kRunSpeed;
    if (enemyType == EnemyType::shooting) {
      Roam();
    } else {
      Fight();
    }
  } else if (patroling) {
    Patrol();
  }
}

void EnemyMovement::StepDissolveIn() {
  dissTime = std::max(dissTime - kDissolveInRate * dt(), 0.0f);
  rend->OwnMaterial()->SetFloat(kDissolveFactor, dissTime);
}

void EnemyMovement::Patrol() {
  agent->speed = kPatrolSpeed;
  WalkTo(walkPoint);
  BlendForward();
  // This close to the point, the direction to it is too short to turn by.
  if (HorizontalDistance(object().Position(), walkPoint) >= kAtWalkPoint) Face(walkPoint);
}

void EnemyMovement::Roam() {
  target = player;
  // On waking it gets a point at once, instead of waiting out a patrol pause of up to 5 seconds.
  if (std::exchange(firstTime, false)) DrawWalkPoint(kRoamSpread);
  WalkTo(walkPoint);
  Face(player->Position());
  // It walks one way while facing another, so the animation needs the velocity relative to the
  // model's forward.
  blend.Strafe(Normalized(agent->Velocity()), modelHolder->Forward(), StrafeBlend::kRate * dt());
  blend.Apply(*anim, kGunnerBlendScale, kGunnerBlendScale);
}

void EnemyMovement::Fight() {
  target = ChooseTarget();
  const float distance = HorizontalDistance(object().Position(), target->Position());
  // The final battle comes for the crew: its enemies only hound the player.
  const bool harmless = finalEnemy && target == player;

  if (attack && distance <= kStrikeReach && !harmless) {
    // Closing the window on the first hit limits a cycle to one strike. The reach of 2.1 is a
    // little over the 2 at which the cycle starts, so a target that has edged back to 2.05 is
    // still hit.
    attack = false;
    target->Send(kTakeDamageMessage);
  }
  // Once begun, a cycle holds the enemy in place even if its target walks off.
  if (!harmless && (distance < kAttackDistance || attacking)) {
    if (!attacking) StartSequence(MeleeCycle());
    agent->stopped = true;
  } else {
    WalkTo(target->Position());
  }
  BlendForward();
  Face(target->Position());
}

// Helpers under an order are not on `companions`, so ordinary enemies do not pick them.
Object& EnemyMovement::ChooseTarget() const {
  if (cManager->companions.empty()) return *player;
  const Vec3 here = object().Position();
  // A final enemy goes through its kill list first, and turns to the free helpers once that is
  // empty.
  Object* helper = Nearest(finalEnemy && !killList->empty() ? *killList : cManager->companions, here);
  if (!helper) return *player;
  const bool playerNearer = Distance(player->Position(), here) < Distance(helper->Position(), here);
  // With the player 3 away and the helper 4, a wave enemy goes for the player and a final enemy
  // for the helper. At equal distances the helper is chosen.
  return playerNearer && !finalEnemy ? *player : *helper;
}

// The strike can land from 0.6 to 1.2 seconds into the cycle, and the next cycle can start after 2
// seconds.
Sequence EnemyMovement::MeleeCycle() {
  attacking = true;
  anim->SetBool(parameters::kAttack, true);
  co_await Seconds(kWindUpSeconds);
  attack = true;
  co_await Seconds(kStrikeWindowSeconds);
  attack = false;
  co_await Seconds(kRecoverySeconds);
  anim->SetBool(parameters::kAttack, false);
  attacking = false;
}

Sequence EnemyMovement::Wander() {
  // A random first pause keeps enemies that start together from moving in step.
  co_await Seconds(random().Range(0, kLongestFirstPause));
  while (true) {
    // `activated` is read anew on each round, so waking widens the walk from the next draw on.
    DrawWalkPoint(activated ? kRoamSpread : 1);
    const Vec2 pause = activated ? kRoamPause : kPatrolPause;
    co_await Seconds(random().Range(pause.x, pause.y));
  }
}

void EnemyMovement::DrawWalkPoint(float spread) {
  // Measured from the start and not from the current place, so the enemy never drifts away. Bounds
  // of -2 to 2 become -3 to 3 with the roaming spread of 1.5.
  walkPoint =
      startPos + spread * Vec3{random().Range(xBounds.x, xBounds.y), 0, random().Range(zBoudns.x, zBoudns.y)};
}

void EnemyMovement::WalkTo(Vec3 point) {
  // Undoes the stop that Fight makes for a melee cycle.
  agent->stopped = false;
  agent->SetDestination(point);
}

void EnemyMovement::Face(Vec3 point) {
  turn.Toward(*modelHolder, LookRotation(Flat(point - object().Position())), kTurnSeconds);
}

void EnemyMovement::BlendForward() {
  // Gives 2 at the full run of 6, and about 1.17 at the patrol speed of 3.5.
  anim->SetFloat(parameters::kMoveForward, kRunBlendScale * glm::length(agent->Velocity()) / kRunSpeed);
}

void EnemyMovement::Die() {
  // A second call must not raise the kill events again, or the counts would run ahead.
  if (std::exchange(dead, true)) return;
  object().tag = kUntagged;
  agent->stopped = true;
  agent->SetEnabled(false);
  rend->SetMaterial(deadMaterial);
  anim->SetEnabled(false);
  // Only gunners have this set.
  if (enemyType == EnemyType::shooting) ik->weight = 0;

  if (waveEnemy) GlobalEvents::onEnemyKilled.Raise();
  if (finalEnemy) GlobalEvents::onFinalEnemyKilled.Raise();

  LayDown(object(), ragdoll);
  weapon->SetActive(false);
  StartSequence(DissolveAway(object(), rend, kCorpseSeconds));
}

void EnemiesHolder::OnStart() {
  // Taken once at the start, so an enemy that later leaves its parent when hit still wakes with
  // the group.
  for (Object* child : object().Children()) {
    if (auto* enemy = child->Find<EnemyMovement>(); enemy && child->Active()) enemies.emplace_back(enemy);
  }
}

void EnemiesHolder::OnEnter(Collider& other) {
  const std::string& tag = other.object().tag;
  if (tag == tags::kPlayer || tag == tags::kCompanion) ActivateEnemies();
}

void EnemiesHolder::ActivateEnemies() {
  for (const Ref<EnemyMovement>& enemy : enemies) {
    // An enemy may be gone by the time its group is woken.
    if (enemy) enemy->Activate();
  }
}

}  // namespace lf
