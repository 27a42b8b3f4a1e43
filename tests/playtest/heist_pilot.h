#pragma once

#include <optional>

#include "heist/level_manager.h"

namespace lf {

class EnemyMovement;
class Session;
class Valuable;

/// How quick and how canny the player is.
struct Pace {
  /// Frames between one look at the heist and the next, about as long as a person takes to react.
  int reactionFrames = 12;
  /// It reckons walks along the way and goes ahead to where the helpers will be wanted; without, it
  /// makes for what looks nearest, and picks up loose loot only when it is the nearest thing.
  bool cleverRoutes = true;
};

/// A player at their first heists: a second to take things in, and the straight line to what they see.
inline constexpr Pace kNewcomersPace{.reactionFrames = 60, .cleverRoutes = false};

/// What a player who does not know the building has seen of it in one heist. Without clever routes the
/// pilot goes only for valuables that have been on the screen, and looks round for the others.
struct Sightings {
  std::vector<Ref<Object>> valuables;
  /// Spots of the floor, a few strides apart, that have not been on the screen yet.
  std::vector<Vec3> unseen;
  bool surveyed = false;
};

/// Plays a heist or the tutorial as a fair player would: it takes what is nearest, leads the
/// carriers out, and backs away from batons, a little late.
class HeistPilot {
 public:
  HeistPilot(Session& session, LevelManager& heist, Pace pace = {}, Sightings* sightings = nullptr)
      : session(session), heist(heist), pace(pace), sightings(sightings) {}

  /// Steers for a moment, as long as the player takes to react.
  void Step();
  /// Once the escape is on offer: there is nothing left that the player could still pick up alone.
  bool ReadyToEscape() const { return !BestValuable(); }

 private:
  Vec3 Here() const { return heist->player->Position(); }
  /// The length of the walk there; infinite if there is no way, or a barrier stands in it.
  float WalkLength(Vec3 goal) const;
  /// How far it reckons a goal to be.
  float LengthTo(Vec3 goal) const;
  Valuable* BestValuable() const;
  bool InReach(const Valuable& valuable) const;
  bool Known(const Valuable& valuable) const;
  /// Notes what is on the screen now.
  void LookRound();
  std::optional<Vec3> Explore() const;
  bool CarriersWait() const;
  /// Where to walk, or nothing to stand still.
  std::optional<Vec3> Goal() const;
  std::optional<Vec3> Hunt() const;
  std::optional<Vec3> Dodge() const;

  Session& session;
  Ref<LevelManager> heist;
  const Pace pace;
  Sightings* sightings;
};

}  // namespace lf
