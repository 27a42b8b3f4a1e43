#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

#include "content/scenes/map_scene.h"
#include "engine/ui/layout.h"
#include "frame/keys.h"
#include "frame/scene_id.h"
#include "heist/level_manager.h"
#include "platform/user_folder.h"
#include "playtest/autopilot.h"
#include "playtest/session.h"
#include "soak/rounds.h"

namespace lf {
namespace {

/// More than this share of a world label may not lie under another label or the interface.
constexpr float kMostCovered = 0.2f;

/// What lies on a world label with text in this moment, or nothing.
std::optional<std::string> Crowding(const Widgets& widgets) {
  const std::vector<Widgets::Placed> placed = widgets.VisiblePlaced();
  for (const Widgets::Placed& label : placed) {
    if (label.button || !label.inWorld) continue;
    for (const Widgets::Placed& other : placed) {
      if (&other == &label || other.canvas == label.canvas) continue;
      if (other.inWorld && (other.button || &other < &label)) continue;
      const float smaller = std::min(label.bounds.Area(), other.bounds.Area());
      if (label.bounds.Overlap(other.bounds).Area() > kMostCovered * smaller)
        return fmt::format("\"{}\" under \"{}\" {}", label.text, other.name, other.text);
    }
  }
  return std::nullopt;
}

/// What lies on a ranked world canvas in this moment, or nothing. Unlike `Crowding` it looks at what
/// has no text too, such as health bars and order arrows, from what the screen shows of each canvas.
std::optional<std::string> Overlaid(const World& world) {
  constexpr float kShown = 0.5f;
  std::map<const Canvas*, Rect> drawn;
  for (const Shown& shown : Survey(world)) {
    if (!shown.inWorld || shown.root->crowdRank == 0 || shown.alpha < kShown) continue;
    if (!FindEnabled<Image>(*shown.object) && !FindEnabled<Label>(*shown.object)) continue;
    const Rect bounds = shown.clip.Overlap(shown.box.Bounds());
    if (bounds.Empty()) continue;
    Rect& all = drawn[shown.root];
    all = all.Empty() ? bounds : Rect{glm::min(all.min, bounds.min), glm::max(all.max, bounds.max)};
  }
  const auto nameOf = [](const Canvas* canvas) {
    const Object& object = canvas->object();
    return object.name + (object.Parent() ? " of " + object.Parent()->name : "");
  };
  for (auto one = drawn.begin(); one != drawn.end(); ++one) {
    for (auto other = std::next(one); other != drawn.end(); ++other) {
      const float smaller = std::min(one->second.Area(), other->second.Area());
      if (one->second.Overlap(other->second).Area() > kMostCovered * smaller)
        return fmt::format("{} on {}", nameOf(one->first), nameOf(other->first));
    }
  }
  return std::nullopt;
}

/// A player far into the game, with every shop open, a full crew and the bonus level ready.
void WriteLateSave(Session& session, int map) {
  Preferences& prefs = session.game.platform.prefs;
  for (const IntKey key : {keys::kTutorial, keys::kAttempt, keys::kRated, keys::kGunUpgrade,
                           keys::kHealthUpgrade, keys::kCompanionsUpgrade, keys::kAlarmUpgrade})
    prefs.Set(key, key.name == keys::kTutorial.name || key.name == keys::kAttempt.name ? 1 : 2);
  prefs.Set(keys::kBonusLevel, 2);
  prefs.Set(keys::kMap, map);
  prefs.Set(keys::kMapFake, map);
  prefs.Set(keys::kLevel, map);
  for (const auto& [key, level] : {std::pair{keys::kHelpers, 9},
                                   {keys::kHelpersFake, 9},
                                   {keys::kDamage, 12},
                                   {keys::kDamageFake, 12},
                                   {keys::kFireRate, 10},
                                   {keys::kFireRateFake, 10},
                                   {keys::kHealth, 10},
                                   {keys::kHealthFake, 10}})
    prefs.Set(key, level);
  session.game.platform.saves.Set(keys::kMoney, 250'000);
}

struct Place {
  const char* name;
  SceneId scene;
  int map;
  /// Of game time between two looks, and at most in all.
  float every;
  float seconds;
};

/// The hideout and the crowded maps, among them the Opera House's stage and the last maps' final
/// battles; in a soak, every map.
std::vector<Place> Places() {
  std::vector<Place> places{{"the hideout", SceneId::Hideout, 9, 1, 15}};
  const std::vector<int> maps = Rounds(0, 1)
                                    ? std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}
                                    : std::vector<int>{9, 12, 17};
  for (const int map : maps)
    places.push_back({Maps().at(static_cast<size_t>(map)).name.c_str(), SceneId::Heist, map, 4, 140});
  return places;
}

/// Moments of play at each of the four shapes of screen.
TEST(Readable, WorldLabelsLieNeitherOnOneAnotherNorOnTheInterface) {
  const std::vector<Place> places = Places();
  int moments = 0;
  std::vector<std::string> crowded;
  for (const glm::ivec2& size : {glm::ivec2(540, 960), {360, 640}, {1080, 2400}, {1280, 720}}) {
    for (const Place& place : places) {
      const TemporaryFolder folder;
      Session session({.platform = {folder.Path()}, .size = size});
      WriteLateSave(session, place.map);
      session.game.Start(place.scene);
      session.Step();
      Autopilot pilot(session);
      pilot.watchVideos = true;
      for (float played = 0; played < place.seconds; played += place.every) {
        if (pilot.Play(place.every)) break;
        ++moments;
        if (const auto what = Crowding(session.game.engine.widgets))
          crowded.push_back(
              fmt::format("{} at {}x{}, {:.0f} s: {}", place.name, size.x, size.y, played, *what));
      }
    }
  }
  EXPECT_GT(moments, 100);
  EXPECT_LE(crowded.size(), static_cast<size_t>(moments / 20)) << testing::PrintToString(crowded);
}

// In a final battle, enemies crowd round the player and a crew of nine: their health bars, and the
// carriers' order arrows, give way to one another and to the player's own bar rather than pile up.
TEST(Readable, BarsAndArrowsLieNotOnOneAnotherInAFinalBattle) {
  constexpr float kEvery = 2;
  // The take is counted as stolen early, and so the battle starts, so that the looks need not wait for
  // the crew to carry it all.
  constexpr float kBattleFrom = 10;
  constexpr float kSeconds = 50;
  int moments = 0;
  std::vector<std::string> crowded;
  for (const glm::ivec2& size : {glm::ivec2(540, 960), {360, 640}, {1080, 2400}, {1280, 720}}) {
    for (const int map : {8, 16}) {
      const TemporaryFolder folder;
      Session session({.platform = {folder.Path()}, .size = size});
      WriteLateSave(session, map);
      session.game.Start(SceneId::Heist);
      session.Step();
      Autopilot pilot(session);
      for (float played = 0; played < kSeconds; played += kEvery) {
        if (pilot.Play(kEvery)) break;
        LevelManager* heist = LevelManager::In(session.world);
        if (!heist || heist->gameOver || heist->escaped || heist->levelCompleted) break;
        if (played >= kBattleFrom && !heist->finalBattle) {
          while (heist->imagesStolen < heist->paintingCount) heist->StoleImage();
        }
        if (!heist->finalBattle) continue;
        ++moments;
        if (const auto what = Overlaid(session.world))
          crowded.push_back(fmt::format("map {} at {}x{}, {:.0f} s: {}", map, size.x, size.y, played, *what));
      }
    }
  }
  EXPECT_GT(moments, 80);
  EXPECT_LE(crowded.size(), static_cast<size_t>(moments / 20)) << testing::PrintToString(crowded);
}

}  // namespace
}  // namespace lf
