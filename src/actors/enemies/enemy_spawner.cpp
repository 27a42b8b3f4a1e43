/*
 * Chooses where enemies appear, spawns them for the waves and the final battle, and counts the
 * wave's dead. A wave enemy takes its group of points from how far the player has come, and the
 * final battle uses the group with the point furthest from the player. Each spawned enemy is first
 * activated and then given its health. When the kills reach `enemies`, the wave is reported
 * complete.
 */
#include "actors/enemies/enemy_spawner.h"

#include <algorithm>

#include "actors/crew/companions_manager.h"
#include "actors/enemies/enemy_health.h"
#include "actors/enemies/enemy_movement.h"
#include "frame/global_events.h"
#include "frame/keys.h"
#include "frame/tags.h"
#include "heist/level_manager.h"
#include "platform/log.h"

namespace lf {
namespace {

// A group comes into play once the player is this near to it along z, or past it.
constexpr float kGroupReach = 7;

constexpr int kHelpersSpared = 2;
constexpr int kSmallestFinalBattle = 12;
constexpr int kEnemiesPerHelperToKill = 3;
constexpr int kMapsPerFullBattle = 3;
constexpr double kLesserBattleShare = 0.6;

}  // namespace

void EnemySpawner::OnStart() {
  player = world().GetByTag(tags::kPlayer);
  levelManager = LevelManager::In(world());
  level = prefs().Get(keys::kLevel);
  mapFake = prefs().Get(keys::kMapFake);
  GlobalEvents::onEnemyKilled.Listen(*this, &EnemySpawner::EnemyKilled);
}

void EnemySpawner::EnemyKilled() {
  // Only wave enemies raise this event when they die, so placed and final ones do not count toward
  // the wave.
  if (++enemiesKilled >= enemies) GlobalEvents::onWaveCompleted.Raise();
}

// Of the first two points, the one with the smaller z. A group with fewer than two makes `at`
// throw.
Object& EnemySpawner::Lower(const ObjectList& group) {
  return *group.at(group.at(0)->Position().z < group.at(1)->Position().z ? 0 : 1);
}

const ObjectList& EnemySpawner::ChooseWaveGroup() const {
  const auto inReach = [this](const Object& point) {
    // With the player at z 10, a point at z 16 is in reach. So is any point already passed, as the
    // difference is then negative.
    return point.Position().z - player->Position().z < kGroupReach;
  };
  const auto twoInThree = [this] { return random().Int(0, 2) < 2; };

  const ObjectList* group = &frontSpawners;
  if (inReach(GetBottomMid()) && twoInThree()) group = &midSpawners;
  // Overrides the choice above: with the top in reach, two in three come from the middle, one in
  // three from the top, and none from the front. With only the middle in reach, the split is two
  // to one between middle and front.
  if (inReach(GetBottomTop())) group = twoInThree() ? &midSpawners : &topSpawners;
  return *group;
}

const ObjectList& EnemySpawner::FurthestSpawnPoints() const {
  const ObjectList* furthest = &frontSpawners;
  float greatest = 0;
  for (const ObjectList* group : {&frontSpawners, &midSpawners, &topSpawners}) {
    for (const Ref<Object>& point : *group) {
      const float distance = Distance(point->Position(), player->Position());
      // On a tie the earlier group stays, and with no points at all the front group is returned.
      if (distance <= greatest) continue;
      greatest = distance;
      furthest = group;
    }
  }
  return *furthest;
}

Object& EnemySpawner::Spawn(const Prefab& enemy, const ObjectList& group) {
  // Takes the points in turn: a group of three gives 0, 1, 2, 0. The counter runs on across calls
  // and groups. The group must not be empty, since its size is the divisor.
  return world().Instantiate(enemy, group[spawnCount++ % group.size()]->Position());
}

void EnemySpawner::SpawnWaveEnemy(const Prefab& enemy) {
  Object& spawned = Spawn(enemy, ChooseWaveGroup());
  spawned.Get<EnemyMovement>().ActivateWaveSpawned();
  spawned.Get<EnemyHealth>().SetHealth(level, mapFake, levelManager->zone.DPSComing);
}

void EnemySpawner::SpawnFinalEnemies() {
  // The battle starts once, however often this is called.
  if (!std::exchange(spawnedFinal, true)) StartSequence(FinalBattle());
}

Sequence EnemySpawner::FinalBattle() {
  const KillList killList = std::make_shared<ObjectList>(cManager->LivingHelpers());
  const int toKill = std::max(static_cast<int>(killList->size()) - kHelpersSpared, 0);
  // Keeps the first `toKill` helpers and drops the rest. With 8 living, 6 are hunted; with 2 or
  // fewer the list is empty.
  killList->resize(static_cast<size_t>(toKill));
  LogInfo("To kill: {}", toKill);

  int count = kSmallestFinalBattle + kEnemiesPerHelperToKill * toKill;
  // With 6 to kill the count is 12 + 18 = 30. That stands when `mapFake` is 2, 5 and so on; on
  // other maps it becomes 18.
  if ((mapFake + 1) % kMapsPerFullBattle != 0)
    count = static_cast<int>(RoundHalfEven(count * kLesserBattleShare));
  // The total is set before the first spawn, so the bar has its full length while enemies are
  // still arriving.
  levelManager->finalEnemyCount = count;
  levelManager->finalEnemiesBar->maxValue = static_cast<float>(count);
  levelManager->finalEnemiesBar->value = 0;

  // Chosen once, so the battle keeps to this group even if the player moves during the spawning.
  const ObjectList& group = FurthestSpawnPoints();
  for (int i = 0; i < count; ++i) {
    Object& spawned = Spawn(random().Int(0, 1) == 0 ? bigEnemy : regularEnemy, group);
    // Each enemy shares ownership of the list, so it outlives this sequence.
    spawned.Get<EnemyMovement>().ActivateFinalEnemy(killList);
    spawned.Get<EnemyHealth>().SetHealthFinal(levelManager->zone.damage, levelManager->zone.fireRate, toKill);
    co_await Seconds(kSpawnInterval);
  }
}

}  // namespace lf
