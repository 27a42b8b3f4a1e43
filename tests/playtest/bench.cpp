#include "playtest/bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>
#include <ostream>

#include "actors/crew/companion_health.h"
#include "actors/enemies/enemy_health.h"
#include "actors/enemies/enemy_movement.h"
#include "actors/player/player_health.h"
#include "app/display.h"
#include "content/prefabs/people.h"
#include "content/scenes/map_scene.h"
#include "frame/keys.h"
#include "frame/tags.h"
#include "playtest/session.h"

namespace lf {
namespace {

using Json = nlohmann::ordered_json;

struct Fight {
  int helpers;
  int enemies;
  int ragdolls;
};

constexpr Fight kUsual{4, 10, 0};
constexpr Fight kBusiest{10, 36, 10};
// Together they end before the first wave comes.
constexpr int kWarmUpFrames = 120;
constexpr int kTimedFrames = 420;
constexpr int kFallFrames = 120;
constexpr float kUnkillable = 1e6f;
constexpr float kFightRadius = 7;

double Milliseconds(BenchClock::time_point since) {
  const std::chrono::duration<double, std::milli> elapsed = BenchClock::now() - since;
  return elapsed.count();
}

double Rounded(double milliseconds) { return std::round(milliseconds * 100) / 100; }

Json Spread(std::vector<double> samples) {
  std::ranges::sort(samples);
  return {{"median", Rounded(samples[samples.size() / 2])},
          {"p99", Rounded(samples[samples.size() * 99 / 100])}};
}

struct Arena {
  int map = 0;
  Vec3 middle{0};
};

Arena LargestMap() {
  Arena arena;
  int largest = 0;
  for (int index = 0; index < kMapCount; ++index) {
    const FloorPlan plan = LoadMap(Maps()[static_cast<size_t>(index)].file).plan;
    if (plan.Width() * plan.Height() <= largest) continue;
    largest = plan.Width() * plan.Height();
    arena = {index, Vec3(plan.Width(), 0, plan.Height()) / 2.0f};
  }
  return arena;
}

/// Returns how long it took, in milliseconds.
double LoadHeist(Session& session, const Arena& arena, const Fight& fight) {
  Preferences& prefs = session.game.platform.prefs;
  for (const IntKey key : {keys::kTutorial, keys::kAttempt}) prefs.Set(key, 1);
  for (const IntKey key : {keys::kMap, keys::kMapFake}) prefs.Set(key, arena.map);
  prefs.Set(keys::kHelpers, fight.helpers);
  const auto start = BenchClock::now();
  session.game.Start(SceneId::Heist);
  session.Step();
  session.Draw().renderer.Finish();
  return Rounded(Milliseconds(start));
}

/// Keeps the same numbers fighting and falling for as long as it is stepped.
class Stage {
 public:
  Stage(Session& session, const Arena& arena, const Fight& fight)
      : session(session), fight(fight), middle(arena.middle) {
    for (const EnemyMovement* placed : world.FindAll<EnemyMovement>()) placed->object().Destroy();
    player.SetPosition(Somewhere());
    player.Get<PlayerHealth>().health = kUnkillable;
    for (CompanionHealth* helper : world.FindAll<CompanionHealth>()) {
      helper->health = kUnkillable;
      helper->object().SetPosition(Somewhere());
    }
    for (int i = 0; i < fight.enemies; ++i)
      AddEnemy(i % 6 == 0 ? MakeGunner : (i % 3 == 1 ? MakeBigGuard : MakeGuard));
  }

  /// What the fight brings about in a frame: a guard who came in the last one falls, a new one comes,
  /// and the oldest body goes. It belongs to the frame, as the shot that fells a guard would.
  void Happen(int frame) {
    if (victim) std::exchange(victim, nullptr)->TakeDamage(kInfinity);
    if (fight.ragdolls > 0 && frame % (kFallFrames / fight.ragdolls) == 0) {
      victim = AddEnemy(MakeGuard);
      fallen.emplace_back(victim->object());
      if (std::ssize(fallen) > fight.ragdolls) {
        fallen.front()->Destroy();
        fallen.pop_front();
      }
    }
  }

