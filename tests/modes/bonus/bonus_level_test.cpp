/*
 * Plays the bonus level from its entrance in the hideout to the return home, once with a careful
 * autopilot and once with a thief who ignores the security, and compares the money earned with the
 * worth of the loot. The fixture stores an open entrance and a known balance, against which the
 * take is measured. Further tests put the player at exact spots or set the clock to check the
 * lasers, one-sided loot, the explanation and the cooldown. The last one needs no session and
 * hands spoiled map files to the reader.
 */
#include <nlohmann/json.hpp>

#include "actors/player/player_controller.h"
#include "content/models/palette.h"
#include "content/models/security.h"
#include "content/prefabs/figure.h"
#include "content/prefabs/furniture.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "frame/boost_timer.h"
#include "frame/global_events.h"
#include "frame/keys.h"
#include "modes/bonus/bonus_data.h"
#include "modes/bonus/bonus_loot.h"
#include "modes/bonus/bonus_manager.h"
#include "modes/bonus/bonus_map_file.h"
#include "modes/bonus/security.h"
#include "platform/culture.h"
#include "platform/data_node.h"
#include "playtest/autopilot.h"
#include "playtest/look.h"
#include "support/game_test.h"

namespace lf {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kLaserMap = 0;
constexpr int kGuardMap = 1;
constexpr int kBonusMaps = 3;
constexpr double kSavings = 1000;

class BonusTest : public GameTest {
 protected:
  BonusTest() {
    for (const IntKey key : {keys::kTutorial, keys::kAttempt, keys::kRated, keys::kFirstTimeBonus})
      prefs().Set(key, 1);
    prefs().Set(keys::kMapFake, 3);
    prefs().Set(keys::kBonusLevel, 2);
    prefs().Set(keys::kHelpers, 2);
    prefs().Set(keys::kAlarmUpgrade, 2);
    saves().Set(keys::kMoney, kSavings);
  }

  BonusManager& bonus() { return *world().Find<BonusManager>(); }
  Object& player() { return world().GetByTag("Player"); }
  // Reads the saves and not the running game, so a reward counts once it has been stored.
  double Take() { return saves().Get(keys::kMoney) - kSavings; }
  std::string Sign() { return world().Find<BonusData>()->timeText->text; }

  // Returns as soon as the scene is active, or false once the time is up, which also lets a test
  // claim that a scene does not come.
  bool Reaches(SceneId scene, float seconds = 2) {
    return session->WaitUntil([&] { return ActiveScene() == scene; }, seconds);
  }

  void WalkToEntrance() {
    const Object& entrance = world().Find<BonusData>()->object();
    // The collider's centre is in the entrance's own space and must be converted before the player
    // can walk to it.
    const Vec3 pad = entrance.ToWorld(entrance.Get<Collider>().center);
    session->Walk(pad.x, pad.z);
    session->Wait(0.5f);
  }

  void EnterFromHideout(int map) {
    // Entering moves on to the next map, so the one before it is stored: -1 for map 0.
    prefs().Set(keys::kBonusMap, map - 1);
    prefs().Set(keys::kBonusTime, "");
    Start(SceneId::Hideout);
    WalkToEntrance();
    session->Press("PlayBonus");
    ASSERT_TRUE(Reaches(SceneId::Bonus));
  }

  void GoHome() {
    ASSERT_TRUE(session->WaitUntil([&] { return session->CanPress("Escape"); }, 3));
    session->Press("Escape");
    EXPECT_TRUE(Reaches(SceneId::Hideout));
  }

  double LootWorth() {
    double sum = 0;
    for (const BonusLoot* loot : world().FindAll<BonusLoot>()) sum += loot->worth;
    return sum;
  }

