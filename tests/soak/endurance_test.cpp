#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <set>
#include <sstream>

#include "actors/crew/companions_manager.h"
#include "app/display.h"
#include "frame/calc_utils.h"
#include "frame/keys.h"
#include "heist/level_manager.h"
#include "playtest/autopilot.h"
#include "playtest/monkey.h"
#include "soak/rounds.h"
#include "support/game_test.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

/// What is on the disk.
struct Saved {
  explicit Saved(UserFolder& files) { const SaveFile reader(files, prefs, saves); }
  bool operator==(const Saved& other) const {
    return prefs.All() == other.prefs.All() && saves.All() == other.saves.All();
  }

  int Upgrades() const {
    int levels = 0;
    for (const IntKey key : {keys::kHelpers, keys::kFireRate, keys::kDamage, keys::kAlarm, keys::kHealth,
                             keys::kStealingSpeed}) {
      levels += prefs.Get(key);
    }
    return levels;
  }

  Preferences prefs;
  SaveStore saves;
};

void ExpectWholeEvents(const Saved& before, const Saved& after) {
  const double paid = after.saves.Get(keys::kMoney) - before.saves.Get(keys::kMoney);
  if (after.prefs.Get(keys::kMapFake) != before.prefs.Get(keys::kMapFake)) {
    EXPECT_GT(paid, 0) << "a map advanced without its money";
    EXPECT_NE(after.prefs.Get(keys::kMap), before.prefs.Get(keys::kMap));
    EXPECT_EQ(after.prefs.Get(keys::kAttempt), 0);
  } else {
    EXPECT_EQ(paid<0, after.Upgrades()> before.Upgrades()) << "money and upgrade were saved apart";
  }
}

/// Plays until the process is killed, or `goOn` says no after a frame.
void Autoplay(const fs::path& folder, uint64_t seed, const std::function<bool(Session&)>& goOn) {
  Session session({.platform = {folder}, .seed = seed});
  bool playing = goOn(session);
  session.afterFrame = [&] { playing = playing && goOn(session); };
  session.game.Start(SceneId::Hideout);
  for (Autopilot pilot(session); playing;) pilot.Step();
}

void PlayAndKill(const fs::path& folder, uint64_t seed, int microseconds) {
  const pid_t child = fork();
  if (child == 0) Autoplay(folder, seed, [](Session&) { return true; });
  usleep(microseconds);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
}

// The same seed plays the same game, so what a kill left must be one of the saves that an undisturbed
// run passes through, and each step from one of those to the next must be a whole event.
TEST(Endurance, AKilledCampaignLeavesWholeEventsAndPlayGoesOnFromThem) {
  constexpr double kLongestReplay = 3600;
  constexpr int kKillsToACampaign = 50;
  Random random(1);
  std::optional<TemporaryFolder> folder;
  for (int round = 0; round < Rounds(3, 200) && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    if (round % kKillsToACampaign == 0) folder.emplace();
    const TemporaryFolder twin;
    fs::copy(folder->Path(), twin.Path());
    PlayAndKill(folder->Path(), round, random.Int(1000, 1'000'000));

    UserFolder files(folder->Path());
    const Saved left(files);
    EXPECT_THAT(files.TakeNotices(), testing::IsEmpty());

    std::optional<Saved> last;
    Autoplay(twin.Path(), round, [&](Session& session) {
      Platform& platform = session.game.platform;
      if (!last || last->prefs.All() != platform.prefs.All() || last->saves.All() != platform.saves.All()) {
        const Saved now(platform.files);
        if (last) ExpectWholeEvents(*last, now);
        last = now;
      }
      return *last != left && session.world.RealTime() < kLongestReplay;
    });
    EXPECT_TRUE(*last == left) << "no undisturbed run has this save";
  }
}

using LongPlay = GameTest;

TEST_F(LongPlay, MemoryIsFlatOverManySceneLoads) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer keeps a heap of its own, and reports leaks itself";
#endif
  constexpr std::array kScenes = {SceneId::Hideout, SceneId::Heist, SceneId::Bonus, SceneId::Raft,
                                  SceneId::Dots};
  constexpr size_t kMostGrowthPerLoad = 4096;
  constexpr size_t kSlack = 1 << 20;
  // The driver keeps working memory for each batch of triangles that it is still drawing when the next one
  // is sent, so what it holds after a frame hangs on how fast it drew. The heap is read after each of a
  // few frames, and the least reading counts.
  constexpr int kReadings = 6;
  options.size = {180, 320};
  session.emplace(options);
  prefs().Set(keys::kTutorial, 1);
  const auto heapAfter = [&](int loads) {
    for (int load = 0; load < loads; ++load) {
      Start(kScenes[load % kScenes.size()]);
      Autopilot(*session).Play(1);
      session->Draw().renderer.Finish();
      session->TakeNews();
    }
    size_t least = SIZE_MAX;
    for (int frame = 0; frame < kReadings; ++frame) {
      session->Draw().renderer.Finish();
      const auto heap = mallinfo2();
      least = std::min(least, heap.uordblks + heap.hblkhd);
    }
    return least;
  };

  // Meshes, textures and glyphs are made on first use, and there are three bonus maps to meet.
  const size_t warm = heapAfter(30);
  const int loads = Rounds(15, 210);
  const size_t used = heapAfter(loads);
  RecordProperty("growth_kb", static_cast<int>((used - warm) / 1024));
  EXPECT_LT(used, warm + kSlack + loads * kMostGrowthPerLoad);
}

TEST_F(LongPlay, MoneyStaysRightAndReadableAfterSixtyMaps) {
  constexpr double kTake = 7.5e26;
  prefs().Set(keys::kTutorial, 1);
  prefs().Set(keys::kMapFake, 60);
  prefs().Set(keys::kMap, 1);
  prefs().Set(keys::kHelpers, 4);
  saves().Set(keys::kStartingMoney, kTake);
  saves().Set(keys::kMoney, kTake);
  Start(SceneId::Heist);

  double exported = 0;
  std::set<std::string> sums;
  session->afterFrame = [&] {
    if (const auto* heist = LevelManager::In(world())) exported = heist->cManager->moneyExported;
    if (world().Frame() % 30 != 0) return;
    for (const auto& label : game().engine.widgets.VisibleLabels()) {
      if (label.text.find(" Y</color>") != std::string::npos) sums.insert(label.text);
    }
  };
  FinishAHeist(*session);
  const double balance = saves().Get(keys::kMoney);
  session->Wait(1);

  EXPECT_GT(exported, kTake / 100);
  EXPECT_EQ(balance, kTake + exported);
  EXPECT_THAT(sums, testing::Contains(testing::HasSubstr(CalcUtils::FormatNumber(balance))));
  EXPECT_THAT(sums, testing::Each(testing::Not(testing::ContainsRegex("[0-9]{5}|e\\+|nan|inf|-[0-9]"))));
}

TEST_F(LongPlay, AMonkeyLeavesAGameThatCanStillBePlayed) {
  std::ostringstream report;
  Start(SceneId::Hideout);
  PlayMonkey(*session, 1, 3, report);
  EXPECT_EQ(ActiveScene(), SceneId::Hideout);
}

}  // namespace
}  // namespace lf