  /// Plays one frame.
  void Step(int frame) {
    // The player circles the middle, so that the camera and everybody else keep moving.
    const Vec3 goal = middle + FromYaw(static_cast<float>(frame)) * kForward * (kFightRadius / 2);
    session.SteerToward(goal);
  }

 private:
  Vec3 Somewhere() {
    const Vec3 point = middle + Flat(random.InsideUnitSphere()) * kFightRadius;
    return world.Service<Navigation>().Surface(NavKind::Crew)->NearestPoint(point).value_or(point) + kUp;
  }

  EnemyHealth& AddEnemy(const Prefab& prefab) {
    Object& enemy = world.Instantiate(prefab, Somewhere());
    enemy.Get<EnemyMovement>().Activate();
    enemy.Get<EnemyHealth>().SetHealth(0, 0, kUnkillable);
    return enemy.Get<EnemyHealth>();
  }

  Session& session;
  World& world = session.world;
  Object& player = world.GetByTag(tags::kPlayer);
  Fight fight;
  Vec3 middle;
  Random random{1};
  Ref<EnemyHealth> victim;
  std::deque<Ref<Object>> fallen;
};

/// Times each frame whole, from input to its handing over to the window, and its drawing alone. Frames are
/// presented as in a game that cannot keep up, so that each one's drawing ends while the next is stepped:
/// the time to draw a frame is the wait for the one before, and the sending of its own.
Json TimeFight(Session& session, const Arena& arena, const Fight& fight) {
  Stage stage(session, arena, fight);
  BenchClock::time_point frameStart;
  double drawn = 0;
  DrawStats stats;
  Display* display = nullptr;
  int frame = 0;
  session.beforeFrame = [&] {
    frameStart = BenchClock::now();
    stage.Happen(frame);
  };
  session.draw = [&](const CrowdSteps& arrangeLabels) {
    const auto start = BenchClock::now();
    display = &session.Draw(&arrangeLabels);
    drawn = Milliseconds(start);
    stats = display->renderer.Stats();
  };

  std::vector<double> simulate;
  std::vector<double> draw;
  std::vector<double> whole;
  DrawStats most;
  for (; frame < kWarmUpFrames + kTimedFrames; ++frame) {
    stage.Step(frame);
    display->window.Present(Window::kUnpaced);
    const double took = Milliseconds(frameStart);
    if (frame < kWarmUpFrames) continue;
    whole.push_back(took);
    draw.push_back(drawn);
    simulate.push_back(took - drawn);
    most = {std::max(most.triangles, stats.triangles), std::max(most.drawCalls, stats.drawCalls)};
  }
  display->window.ShowPending();
  session.beforeFrame = nullptr;
  session.draw = nullptr;
  return {{"simulate_ms", Spread(simulate)},
          {"draw_ms", Spread(draw)},
          {"frame_ms", Spread(whole)},
          {"triangles", most.triangles},
          {"draw_calls", most.drawCalls}};
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

void Bench(Session& session, BenchClock::time_point launch, std::ostream& out) {
  session.Draw().renderer.Finish();
  const double firstFrame = Rounded(Milliseconds(launch));

  const Arena arena = LargestMap();
  const double load = LoadHeist(session, arena, kUsual);
  const Json usual = TimeFight(session, arena, kUsual);
  LoadHeist(session, arena, kBusiest);
  const Json busiest = TimeFight(session, arena, kBusiest);
  out << Json{{"first_frame_ms", firstFrame},
              {"heist_load_ms", load},
              {"peak_rss_mb", PeakMegabytes()},
              {"usual", usual},
              {"busiest", busiest}}
      << '\n';
}

}  // namespace lf
