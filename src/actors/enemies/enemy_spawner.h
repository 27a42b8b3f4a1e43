#pragma once

#include "actors/body/nearest.h"
#include "engine/scene/world.h"

namespace lf {

class CompanionsManager;
class LevelManager;

enum class StartingPoint { bottom, mid, top };

/// Brings in the enemies of the waves and of the final battle, and counts a wave's kills.
class EnemySpawner : public Component {
 public:
  Prefab regularEnemy;
  Prefab bigEnemy;
  /// Two points each.
  ObjectList frontSpawners;
  ObjectList midSpawners;
  ObjectList topSpawners;
  Ref<CompanionsManager> cManager;

  /// The running wave's size and kills, which the wave sequence resets.
  int enemies = 0;
  int enemiesKilled = 0;

  void SpawnRegularEnemy() { SpawnWaveEnemy(regularEnemy); }
  void SpawnBigEnemy() { SpawnWaveEnemy(bigEnemy); }
  void EnemyKilled();
  /// Only the first call counts.
  void SpawnFinalEnemies();

  /// The point of the group with the smaller z.
  Object& GetBottomMid() const { return Lower(midSpawners); }
  Object& GetBottomTop() const { return Lower(topSpawners); }
  const ObjectList& FurthestSpawnPoints() const;

 private:
  void OnStart() override;

  static Object& Lower(const ObjectList& group);
  const ObjectList& ChooseWaveGroup() const;
  Object& Spawn(const Prefab& enemy, const ObjectList& group);
  void SpawnWaveEnemy(const Prefab& enemy);
  Sequence FinalBattle();

  Ref<Object> player;
  Ref<LevelManager> levelManager;
  size_t spawnCount = 0;
  int level = 0;
  int mapFake = 0;
  bool spawnedFinal = false;
};

/// Seconds between two enemies that come in together.
inline constexpr float kSpawnInterval = 0.3f;

}  // namespace lf
