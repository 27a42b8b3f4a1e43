#include "playtest/seen.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <ostream>

#include "actors/crew/companion_movement.h"
#include "actors/loot/statue.h"
#include "frame/keys.h"
#include "frame/tags.h"
#include "heist/level_manager.h"
#include "playtest/autopilot.h"
#include "support/game_test.h"

namespace lf {
namespace {

/// Half of the figure must show, on all but a rare look.
constexpr double kSeenEnough = 0.5;
constexpr double kRareShare = 0.1;
constexpr float kSecondsBetweenLooks = 3;

struct ScreenSize {
  int width;
  int height;

  friend void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }
};

/// The game at one size of screen, on a save with the tutorial done and `map` next.
class SeenTest : public testing::TestWithParam<ScreenSize> {
 protected:
  Session& Open(SceneId scene, int map, int helpers = 3) {
    session.emplace(GameOptions{.platform = {folder.Path()}, .size = {GetParam().width, GetParam().height}});
    Preferences& prefs = session->game.platform.prefs;
    for (const IntKey key : {keys::kTutorial, keys::kRated, keys::kAttempt}) prefs.Set(key, 1);
    prefs.Set(keys::kMap, map);
    prefs.Set(keys::kMapFake, map);
    prefs.Set(keys::kHelpers, helpers);
    session->game.Start(scene);
    session->Step();
    return *session;
  }

