/*
 * Steers the bonus level by planning through place and time. A call to `StepBonusPilot` presses a
 * waiting button, or lifts the finger and steps while the game stands still, or else plans afresh
 * and steers for one move. `Planner` spreads outward move by move over whole-numbered places, and
 * asks `Forecast` whether a point will be clear at a given moment. Both are built from the world
 * as it stands and count seconds from then, so a plan is good for one move and then thrown away.
 */
#include "playtest/bonus_pilot.h"

#include <algorithm>
#include <map>

#include "actors/player/player_controller.h"
#include "content/models/security.h"
#include "engine/physics/physics.h"
#include "frame/layers.h"
#include "modes/bonus/bonus_loot.h"
#include "modes/bonus/bonus_manager.h"
#include "modes/bonus/security.h"
#include "playtest/session.h"

namespace lf {
namespace {

// A plan is a chain of moves between whole-numbered places, each of which takes the same time.
constexpr int kMoveFrames = 21;
constexpr float kMoveSeconds = kMoveFrames * kFixedStep;
// Compared with x² + z², so a move of (2, 1) passes with 5 and (2, 2) fails with 8. That leaves 21
// places to choose from, the present one among them.
constexpr int kLongestMoveSquared = 5;
constexpr int kMostMoves = 50;
constexpr int kChecksPerMove = 5;
// Long enough to take the loot and to start moving again.
constexpr int kMovesToStand = 4;
// Kept inside the reach of a piece, so that a small error in steering does not leave the player
// just short of it.
constexpr float kLootMargin = 0.3f;
constexpr float kBeamClearance = 0.85f;
constexpr float kBeamTimeMargin = 0.12f;
constexpr float kConeClearance = 0.9f;
// After a corner a guard's cone may sweep over anything around it for this far along its way.
constexpr float kTurningDistance = 1.6f;

using Place = std::pair<int, int>;

Vec3 ToPoint(Place place) { return {place.first, 0, place.second}; }

// `direction` must have length one. A point 3 behind `from` projects to -3, is clamped to 0 and so
// is measured from `from` itself.
float DistanceToSegment(Vec3 point, Vec3 from, Vec3 direction, float length) {
  return Distance(point, from + direction * std::clamp(glm::dot(point - from, direction), 0.0f, length));
}

/// Knows where it will be dangerous to stand.
class Forecast {
 public:
  // Beams are measured once, up to the first wall, and are taken to stay in place; only their
  // switching on and off is forecast. One that meets no wall has no end.
  explicit Forecast(World& world) : guards(world.FindAll<GuardMovement>()) {
    for (const LaserDetector* laser : world.FindAll<LaserDetector>()) {
      const Object& emitter = laser->object();
      const auto wall = world.Service<Physics>().Raycast(emitter.Position(), emitter.Forward(), kInfinity,
                                                         MaskOf(layers::kWall));
      beams.push_back(
          {laser, Flat(emitter.Position()), emitter.Forward(), wall ? wall->distance : kInfinity});
    }
  }

  bool Safe(Vec3 point, float seconds) const {
    return std::ranges::none_of(beams, [&](const Beam& beam) { return Burns(beam, point, seconds); }) &&
           std::ranges::none_of(guards,
                                [&](const GuardMovement* guard) { return Sees(*guard, point, seconds); });
  }

 private:
  struct Beam {
    const LaserDetector* laser;
    Vec3 from;
    Vec3 direction;
    float length;
  };

  // Asks about a moment on either side, so for 1.0 seconds the beam must be off at both 0.88 and
  // 1.12.
  static bool Burns(const Beam& beam, Vec3 point, float seconds) {
    return DistanceToSegment(point, beam.from, beam.direction, beam.length) < kBeamClearance &&
           (beam.laser->OnAfter(seconds + kBeamTimeMargin) || beam.laser->OnAfter(seconds - kBeamTimeMargin));
  }

  // Walks the guard ahead along its round at its agent's speed, then tests the point against the
  // cone it would have there.
  static bool Sees(const GuardMovement& guard, Vec3 point, float seconds) {
    const Object& round = *guard.movePositionsHolder;
    const int count = round.ChildCount();
    const auto corner = [&](int index) { return Flat(round.Child(index % count).Position()); };
    // Adding `count` keeps `next - 1` from going below zero. With four corners and a move index of
    // 0, `next` is 4 and the corner before it is 3, the last one.
    int next = guard.MoveIndex() + count;
    Vec3 position = Flat(guard.object().Position());
    float left = guard.agent->speed * seconds;
    // The limit on laps ends the loop even if all corners lie on one spot, where no distance would
    // ever be used up.
    for (int laps = 0; laps < kMostMoves && left > Distance(position, corner(next)); ++laps) {
      left -= Distance(position, corner(next));
      position = corner(next++);
    }
    position = MoveTowards(position, corner(next), left);

    const float distance = Distance(point, position);
    if (distance > kSightLength + kConeClearance) return false;
    const Vec3 heading = Normalized(corner(next) - corner(next - 1));
    const Vec3 lastHeading = Normalized(corner(next - 1) - corner(next - 2 + count));
    // Measures how far the point lies from the edge of the cone. At distance 4, 10 degrees outside
    // gives 0.69 and counts as seen, while 20 degrees gives 1.37 and does not. The clamp to 90
    // makes the full distance count behind the guard.
    const auto inCone = [&](Vec3 axis, float halfAngle) {
      const float outside = std::clamp(AngleBetween(axis, point - position) - halfAngle, 0.0f, 90.0f);
      return distance * std::sin(glm::radians(outside)) < kConeClearance;
    };
    if (Distance(position, corner(next - 1)) > kTurningDistance) return inCone(heading, kSightHalfAngle);
    // The sum of the two headings points halfway between them. After a right-angled turn the axis
    // is 45 degrees from each, and the half angle grows by 45 to cover both.
    return inCone(heading + lastHeading, kSightHalfAngle + AngleBetween(heading, lastHeading) / 2);
  }

