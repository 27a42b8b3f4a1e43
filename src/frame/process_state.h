#pragma once

namespace lf {

enum class ProgressionType { Main, StealthLevel };
enum class GameModeType { Main, Bonus };
enum class GameEndReasonType { LevelCleared, Alarm, Death };

/// Values that last as long as the process and are not saved.
struct GameData {
  static inline float jump_force = 0;
  /// The balance as the generic upgrades see it.
  static inline double currency = 0;
  /// The publisher has told a heist that it is ready for reports.
  static inline bool ombrelInitilized = false;
};

/// Returns the frame's statics to what a new process has. Each new game begins with it.
void ResetProcessState();

}  // namespace lf