  TemporaryFolder folder;
  std::optional<Session> session;
};

/// The player, and every helper who carries something.
std::vector<const Object*> Crew(const World& world) {
  std::vector<const Object*> crew;
  for (const auto& object : world.Objects()) {
    const auto* helper = object->Find<CompanionMovement>();
    if (object->Active() && (object->tag == tags::kPlayer || (helper && helper->Carrying())))
      crew.push_back(object.get());
  }
  return crew;
}

bool BeingPlayed(Session& session) {
  if (const LevelManager* heist = LevelManager::In(session.world))
    return !heist->gameOver && !heist->levelCompleted && !heist->escaped;
  return session.game.engine.scenes.ActiveIndex() == static_cast<int>(SceneId::Hideout);
}

// The autopilot plays the hideout and three heists, the last two late ones with a crew of nine, and is
// looked at now and then.
TEST_P(SeenTest, ThePlayerAndTheCarriersAreAtLeastHalfSeenInAllButARareMoment) {
  std::vector<std::string> looks;
  std::vector<std::string> hidden;
  for (const auto& [scene, map, count, helpers] :
       {std::tuple(SceneId::Hideout, 4, 4, 3), std::tuple(SceneId::Heist, 0, 7, 3),
        std::tuple(SceneId::Heist, 9, 7, 9), std::tuple(SceneId::Heist, 16, 7, 9)}) {
    Session& game = Open(scene, map, helpers);
    Autopilot pilot(game);
    for (int look = 0; look < count; ++look) {
      const double until = game.world.Time() + kSecondsBetweenLooks;
      while (game.world.Time() < until) pilot.Step();
      if (!BeingPlayed(game)) continue;
      const std::vector<const Object*> crew = Crew(game.world);
      const std::vector<Seen> seen = SeenOf(game, crew);
      for (size_t i = 0; i < crew.size(); ++i) {
        if (seen[i].drawn == 0) continue;
        looks.push_back(fmt::format("{} at {:.0f} s on map {}: {:.2f}", crew[i]->tag, game.world.Time(), map,
                                    seen[i].Share()));
        if (seen[i].Share() < kSeenEnough) hidden.push_back(looks.back());
      }
    }
  }
  ASSERT_GE(looks.size(), 20U);
  EXPECT_LE(static_cast<double>(hidden.size()), kRareShare * static_cast<double>(looks.size()))
      << testing::PrintToString(hidden);
}

// Where the scenery or a sign stands between the camera and the player, nearly all of them shows.
TEST_P(SeenTest, ThePlayerIsSeenBehindWhatStandsBeforeThem) {
  constexpr double kNearlyAll = 0.9;
  struct Spot {
    const char* what;
    SceneId scene;
    int map;
    /// From the middle of the object of that name.
    const char* near;
    Vec2 offset;
  };
  const Spot spots[] = {{"the guns stall and its sign", SceneId::Hideout, 4, "GUNS Stall", {-0.2f, 2.6f}},
                        {"the easel on the rug", SceneId::Hideout, 4, "Easel", {0, 0.9f}},
                        {"the toy blocks", SceneId::Heist, 0, "tumbling cubes", {-0.2f, 1.3f}}};
  for (const Spot& spot : spots) {
    SCOPED_TRACE(spot.what);
    Session& game = Open(spot.scene, spot.map);
    game.Wait(3);
    const Vec3 middle = game.world.GetByName(spot.near).Position();
    game.Walk(middle.x + spot.offset.x, middle.z + spot.offset.y);
    game.Wait(1);
    const Object& player = game.world.GetByTag(tags::kPlayer);
    EXPECT_GE(SeenOf(game, std::vector{&player}).at(0).Share(), kNearlyAll);
  }
}

// A crew of nine, five of them carrying, crowd the screen before the player: the player's shape shows
// through theirs, and nothing of the world's labels lies on the player.
TEST_P(SeenTest, ThePlayerIsSeenThroughACrowdOfCarriers) {
  constexpr double kNearlyAll = 0.9;
  constexpr int kCrew = 9;
  constexpr int kCarriers = 5;
  Session& game = Open(SceneId::Heist, 9, kCrew);
  game.Wait(2);
  const Object& player = game.world.GetByTag(tags::kPlayer);
  std::vector<CompanionMovement*> helpers;
  for (const auto& object : game.world.Objects()) {
    if (auto* helper = object->Find<CompanionMovement>(); helper && object->Active())
      helpers.push_back(helper);
  }
  ASSERT_EQ(helpers.size(), static_cast<size_t>(kCrew));
  for (int i = 0; i < kCarriers; ++i) helpers[static_cast<size_t>(i)]->carryingPainting = true;
  game.Step();
  // Nearer the camera than the player, in a row that covers the figure on the screen.
  for (size_t i = 0; i < helpers.size(); ++i) {
    const float across = 0.35f * (static_cast<float>(i % 3) - 1);
    const float nearer = 0.9f + 0.6f * static_cast<float>(i / 3);
    helpers[i]->object().SetPosition(player.Position() + Vec3(across, 0, -nearer));
  }
  EXPECT_GE(SeenOf(game, std::vector{&player}).at(0).Share(), kNearlyAll);
}

/// Calls `look` in each moment of a crowd that it brings about.
using Crowding = std::function<void(Session&, const std::function<void()>& look)>;

// Four lift the Opera House's great statue and walk it across before the player, its far carriers
// nearer the camera than the player by a step, from one side of the figure to the other.
void PassAStatueCarriedByFour(Session& game, const std::function<void()>& look) {
  constexpr float kBefore = 0.9f;
  Statue* statue = nullptr;
  for (const auto& object : game.world.Objects()) {
    if (auto* one = object->Find<Statue>(); one && one->carryAmount == 4) statue = one;
  }
  ASSERT_TRUE(statue);
  // Near enough for the crew to lift it, and clear of its plinth.
  const Vec3 at = statue->object().Position();
  game.Walk(at.x, at.z - 2.5f);
  ASSERT_TRUE(game.WaitUntil([&] { return statue->movement->move; }, 20)) << "The statue was not lifted";
  game.Wait(1);
  // The statue never turns, so its slots keep their places about it.
  float farthest = -std::numeric_limits<float>::infinity();
  for (const Ref<Object>& slot : statue->companionPositions)
    farthest = std::max(farthest, slot->Position().z - statue->object().Position().z);
  const Object& player = game.world.GetByTag(tags::kPlayer);
  for (const float across : {-1.2f, -0.6f, 0.0f, 0.6f, 1.2f}) {
    const Vec3 stand = player.Position();
    statue->object().SetPosition(
        {stand.x + across, statue->object().Position().y, stand.z - kBefore - farthest});
    // A frame pins the carriers to their slots.
    game.Step();
    look();
  }
}

// Once the take is counted as stolen, the final battle starts: enemies pour in and the crew of nine
// gathers tight round the player, who fights on under the autopilot.
void FightTheFinalBattle(Session& game, const std::function<void()>& look) {
  constexpr float kBefore = 10;
  constexpr float kEvery = 2;
  constexpr int kLooks = 8;
  Autopilot pilot(game);
  pilot.Play(kBefore);
  LevelManager* heist = LevelManager::In(game.world);
  ASSERT_TRUE(heist);
  while (heist->imagesStolen < heist->paintingCount) heist->StoleImage();
  ASSERT_TRUE(heist->finalBattle);
  for (int i = 0; i < kLooks && !pilot.Play(kEvery) && BeingPlayed(game); ++i) look();
}

// A crew of nine crowds the player in a late heist's busiest moments, and the player stays in sight.
TEST_P(SeenTest, ThePlayerIsSeenThroughTheCrewInItsBusiestMoments) {
  constexpr double kNearlyAll = 0.9;
  constexpr int kCrew = 9;
  constexpr size_t kFewestLooks = 4;
  const struct {
    const char* what;
    int map;
    Crowding crowd;
  } moments[] = {{"a statue carried by four", 9, PassAStatueCarriedByFour},
                 {"a final battle", 16, FightTheFinalBattle}};
  for (const auto& moment : moments) {
    SCOPED_TRACE(moment.what);
    Session& game = Open(SceneId::Heist, moment.map, kCrew);
    game.Wait(2);
    const Object& player = game.world.GetByTag(tags::kPlayer);
    std::vector<double> shares;
    moment.crowd(game, [&] { shares.push_back(SeenOf(game, std::vector{&player}).at(0).Share()); });
    EXPECT_GE(shares.size(), kFewestLooks);
    EXPECT_THAT(shares, testing::Each(testing::Ge(kNearlyAll)));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SeenTest,
                         testing::Values(ScreenSize{540, 960}, ScreenSize{360, 640}, ScreenSize{1080, 2400},
                                         ScreenSize{1280, 720}),
                         [](const auto& info) {
                           return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace lf
