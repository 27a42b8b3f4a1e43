/*
 * Plays a heist as a loop of short decisions: each step notes what is on the screen, if sightings
 * are kept, chooses one point to walk to and steers at it for a fixed number of frames. Dodging
 * goes before everything else; after it come a fight that has to be fought, the best valuable,
 * leading loaded helpers out, exploring, and hunting. The choosing methods only read the world, so
 * the order in which they are asked is the whole strategy. An empty goal means standing still,
 * which is the wanted result beside a valuable or within shooting distance.
 */
#include "playtest/heist_pilot.h"

#include <algorithm>

#include "actors/crew/companion_movement.h"
#include "actors/crew/companions_manager.h"
#include "actors/enemies/enemy_movement.h"
#include "actors/loot/loot.h"
#include "actors/loot/painting.h"
#include "actors/loot/statue.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "frame/layers.h"
#include "playtest/session.h"

namespace lf {
namespace {

/// How far inside a pick-up radius it stops.
constexpr float kReachMargin = 0.5f;
/// Loose loot this little out of the way is picked up before a load is taken out.
constexpr float kWorthADetour = 6;
constexpr float kShootingDistance = 5.5f;
constexpr float kDangerDistance = 3;
constexpr float kDodgeLength = 3;
constexpr int kDodgeDirections = 16;
/// How far apart the spots are that a newcomer looks round for, and how far round the valuables.
constexpr float kSurveyStride = 3;
constexpr float kSurveyMargin = 6;

// Zero marks loose loot, which the player takes without help. Approach and BestValuable both rely
// on that meaning.
int HelpersNeeded(const Valuable& valuable) {
  if (const auto* statue = dynamic_cast<const Statue*>(&valuable)) return statue->carryAmount;
  return dynamic_cast<const Painting*>(&valuable) ? 1 : 0;
}

/// In front of it, clear of its easel or plinth.
Vec3 Approach(const Valuable& valuable) {
  return valuable.object().Position() - kForward * (HelpersNeeded(valuable) > 0 ? 1.6f : 0);
}

// Casts a ray half a unit above the flattened points, so a difference in height between them plays
// no part.
bool Blocked(Session& session, Vec3 from, Vec3 to, int layer) {
  const Vec3 way = Flat(to - from);
  return session.game.engine.physics
      .Raycast(Flat(from) + kUp * 0.5f, Normalized(way), glm::length(way), MaskOf(layer))
      .has_value();
}

}  // namespace

void HeistPilot::Step() {
  if (sightings) LookRound();
  // A pace without clever routes skips dodging altogether and goes straight to its goal.
  std::optional<Vec3> goal = pace.cleverRoutes ? Dodge() : std::nullopt;
  if (!goal) goal = Goal();
  // The goal stays fixed for all these frames, and this is where the lateness comes from: at 12
  // frames, an enemy that moves in the second one is noticed ten frames later. The heist reference
  // is tested before each frame because a step can take the level away.
  for (int frame = 0; frame < pace.reactionFrames && heist; ++frame) {
    if (goal && !heist->escaped) {
      session.SteerToward(*goal);
    } else {
      session.Lift();
      session.Step();
    }
  }
}

// Adds up the legs of the navmesh path. An empty path starts at infinity, while a path with a
// single corner has no legs and gives 0.
float HeistPilot::WalkLength(Vec3 goal) const {
  const std::vector<Vec3> corners = heist->navmesh->FindPath(Here(), goal).corners;
  float length = corners.empty() ? kInfinity : 0;
  for (size_t i = 1; i < corners.size(); ++i) {
    // The path alone does not tell whether a barrier stands across it, so every leg gets its own
    // ray, and one blocked leg rules out the walk.
    if (Blocked(session, corners[i - 1], corners[i], layers::kBarrier)) return kInfinity;
    length += Distance(corners[i - 1], corners[i]);
  }
  return length;
}

float HeistPilot::LengthTo(Vec3 goal) const {
  const float walk = WalkLength(goal);
  // The simple pace goes by the straight line: a thing 4 away behind a walk of 20 counts as 4.
  // What cannot be reached stays infinite for both paces, or the pilot would push against a
  // barrier for good.
  return pace.cleverRoutes || walk == kInfinity ? walk : HorizontalDistance(Here(), goal);
}

bool HeistPilot::Known(const Valuable& valuable) const {
  const Object* object = &valuable.object();
  return !sightings || std::ranges::any_of(sightings->valuables,
                                           [&](const Ref<Object>& seen) { return seen.Get() == object; });
}

void HeistPilot::LookRound() {
  const Camera* camera = session.game.engine.world.Service<Graphics>().MainCamera();
  // Leaves before the survey is marked as done, so a look without a camera only postpones it.
  if (!camera) return;
  const Vec2 screen = session.game.platform.input.ScreenSize();
  const auto onScreen = [&](Vec3 point) {
    const Vec3 seen = camera->WorldToScreen(point);
    // Points behind the camera can project inside the screen too, hence the test of z.
    return seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= screen.x && seen.y <= screen.y;
  };
  std::vector<Valuable*> valuables = session.world.FindAll<Valuable>();
  // The exchange returns the old flag while setting it, so the grid is laid once for each
  // Sightings, however many looks follow.
  if (!std::exchange(sightings->surveyed, true)) {
    // A grid over the building's floor, which it learns as it goes.
    Vec3 low = Here(), high = Here();
    for (const Valuable* valuable : valuables) {
      low = glm::min(low, valuable->object().Position());
      high = glm::max(high, valuable->object().Position());
    }
    for (float x = low.x - kSurveyMargin; x <= high.x + kSurveyMargin; x += kSurveyStride) {
      for (float z = low.z - kSurveyMargin; z <= high.z + kSurveyMargin; z += kSurveyStride) {
        // The search radius is half a stride, 1.5, so a grid point beside the floor can still snap
        // onto it. Spots without a walk are left out, as Explore might otherwise keep choosing one
        // that never comes into view.
        const auto spot = heist->navmesh->NearestPoint({x, 0, z}, kSurveyStride / 2);
        if (spot && WalkLength(*spot) < kInfinity) sightings->unseen.push_back(*spot);
      }
    }
  }
  for (const Valuable* valuable : valuables) {
    if (onScreen(valuable->object().Position()) && !Known(*valuable))
      sightings->valuables.emplace_back(valuable->object());
  }
  // This also runs right after the survey, so spots that are in view from the start are dropped at
  // once.
  std::erase_if(sightings->unseen, onScreen);
}

std::optional<Vec3> HeistPilot::Explore() const {
  // Until the last thing that can still be taken has been seen.
  const auto unknown = [&](const Valuable* valuable) { return valuable->canBePicked && !Known(*valuable); };
  // Spots may still be unseen at this point, but with every takeable valuable known there is no
  // reason to visit them.
  if (!sightings || std::ranges::none_of(session.world.FindAll<Valuable>(), unknown)) return std::nullopt;
  std::optional<Vec3> nearest;
  float shortest = kInfinity;
  for (const Vec3& spot : sightings->unseen) {
    const float length = HorizontalDistance(Here(), spot);
    if (length >= shortest) continue;
    shortest = length;
    nearest = spot;
  }
  return nearest;
}

bool HeistPilot::InReach(const Valuable& valuable) const {
  const Vec3 spot = valuable.object().Position();
  const auto* painting = dynamic_cast<const Painting*>(&valuable);
  // Such a painting counts as in reach only from the side of lower z, at least the margin in front
  // of it. This is the side that Approach leads to.
  if (painting && !painting->allDirections && Here().z > spot.z - kReachMargin) return false;
  return HorizontalDistance(Here(), spot) < valuable.dist - kReachMargin;
}

// Helpers that are already exporting do not count, even while they carry, so the player need not
// lead them.
bool HeistPilot::CarriersWait() const {
  const auto helpers = session.world.FindAll<CompanionMovement>();
  return std::any_of(helpers.begin(), helpers.end(), [](const CompanionMovement* helper) {
    return !helper->dead && !helper->exporting && (helper->pickPainting || helper->Carrying());
  });
}

// Picks the valuable with the shortest reckoned way, after adding penalties. Unreachable ones have
// infinite length and fail the comparison with the initial value, so the result is null when
// nothing can be taken; Goal and ReadyToEscape build on that.
Valuable* HeistPilot::BestValuable() const {
  // With no load to lead out, it goes ahead to where the helpers will be wanted when they are back.
  const bool loaded = CarriersWait();
  const int freeHelpers = heist->cManager->FreeHelperCount();
  // Without a load, the clever pace counts busy helpers too. With 1 of 4 free, a statue that needs
  // 3 is still a candidate, but the penalty further down makes it look 6 farther away.
  const int helpers = loaded || !pace.cleverRoutes ? freeHelpers : heist->cManager->HelperCount();
  Valuable* best = nullptr;
  float shortest = kInfinity;
  for (Valuable* valuable : session.world.FindAll<Valuable>()) {
    if (!valuable->canBePicked || HelpersNeeded(*valuable) > helpers || !Known(*valuable)) continue;
    float length = InReach(*valuable) ? 0 : LengthTo(Approach(*valuable));
    if (!pace.cleverRoutes && loaded && freeHelpers == 0) continue;
    // While a load waits and nobody is free, only short detours are allowed: with a dist of 2, a
    // walk of 9 exceeds 6 + 2 and is skipped.
    if (loaded && freeHelpers == 0 && length > kWorthADetour + valuable->dist) continue;
    if (HelpersNeeded(*valuable) > freeHelpers) length += kWorthADetour;
    if (length >= shortest) continue;
    shortest = length;
    best = valuable;
  }
  return best;
}

std::optional<Vec3> HeistPilot::Goal() const {
  if (heist->finalBattle || (heist->InTutorial() && heist->tutorialIndex == LevelManager::FightStep))
    return Hunt();
  if (const Valuable* valuable = BestValuable()) {
    if (InReach(*valuable)) return std::nullopt;
    return Approach(*valuable);
  }
  // Comes after the valuables, so free helpers are put to work before the load is led out.
  if (CarriersWait()) return heist->steal->Position();
  if (auto spot = Explore()) return spot;
  return Hunt();
}

std::optional<Vec3> HeistPilot::Hunt() const {
  ObjectList enemies;
  for (const EnemyMovement* enemy : session.world.FindAll<EnemyMovement>()) {
    if (!enemy->dead && (enemy->activated || heist->InTutorial())) enemies.emplace_back(enemy->object());
  }
  const Object* nearest = Nearest(enemies, Here());
  if (!nearest) return std::nullopt;
  Vec3 spot = nearest->Position();
  // Near enough and with no wall between, it stops. Behind a wall it keeps walking, however near
  // the enemy is.
  if (Distance(spot, Here()) < kShootingDistance && !Blocked(session, Here(), spot, layers::kWall))
    return std::nullopt;
  return spot;
}

// Looks for the roomiest spot a short walk away once an enemy that is after the player's side
// comes too near. Shooting enemies are left out, both as a reason to dodge and as something to
// keep away from.
std::optional<Vec3> HeistPilot::Dodge() const {
  std::vector<Vec3> threats;
  bool pressed = false;
  for (const EnemyMovement* enemy : session.world.FindAll<EnemyMovement>()) {
    if (enemy->dead || !enemy->activated || enemy->enemyType == EnemyMovement::EnemyType::shooting) continue;
    // Recorded before the test of whom it is after, so a dodge also keeps clear of enemies that
    // chase somebody else.
    threats.push_back(enemy->object().Position());
    // The final battle is after the helpers, and they follow the player.
    const bool afterUs = enemy->finalEnemy ? enemy->target != heist->player : enemy->target == heist->player;
    // The distance that triggers a dodge is 3 for ordinary enemies and 6 for those of the final
    // battle.
    pressed |=
        afterUs && HorizontalDistance(threats.back(), Here()) < kDangerDistance * (enemy->finalEnemy ? 2 : 1);
  }
  if (!pressed) return std::nullopt;

  std::optional<Vec3> safest;
  float mostRoom = 0;
  for (int i = 0; i < kDodgeDirections; ++i) {
    const Vec3 way = FromYaw(360.0f * static_cast<float>(i) / kDodgeDirections) * kForward;
    const auto spot = heist->navmesh->NearestPoint(Here() + way * kDodgeLength, kReachMargin);
    // Directions are 22.5 degrees apart. A spot 3 away may cost a walk of at most 3.9, which
    // rejects those on the far side of a wall.
    if (!spot || WalkLength(*spot) > kDodgeLength * 1.3f) continue;
    float room = kInfinity;
    // A spot is worth its distance to the nearest threat: 5 from one and 2 from another gives 2.
    for (const Vec3& threat : threats) room = std::min(room, HorizontalDistance(threat, *spot));
    if (room <= mostRoom) continue;
    mostRoom = room;
    safest = spot;
  }
  // Empty if no direction offers a spot, and Step then falls back on the ordinary goal.
  return safest;
}

}  // namespace lf