  std::vector<Beam> beams;
  std::vector<GuardMovement*> guards;
};

class Planner {
 public:
  Planner(World& world, const NavSurface& surface)
      : forecast(world), surface(surface), loot(world.FindAll<BonusLoot>()) {}

  /// Where to be one move from now; nothing if the best move is to stand and take what is in reach.
  std::optional<Vec3> NextMove(Vec3 start) {
    if (CanTakeLoot(start, 0)) return {};
    // For each place that can be reached in so many moves, the first move of a way there.
    std::map<Place, Place> reached;
    // The player seldom stands on a whole-numbered place, so the first move goes from the true
    // position to a place around the nearest one: from (3.4, -1.6) that is (3, -2).
    const Place near{static_cast<int>(std::lround(start.x)), static_cast<int>(std::lround(start.z))};
    ForEachMove(near, [&](Place to) {
      if (CanMove(start, ToPoint(to), 0)) reached.emplace(to, to);
    });

    // The way out when no loot can be had: the first move towards a place still open in the last
    // layer that was not empty. If no first move is possible, it is the start itself, which means
    // standing still.
    Vec3 survives = start;
    for (int move = 1; move < kMostMoves && !reached.empty(); ++move) {
      survives = ToPoint(reached.begin()->second);
      for (const auto& [place, first] : reached) {
        if (CanTakeLoot(ToPoint(place), move)) return ToPoint(first);
      }
      reached = Spread(reached, move);
    }
    return survives;
  }

 private:
  template <class Visit>
  static void ForEachMove(Place from, const Visit& visit) {
    for (int x = -2; x <= 2; ++x) {
      for (int z = -2; z <= 2; ++z) {
        if (x * x + z * z <= kLongestMoveSquared) visit(Place{from.first + x, from.second + z});
      }
    }
  }

  // Those who can stay where they are do, so that the time to spare is spent waiting and not pacing.
  std::map<Place, Place> Spread(const std::map<Place, Place>& reached, int move) {
    // Each place keeps the first move of whichever way got there first, since that is all the
    // caller needs. The test for `contains` comes first to spare the costlier `CanMove`.
    std::map<Place, Place> next;
    for (const auto& entry : reached) {
      if (CanMove(ToPoint(entry.first), ToPoint(entry.first), move)) next.insert(entry);
    }
    for (const auto& entry : reached) {
      ForEachMove(entry.first, [&](Place to) {
        if (!next.contains(to) && CanMove(ToPoint(entry.first), ToPoint(to), move))
          next.emplace(to, entry.second);
      });
    }
    return next;
  }

  // Checks at 1, 0.8, 0.6, 0.4 and 0.2 of the way; the start was the end of the move before.
  // Waiting skips the test of the surface.
  bool CanMove(Vec3 from, Vec3 to, int move) const {
    for (int check = kChecksPerMove; check > 0; --check) {
      const float t = static_cast<float>(check) / kChecksPerMove;
      const Vec3 point = Lerp(from, to, t);
      if (from != to && !surface.NearestPoint(point, 0.1f)) return false;
      // Move 3 at `t` 0.4 is 3.4 moves from now.
      if (!forecast.Safe(point, (static_cast<float>(move) + t) * kMoveSeconds)) return false;
    }
    return true;
  }

  bool CanTakeLoot(Vec3 point, int move) const {
    // The margin is halved for loot in reach now, so that a player who arrives slightly off the
    // planned place still stops. With a `dist` of 2, a plan aims within 1.7 but standing starts
    // within 1.85.
    const float margin = move == 0 ? kLootMargin / 2 : kLootMargin;
    const bool inReach = std::ranges::any_of(loot, [&](const BonusLoot* piece) {
      const Vec3 at = piece->object().Position();
      return piece->canBePicked && HorizontalDistance(point, at) < piece->dist - margin &&
             (piece->allSides || point.z < at.z - margin);
    });
    if (!inReach) return false;
    for (int wait = 0; wait < kMovesToStand; ++wait) {
      if (!CanMove(point, point, move + wait)) return false;
    }
    return true;
  }

  Forecast forecast;
  const NavSurface& surface;
  std::vector<BonusLoot*> loot;
};

}  // namespace

void StepBonusPilot(Session& session) {
  for (const char* button : {"Next", "Escape"}) {
    if (session.CanPress(button)) return session.Press(button);
  }
  const BonusManager& bonus = *session.world.Find<BonusManager>();
  if (bonus.Ended() || session.world.DeltaTime() == 0) {
    session.Lift();
    return session.Step();
  }

  const PlayerController& player = *bonus.pController;
  const std::optional<Vec3> target =
      Planner(session.world, *bonus.navmesh).NextMove(Flat(player.object().Position()));
  const Vec3 from = Flat(player.object().Position());
  // The share of full speed that covers the distance in exactly one move. Without a target it is
  // zero, and the player stands.
  const Vec3 stick = (target.value_or(from) - from) / (kMoveSeconds * player.moveSpeed);
  // Both conditions are asked again every frame, because the level can end or time can stop in the
  // middle of a move.
  for (int frame = 0; frame < kMoveFrames && !bonus.Ended() && session.world.timeScale > 0; ++frame)
    session.Steer(stick);
}

}  // namespace lf
