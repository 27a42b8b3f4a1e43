#pragma once

#include <optional>

#include "heist/level_manager.h"

namespace lf {

class EnemyMovement;
class Session;
class Valuable;

/// Plays a heist or the tutorial as a fair player would: it takes what is nearest, leads the
/// carriers out, and backs away from batons, a little late.
class HeistPilot {
 public:
  HeistPilot(Session& session, LevelManager& heist) : session(session), heist(heist) {}

  /// Steers for a moment, about as long as a person takes to react.
  void Step();
  /// Once the escape is on offer: there is nothing left that the player could still pick up alone.
  bool ReadyToEscape() const { return !BestValuable(); }

 private:
  Vec3 Here() const { return heist->player->Position(); }
  /// The length of the walk there; infinite if there is no way, or a barrier stands in it.
  float WalkLength(Vec3 goal) const;
  Valuable* BestValuable() const;
  bool InReach(const Valuable& valuable) const;
  bool CarriersWait() const;
  /// Where to walk, or nothing to stand still.
  std::optional<Vec3> Goal() const;
  std::optional<Vec3> Hunt() const;
  std::optional<Vec3> Dodge() const;

  Session& session;
  Ref<LevelManager> heist;
};

}  // namespace lf
