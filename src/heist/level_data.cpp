/*
 * Reads a table of steps, waves and groups into `LevelData`, and checks the numbers on the way.
 * Limits on counts and waits are applied to each group, and the enemies are summed over the whole
 * wave.
 */
#include "heist/level_data.h"

namespace lf {
namespace {

// After the last step a heist falls back to the second- or third-to-last.
constexpr size_t kFewestSteps = 3;
constexpr int kLargestGroup = 50;
constexpr float kLongestWait = 60;

Wave ReadWave(const DataNode& node) {
  Wave wave;
  int total = 0;
  for (const DataNode& group : node.Items(1)) {
    group.AllowOnly({"regular", "big", "wait"});
    // A field left out keeps its 0, so a group may be no more than a pause.
    WaveData& data = wave.waveData.emplace_back();
    if (const auto regular = group.Optional("regular"))
      data.enemies.regularEnemies = regular->Int(0, kLargestGroup);
    if (const auto big = group.Optional("big")) data.enemies.bigEnemies = big->Int(0, kLargestGroup);
    if (const auto wait = group.Optional("wait")) data.waitTime = wait->Float(0, kLongestWait);
    total += data.enemies.regularEnemies + data.enemies.bigEnemies;
  }
  // The sum decides, not the single group: a group with just a wait, followed by one with 3
  // regular enemies, makes a valid wave.
  if (total == 0) node.Refuse("a wave without enemies would never complete");
  return wave;
}

}  // namespace

std::vector<LevelData> ReadLevelData(const DataNode& root) {
  root.AllowOnly({"steps"});
  std::vector<LevelData> levels;
  for (const DataNode& step : root["steps"].Items(kFewestSteps)) {
    step.AllowOnly({"waves"});
    LevelData& level = levels.emplace_back();
    for (const DataNode& wave : step["waves"].Items(1)) level.wave.push_back(ReadWave(wave));
  }
  return levels;
}

}  // namespace lf
