/*
 * Lets the autopilot play and saves one picture for each wanted moment when it first comes. A
 * moment is a test on the session and a time to settle, kept in a table by name; MomentNames lists
 * that table for the command line, and TakePictures tries the names still open before each step of
 * the pilot. It ends when no names are left, or throws when the time is up.
 */
#include "playtest/pictures.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <map>

#include "actors/enemies/enemy_health.h"
#include "actors/loot/statue.h"
#include "frame/keys.h"
#include "frame/layers.h"
#include "frame/tags.h"
#include "playtest/autopilot.h"
#include "playtest/session.h"

namespace lf {
namespace {

// In seconds of the world's real time, so one hour.
constexpr double kLongestPlay = 60 * 60;
constexpr float kNear = 7;
constexpr int kGuardsInAFight = 4;
constexpr int kMapsToBeWellAlong = 7;

struct Moment {
  std::function<bool(Session&)> come;
  /// How long the finger then rests, so that what has opened is at rest too.
  float settle = 0;
};

// The label is captured as a pointer and lives as long as the table, so only string literals
// should be passed.
Moment Showing(const char* label, float settle) {
  return {[label](Session& session) { return session.LabelText(label).has_value(); }, settle};
}

// Counts things of one type that pass the test within 7 of the player. Without a player, as in a
// scene that has none, the result is 0.
template <class T, class Test>
auto CountNearPlayer(World& world, const Test& test) {
  const Object* player = world.FindByTag(tags::kPlayer);
  return std::ranges::count_if(world.FindAll<T>(), [&](const T* thing) {
    return player && test(*thing) &&
           HorizontalDistance(thing->object().Position(), player->Position()) < kNear;
  });
}

/// By then the crew is large, the shops are open and the maps are grand.
bool WellAlong(Session& session, int mapsMore = 0) {
  return session.game.platform.prefs.Get(keys::kMapFake) >= kMapsToBeWellAlong + mapsMore;
}

bool Shopping(Session& session) { return WellAlong(session) && session.LabelText("Damage Title"); }

bool InFight(Session& session) {
  // The fallen remain in the world on a layer of their own, so they have to be left out of the
  // count.
  const auto alive = [](const EnemyHealth& guard) { return guard.object().layer != layers::kDead; };
  return WellAlong(session) && CountNearPlayer<EnemyHealth>(session.world, alive) >= kGuardsInAFight &&
         session.LabelText("Stolen");
}

bool CarryingStatue(Session& session) {
  const auto carried = [](const Statue& statue) {
    // More than 2 carriers makes it a large statue, and it must have its full crew and still be
    // intact.
    return statue.carryAmount > 2 && statue.Filled() && !statue.dead;
  };
  const auto anyone = [](const EnemyHealth&) { return true; };
  // On another map than the fight.
  return WellAlong(session, 2) && CountNearPlayer<Statue>(session.world, carried) > 0 &&
         CountNearPlayer<EnemyHealth>(session.world, anyone) == 0 && !session.LabelText("Steal Sign");
}

bool CleanedOut(Session& session) { return WellAlong(session) && session.LabelText("Completed"); }

const std::map<std::string, Moment>& Moments() {
  // Built on the first call and kept, so references into it stay valid. The map is ordered by
  // name, and so is the list from MomentNames.
  static const std::map<std::string, Moment> moments{{"hideout", {Shopping, 0.5f}},
                                                     {"next-map", Showing("Map Name", 0.5f)},
                                                     {"statue", {CarryingStatue, 0.5f}},
                                                     {"fight", {InFight}},
                                                     {"final-battle", Showing("Final Battle Title", 2)},
                                                     {"alarm", Showing("Alarm", 0.6f)},
                                                     {"revive", Showing("Revive Text", 1)},
                                                     {"busted", Showing("Taken", 1)},
                                                     {"got-away", Showing("Collected", 2)},
                                                     {"cleaned-out", {CleanedOut, 1.2f}}};
  return moments;
}

}  // namespace

std::vector<std::string> MomentNames() {
  std::vector<std::string> names;
  for (const auto& entry : Moments()) names.push_back(entry.first);
  return names;
}

void TakePictures(Session& session, std::vector<std::string> names, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (Autopilot pilot(session); !names.empty(); pilot.Step()) {
    if (session.world.RealTime() > kLongestPlay) {
      throw PlayError(fmt::format("these moments never came: {}", fmt::join(names, ", ")));
    }
    // The news is of no use here and would otherwise grow throughout a long play.
    session.TakeNews();
    // Takes at most one moment for each step. If two come together, the one listed first is
    // pictured, and the other has to hold in a later step.
    const auto due =
        std::ranges::find_if(names, [&](const auto& name) { return Moments().at(name).come(session); });
    if (due == names.end()) continue;
    // The finger is lifted and a frame passes before the wait, so the player comes to a stop and
    // is not steered on through the time to settle.
    session.Lift();
    session.Step();
    session.Wait(Moments().at(*due).settle);
    session.Shot(folder / (*due + ".png"));
    // Erasing invalidates `due`, so the file name and the settle time must be read before it.
    names.erase(due);
  }
}

}  // namespace lf