  /// Runs at each piece of loot in turn without a glance at the security. Returns the worth taken.
  double PlayCarelessly() {
    double taken = 0;
    for (BonusLoot* piece : world().FindAll<BonusLoot>()) {
      const Ref<BonusLoot> loot = piece;
      // The reference is tested on every pass because the piece can vanish while the thief runs to
      // it. Being caught ends the chase as well, and a piece not yet picked then adds nothing.
      while (loot && !loot->picked && !bonus().Ended())
        session->SteerToward(loot->object().Position() - kForward);
      if (loot && loot->picked) taken += loot->worth;
    }
    session->Lift();
    return taken;
  }
};

TEST_F(BonusTest, CarefulPlayClearsEachMapInTurnAndIsPaidInFull) {
  saves().Set(keys::kStartingMoney, 8000);
  EnterFromHideout(0);
  double expected = 0;
  // The map and whether double earnings run. After the last of the three maps the turn comes back
  // to the first.
  const std::pair<int, bool> visits[] = {{0, false}, {1, false}, {2, true}, {0, false}};
  for (size_t visit = 0; visit < std::size(visits); ++visit) {
    const auto [map, doubled] = visits[visit];
    EXPECT_EQ(prefs().Get(keys::kBonusMap), map);
    EXPECT_NEAR(LootWorth(), 10'000, 400);
    // The worth is read before play, while the loot is still there. The sum grows over the visits
    // because the balance is not reset between them.
    expected += (doubled ? 2 : 1) * LootWorth();
    session->TakeNews();
    EXPECT_TRUE(Autopilot(*session).Play(90));
    EXPECT_EQ(ActiveScene(), SceneId::Hideout);
    EXPECT_EQ(Take(), expected) << "map " << map;
    const Session::News news = session->TakeNews();
    EXPECT_THAT(news.sounds, testing::AllOf(Contains("BonusVictory"), Not(Contains("Alarm"))));
    EXPECT_THAT(news.publisher, Contains(HasSubstr("BonusLevelEnd")));
    // The boost is set afresh for each visit, and before the restart, so that the third level
    // starts with it and the fourth does not inherit it.
    prefs().Set(keys::kTwoTimesEarningsTimer, "");
    if (visit + 1 < std::size(visits) && visits[visit + 1].second)
      BoostTimer::Start(world(), keys::kTwoTimesEarningsTimer);
    Restart(SceneId::Bonus);
  }
}

// What a piece of loot pays pops up low on the screen, over the floor that the thief has left behind,
// and never over the lasers ahead of them.
TEST_F(BonusTest, ThePayPopsUpBehindTheThief) {
  EnterFromHideout(kLaserMap);
  Autopilot pilot(*session);
  int popups = 0;
  for (int step = 0; step < 3000 && ActiveScene() == SceneId::Bonus && !bonus().Ended(); ++step) {
    pilot.Step();
    // Looking at the whole screen on every tenth step is enough to meet the popups.
    if (step % 10 != 0) continue;
    const nlohmann::ordered_json look = Look(*session);
    const Camera& camera = *world().Service<Graphics>().MainCamera();
    // Turned into a share from the top, to match the label's rectangle, where a greater number is
    // lower on the screen.
    const float thief =
        1 - camera.WorldToScreen(player().Position()).y / session->game.platform.input.ScreenSize().y;
    for (const auto& label : look["labels"]) {
      if (label["name"] != "Paid") continue;
      ++popups;
      EXPECT_GT(label["rect"][1].get<float>(), thief);
    }
  }
  // Without any popups the comparison above would not have run at all.
  EXPECT_GE(popups, 3);
}

TEST_F(BonusTest, CarelessPlayIsCaughtOnEveryMapAndKeepsItsTakeAlsoDoubled) {
  for (int map = 0; map < kBonusMaps; ++map) {
    const bool doubled = map == kGuardMap;
    // The balance and the boost start afresh on each map, so the take belongs to that map alone.
    saves().Set(keys::kMoney, kSavings);
    prefs().Set(keys::kTwoTimesEarningsTimer, "");
    if (doubled) BoostTimer::Start(world(), keys::kTwoTimesEarningsTimer);
    EnterFromHideout(map);
    const double all = LootWorth();
    const double taken = PlayCarelessly();
    // Time is left on the clock, so it was the security that ended the level.
    EXPECT_GT(bonus().timer, 0);
    EXPECT_LT(taken, all) << "map " << map;
    EXPECT_GT(taken, 0) << "map " << map;
    // It is saved before the interstitial is even asked for.
    EXPECT_EQ(Take(), doubled ? 2 * taken : taken);

    session->Wait(0.6f);
    EXPECT_EQ(session->LabelText("Alarm"), "CAUGHT!");
    EXPECT_FALSE(bonus().pController->canMove);
    // The hand is held up above 1.5, and the guards below have halted and face the thief to within
    // 5 degrees.
    EXPECT_GT(player().FindDescendant("Right Hand")->Position().y, 1.5f);
    for (const GuardMovement* guard : world().FindAll<GuardMovement>()) {
      EXPECT_EQ(guard->agent->Velocity(), Vec3(0));
      EXPECT_LT(
          AngleBetween(guard->modelHolder->Forward(), Flat(player().Position() - guard->object().Position())),
          5);
    }
    for (const BonusLoot* loot : world().FindAll<BonusLoot>()) EXPECT_FALSE(loot->canBePicked);
    GoHome();
    // Going home must not pay the take a second time.
    EXPECT_EQ(Take(), doubled ? 2 * taken : taken);
  }
}

TEST_F(BonusTest, OneSidedLootWaitsForThePlayerToComeRoundAndTheClockEndsTheLevel) {
  EnterFromHideout(kLaserMap);
  const BonusLoot& loot = *world().Find<BonusLoot>();
  ASSERT_FALSE(loot.allSides);
  const Vec3 at = loot.object().Position();
  const double worth = loot.worth;
  // Both places are equally far from the loot and differ only in the side, so distance cannot
  // explain a different result.
  const Vec3 beyond{at.x + 2, 1, at.z + 2};
  const Vec3 before{at.x + 2, 1, at.z - 2};
  player().SetPosition(beyond);
  session->Wait(3);
  EXPECT_FALSE(loot.picked);
  // Unlike a painting, a full timer waits too for the player to come round.
  player().SetPosition(before);
  ASSERT_TRUE(session->WaitUntil([&] { return loot.slider->value >= loot.carryTime; }, 2));
  const float full = loot.slider->value;
  player().SetPosition(beyond);
  // The timer neither completes the theft nor runs down on the wrong side; it holds its value
  // until the player is back in front.
  session->Wait(0.5f);
  EXPECT_FALSE(loot.picked);
  EXPECT_EQ(loot.slider->value, full);
  player().SetPosition(before);

  ASSERT_TRUE(session->WaitUntil([&] { return bonus().Ended(); }, 60));
  EXPECT_EQ(session->LabelText("Timer"), "00:00<color=#F64A5F>s</color>");
  GoHome();
  // The one piece taken is paid in full although the clock, and not an escape, ended the level.
  EXPECT_EQ(Take(), worth);
}

TEST_F(BonusTest, TheExplanationHoldsTheGameOnceAndNeverOpensOverTheEnding) {
  prefs().Set(keys::kFirstTimeBonus, 0);
  // A stored map beyond the last one leads to the first.
  prefs().Set(keys::kBonusMap, 99);
  Start(SceneId::Bonus);
  EXPECT_EQ(prefs().Get(keys::kBonusMap), kLaserMap);
  const Object& beam = world().Find<LaserDetector>()->object();
  // Puts the player into the beam before the explanation opens. Being caught first must keep it
  // shut for good, and the clock has not begun to run by then.
  player().SetPosition(beam.ToWorld({0, 0, 2.5f}));
  session->Wait(4);
  EXPECT_TRUE(bonus().Ended());
  EXPECT_FALSE(session->CanPress("Next"));
  EXPECT_EQ(bonus().timer, bonus().maps[kLaserMap].alarmTime);

  Restart(SceneId::Bonus);
  session->Wait(5);
  // Taken before the explanation, so that the time spent reading it can be compared below.
  const float timer = bonus().timer;
  for (const char* title : {"GRAB IT ALL", "MIND THE LASERS", "STAY UNSEEN"}) {
    session->Wait(1);
    EXPECT_EQ(session->LabelText("ExplanationTitle"), title);
    // The flag is stored after the last page, so an explanation broken off midway is still due.
    EXPECT_EQ(prefs().Get(keys::kFirstTimeBonus), 0);
    session->Press("Next");
  }
  session->Wait(1.5f);
  // More than four seconds have passed since the reading, yet the clock lost about one: it stands
  // still while the explanation is open.
  EXPECT_NEAR(bonus().timer, timer - 1, 0.1f);
  EXPECT_EQ(prefs().Get(keys::kFirstTimeBonus), 1);
}

// Whoever stands in a beam sees it drawn and its floor line red on every frame that catches them, and the
// line warns in yellow before each switch-on.
TEST_F(BonusTest, TheDoorwayLaserWarnsBeforeItCatchesAndShowsItselfWheneverItDoes) {
  constexpr Color kRed = Rgb(0xFF2547);
  constexpr float kWarning = 0.6f;
  constexpr float kPlayerAhead = 2.5f;
  EnterFromHideout(kLaserMap);
  LaserDetector& laser = *world().Find<LaserDetector>();
  const Object& beam = laser.object();
  const MeshRenderer& track = beam.Parent()->FindDescendant("Track")->Get<MeshRenderer>();
  const LineRenderer& line = beam.Get<LineRenderer>();
  // Puts the player 2.5 along the beam: the offset goes down from the beam to the floor and then
  // up by the actor's height.
  player().SetPosition(beam.ToWorld({0, -kLaserHeight, kPlayerAhead}) + kUp * kActorHeight);
  int catches = 0;
  GlobalEvents::touchedPlayer.Listen(laser, [&] { ++catches; });

  // An unbroken run of red frames, and whether the player was caught in it.
  struct Spell {
    double from;
    double to;
    bool caught;
  };
  std::vector<Spell> redSpells;
  // Minus infinity makes a spell without any yellow before it fail the check for a warning.
  double lastYellow = -kInfinity;
  bool wasRed = false;
  const double start = world().Time();
  const float cycle = laser.upTime + laser.downTime;
  // Ends between spells, so that each one seen is whole.
  while (world().Time() - start < laser.startDelay + 3 * cycle - laser.downTime / 2) {
    // Cleared before each step, so a catch is judged by the lights and the beam of its own frame.
    catches = 0;
    session->Step();
    const Color lights = track.SharedMaterial()->GetColor(kBaseColor);
    const bool red = lights == kRed;
    const double now = world().Time();
    if (lights == paint::kYellow) lastYellow = now;
    if (catches > 0) {
      ASSERT_TRUE(red) << "caught at " << now - start << " s with the lights off";
      // The drawn end must reach at least 2.0 along the beam, to within half a unit of the player.
      ASSERT_GT(line.points.at(1).z, kPlayerAhead - 0.5f) << "caught by an undrawn beam";
    }
    if (red && !wasRed) {
      // A beam that is already on in the first 0.6 seconds had no time to warn, so it is let off.
      if (now - start > kWarning) {
        EXPECT_LT(now - lastYellow, kWarning) << "no warning before " << now - start << " s";
      }
      redSpells.push_back({now, now, false});
    }
    if (red) {
      // Moved on with every red frame, so a spell is measured from its first red frame to its
      // last; the tolerance of 0.05 allows for the frames at its edges.
      redSpells.back().to = now;
      redSpells.back().caught |= catches > 0;
    }
    wasRed = red;
  }
  ASSERT_GE(redSpells.size(), 3u);
  for (const Spell& spell : redSpells)
    EXPECT_TRUE(spell.caught) << "not caught in the spell from " << spell.from - start << " s";
  // Stops before the last spell, which has no successor to measure the cycle by.
  for (size_t i = 0; i + 1 < redSpells.size(); ++i) {
    EXPECT_NEAR(redSpells[i].to - redSpells[i].from, laser.upTime, 0.05);
    EXPECT_NEAR(redSpells[i + 1].from - redSpells[i].from, cycle, 0.05);
  }
}

TEST_F(BonusTest, TheCooldownOutlastsARestartAndAWatchedVideoSkipsIt) {
  EnterFromHideout(0);
  const DateTime stamp = *Culture::Current().ParseDateTime(prefs().Get(keys::kBonusTime));
  // The stamp lies a minute before the entry, so a fresh cooldown has about 19 of its 20 minutes
  // left.
  EXPECT_NEAR(game().platform.clock.Now() - stamp, 61, 1);
  Restart(SceneId::Hideout);
  // What remains is 1200 less the seconds since the stamp: 100 gives 1100, or 18:20, and a clock
  // set back by 60 gives 1260, or 21:00. The clock jumps back after READY, so the sign must follow
  // it both ways. The last case leaves the cooldown running for the steps below.
  const std::pair<double, const char*> cases[] = {{1200, "READY"},  {1199, "00:00:01"}, {-60, "00:21:00"},
                                                  {60, "00:19:00"}, {100, "00:18:20"},  {70, "00:18:50"}};
  for (const auto& [elapsed, text] : cases) {
    game().platform.clock.Set(stamp.PlusSeconds(elapsed));
    session->Step();
    EXPECT_THAT(Sign(), HasSubstr(text));
  }

  WalkToEntrance();
  EXPECT_FALSE(session->CanPress("PlayBonus"));
  session->Press("BonusVideo");
  session->Wait(1);
  session->Press("CloseVideo");
  // The video was closed early, so the wait has to run out with the player still in the hideout.
  EXPECT_FALSE(Reaches(SceneId::Bonus));
  session->Press("BonusVideo");
  EXPECT_TRUE(Reaches(SceneId::Bonus, 5));
}

TEST_F(BonusTest, AnUnreadableStampIsReadyAndLeavingThePadDuringTheFadeStillStartsTheLevel) {
  prefs().Set(keys::kBonusTime, "last Tuesday");
  Start(SceneId::Hideout);
  const Vec3 away = player().Position();
  WalkToEntrance();
  session->Press("PlayBonus");
  // The press has already decided; stepping off the pad must not call the level off.
  player().SetPosition(away);
  EXPECT_TRUE(Reaches(SceneId::Bonus));
}

TEST_F(BonusTest, ALockedEntranceIgnoresThePlayer) {
  prefs().Set(keys::kBonusLevel, 0);
  // With three maps done, an attempt would open the door on this visit, so the attempt is cleared
  // too.
  prefs().Set(keys::kAttempt, 0);
  Start(SceneId::Hideout);
  WalkToEntrance();
  EXPECT_EQ(Sign(), "<size=35>???");
  EXPECT_FALSE(session->LabelText("BonusTime"));
}

TEST(BonusMapFileTest, RefusesWhatTheLevelCannotRunOn) {
  // The place is a JSON pointer into a valid map file, the value replaces what stands there, and
  // the message is the part of the error that names the fault.
  const struct {
    const char* place;
    const char* value;
    const char* message;
  } cases[] = {
      {"/building/valuables", "[]", "building.valuables"},
      {"/building/valuables/0/kind", "\"painting\"", "must all be loot"},
      {"/oneSidedLoot/0", "40", "oneSidedLoot[0]"},
      {"/guards/0", "[]", "guards[0]"},
      {"/lasers/0/on", "0", "lasers[0].on"},
  };
  for (const auto& fault : cases) {
    // Read anew for each case, so that one fault does not carry over into the next.
    auto file = nlohmann::json::parse(ReadGameData("bonus/treasury.json"));
    file[nlohmann::json::json_pointer(fault.place)] = nlohmann::json::parse(fault.value);
    EXPECT_THAT([&] { ReadBonusMapFile(DataNode::Parse(file.dump(), "treasury.json"), FurnitureNames()); },
                testing::ThrowsMessage<DataError>(HasSubstr(fault.message)));
  }
}

}  // namespace
}  // namespace lf
