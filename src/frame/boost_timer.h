#pragma once

#include <optional>

#include "platform/stores.h"
#include "platform/wall_clock.h"

namespace lf {

class World;

/// When a boost began. It lasts five minutes by the wall clock, across scenes and restarts, and is
/// saved as a date and time in the device's culture.
class BoostTimer {
 public:
  static constexpr double kSeconds = 300;

  BoostTimer() = default;

  static BoostTimer Now(const World& world);
  /// Begins a boost now, and saves its stamp.
  static BoostTimer Start(const World& world, TextKey key);
  /// The saved stamp, however old, if it can be read.
  static std::optional<BoostTimer> Read(const World& world, TextKey key);
  /// For the start of a scene: the boost if it still runs. A stamp that is too old or unreadable is emptied.
  static std::optional<BoostTimer> Resume(const World& world, TextKey key);

  // For each frame. These count whole seconds.
  bool Expired(const World& world) const { return WholeSeconds(world) > kSeconds; }
  /// From 1 down to 0.
  float ShareLeft(const World& world) const;

 private:
  explicit BoostTimer(DateTime start) : start(start) {}

  double WholeSeconds(const World& world) const;

  DateTime start;
};

}  // namespace lf
