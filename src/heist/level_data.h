#pragma once

#include <vector>

#include "platform/data_node.h"

namespace lf {

struct EnemyData {
  int regularEnemies = 0;
  int bigEnemies = 0;  ///< They come after the regular ones.
};

/// One group of a wave.
struct WaveData {
  EnemyData enemies;
  float waitTime = 0;  ///< Seconds until the next group.
};

struct Wave {
  std::vector<WaveData> waveData;
};

/// One difficulty step. Its first wave opens a heist, and the others then repeat.
struct LevelData {
  std::vector<Wave> wave;
};

/// Reads a wave table such as data/waves.json. Throws `DataError` for one that a heist could not run.
std::vector<LevelData> ReadLevelData(const DataNode& root);

}  // namespace lf
