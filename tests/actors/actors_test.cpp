/*
 * Plays short scenes on a started map and checks what the people in them do. StartMap takes the
 * map and the number of helpers; a test then places people or sets fields by hand, lets game time
 * pass with Wait, Step or WaitUntil, and reads health, counts or flags. Where a test reads or
 * replaces the health of a newly made enemy, it runs a Step first. Enemies made by the spawner are
 * picked up at the back of what FindAll returns.
 */
#include <map>
#include <set>
#include <string>

#include "actors/crew/companion_health.h"
#include "actors/enemies/enemy_health.h"
#include "actors/enemies/enemy_movement.h"
#include "actors/enemies/enemy_spawner.h"
#include "actors/loot/painting.h"
#include "actors/loot/statue.h"
#include "actors/player/player_health.h"
#include "actors/weapons/player_shooting.h"
#include "actors/weapons/tracer.h"
#include "content/prefabs/people.h"
#include "frame/global_events.h"
#include "frame/tags.h"
#include "support/heist_test.h"

namespace lf {
namespace {

class ActorsTest : public HeistTest {
 protected:
  // The index is a place in the crew's list as it stands at the call, and at() throws past its
  // end. Tests that go on using a helper after a death therefore keep the reference.
  CompanionMovement& Helper(size_t index) { return crew().companions.at(index)->Get<CompanionMovement>(); }
  Vec3 PlayerPosition() { return heist().player->Position(); }
};

TEST_F(ActorsTest, MeleeIsIgnoredForAWhileAfterAHitButBulletsAreNot) {
  StartMap(1, 1);
  const auto& health = heist().player->Get<PlayerHealth>();
  const auto lost = [&] { return health.maxHealth - health.health; };
  heist().player->Send(kTakeDamageMessage);
  // This melee hit comes 1.4 s after the first and must cost nothing, while the bullet costs its
  // 0.25: 1 + 0.25 = 1.25.
  session->Wait(1.4f);
  heist().player->Send(kTakeDamageMessage);
  heist().playerController->TakeDamageBullet(0.25f);
  EXPECT_NEAR(lost(), 1.25, 1e-3);
  // Now 1.6 s have passed since the first hit, but only 0.2 s since the ignored one. The next blow
  // lands, so an ignored hit does not start the wait again.
  session->Wait(0.2f);
  heist().player->Send(kTakeDamageMessage);
  EXPECT_NEAR(lost(), 2.25, 1e-3);
}

TEST_F(ActorsTest, GuardStrikesOnceInACycleAndOnlyWithinReach) {
  StartMap(1, 0);
  GlobalEvents::onGameEnd.Raise();
  const auto& health = heist().player->Get<PlayerHealth>();
  Object& guard = world().Instantiate(MakeGuard, PlayerPosition() + kForward * 1.5f);
  guard.Get<EnemyMovement>().Activate();
  session->Wait(0.5f);
  // Activating the guard does not hurt at once: the blow falls between 0.5 and 2.1 s after it, and
  // by then only one has fallen.
  EXPECT_EQ(health.health, health.maxHealth);
  session->Wait(1.6f);
  EXPECT_NEAR(health.maxHealth - health.health, 1, 1e-3);

  // Measured from where the guard stands now, since it may have moved. At 2.3 away, another 1.5 s
  // must add no loss.
  heist().player->SetPosition(guard.Position() - kForward * 2.3f);
  session->Wait(1.5f);
  EXPECT_NEAR(health.maxHealth - health.health, 1, 1e-3);
}

TEST_F(ActorsTest, GunnerThatDoesNotPatrolRoamsAroundWhereItStood) {
  StartMap(1, 0);
  // Four units ahead of the steal point, but at the player's height.
  const Vec3 start = Flat(heist().steal->Position() + kForward * 4.0f) + kUp * PlayerPosition().y;
  Object& gunner = world().Instantiate(MakeGunner, start);
  ASSERT_FALSE(gunner.Get<EnemyMovement>().patroling);
  gunner.Get<EnemyMovement>().Activate();
  float farthest = 0;
  // Ten seconds in quarters. The farthest sample is kept because the gunner may be back near its
  // start at the end.
  for (int i = 0; i < 40; ++i) {
    session->Wait(0.25f);
    farthest = std::max(farthest, HorizontalDistance(gunner.Position(), start));
  }
  // The lower bound shows that it moved at all. The upper one is about 4.74: 3 along each axis is
  // 4.24 on the diagonal, and half a unit is to spare.
  EXPECT_GT(farthest, 0.5f);
  // Its walk points lie within one and a half times its bounds of where it stood.
  EXPECT_LT(farthest, 1.5f * 2 * std::sqrt(2.0f) + 0.5f);
}

TEST_F(ActorsTest, OrderGoesToTheNearestLivingHelperWhoEvenFinishesItDead) {
  StartMap(1, 3);
  Object& painting = world().Find<Painting>()->object();
  painting.Get<Painting>().picked = true;
  CompanionMovement& dead = Helper(0);
  CompanionMovement& near = Helper(2);
  // The dead helper lies at half the distance of the living one, so choosing by distance alone
  // would pick it.
  dead.object().SetPosition(painting.Position() - kForward * 1.5f);
  near.object().SetPosition(painting.Position() - kForward * 3.0f);
  dead.object().Get<CompanionHealth>().TakeDamageBullet(10);
  crew().FindClosest(painting);
  EXPECT_FALSE(dead.pickPainting);
  ASSERT_TRUE(session->WaitUntil([&] { return near.carryingPainting; }, 10));

  // Set by hand to send the helper off with the painting. It is shot one step later, and the
  // painting must still be counted as stolen.
  near.exporting = true;
  session->Step();
  near.object().Get<CompanionHealth>().TakeDamageBullet(10);
  EXPECT_TRUE(session->WaitUntil([&] { return heist().imagesStolen == 1; }, 20));
  session->Wait(0.1f);
  // Two of the three helpers are dead, and both must have left the count.
  EXPECT_EQ(crew().HelperCount(), 1);
  EXPECT_EQ(heist().destroyedPaintings, 0);
}

TEST_F(ActorsTest, SpecialHelperFinishesItsOrderBeforeItsTimeRunsOut) {
  // Must come before StartMap, which is asked for no helpers: the one that Helper(0) finds is
  // there because of the boost.
  BoostTimer::Start(world(), keys::kSpecialHelperTime);
  StartMap(1, 0);
  const Ref<CompanionMovement> helper = Helper(0);
  // The same hit counts as deadly for the helpers in the other tests, yet this one still takes the
  // order after it.
  helper->object().Get<CompanionHealth>().TakeDamageBullet(10);
  crew().FindClosest(world().Find<Painting>()->object());
  // Runs the boost out while the helper is on its way. It must still fetch and deliver the
  // painting, and die only then.
  game().platform.clock.Advance(400);
  ASSERT_TRUE(session->WaitUntil([&] { return helper->carryingPainting; }, 15));
  helper->exporting = true;
  EXPECT_TRUE(session->WaitUntil([&] { return helper->dead; }, 20));
  EXPECT_EQ(heist().imagesStolen, 1);
  EXPECT_EQ(prefs().Get(keys::kSpecialHelperTime), "");
}

TEST_F(ActorsTest, FinalBattleGrowsWithTheCrew) {
  // On map 1, three more helpers bring six more enemies, two for each. On map 2, eight more bring
  // 24, three for each.
  const struct { int map, helpers, enemies; } cases[] = {{1, 2, 7}, {2, 2, 12}, {1, 5, 13}, {2, 10, 36}};
  for (const auto& [map, helpers, enemies] : cases) {
    StartMap(map, helpers);
    heist().enemySpawner->SpawnFinalEnemies();
    EXPECT_EQ(heist().finalEnemyCount, enemies);
  }
}

TEST_F(ActorsTest, FinalEnemyWeakensWithEachHelperThatDies) {
  StartMap(1, 5);
  heist().enemySpawner->SpawnFinalEnemies();
  session->Step();
  EnemyHealth& enemy = *world().FindAll<EnemyHealth>().back();
  // 0.575 / 0.48 is about 1.198, the damage per second of the reference gun, so the full health is
  // about 23.96.
  EXPECT_NEAR(enemy.maxHealth, 10 * 2 * 0.575 / 0.48, 0.01);
  enemy.health = enemy.maxHealth / 2;
  Helper(4).object().Get<CompanionHealth>().TakeDamageBullet(10);
  // Half health was about 11.98. One death among five helpers takes it down to about 8.31 without
  // a shot at the enemy.
  EXPECT_NEAR(enemy.health, 6.9333 * 0.575 / 0.48, 0.01);
}

// Enemies withstand the reference gun of `StartMap` for their seconds, and grow over the first three maps.
TEST_F(ActorsTest, PlacedAndWaveEnemiesWithstandTheSameSecondsOfFireOnEveryMap) {
  const float dps = ZoneData::Dps(0.575f, 0.48f);
  // Up to map 3 the factors rise in equal steps, placed by about 0.167 and wave by about 0.133.
  // Map 7 repeats map 3, which shows that the growth has stopped.
  const struct {
    int map;
    float placed, wave;
  } cases[] = {{1, 0.96667f, 0.93333f}, {2, 1.13333f, 1.06667f}, {3, 1.3f, 1.2f}, {7, 1.3f, 1.2f}};
  for (const auto& [map, placedFactor, waveFactor] : cases) {
    StartMap(map, 0);
    // Gathered before the big enemy is spawned, so that the wave factor is not mixed in. An empty
    // list would let the loop below pass without checking anything.
    const std::vector<EnemyHealth*> placed = world().FindAll<EnemyHealth>();
    ASSERT_FALSE(placed.empty()) << map;
    for (const EnemyHealth* enemy : placed)
      EXPECT_NEAR(enemy->maxHealth, placedFactor * dps * enemy->secondsToKill, 0.01f) << map;

    heist().enemySpawner->SpawnBigEnemy();
    session->Step();
    const EnemyHealth& wave = *world().FindAll<EnemyHealth>().back();
    EXPECT_NEAR(wave.maxHealth, waveFactor * dps * wave.secondsToKill, 0.01f) << map;
    EXPECT_EQ(wave.health, wave.maxHealth);
  }
}

TEST_F(ActorsTest, ReviveKillsTheEnemiesWithinFiveAndWakesTheirGroup) {
  StartMap(4, 1);
  EnemyMovement* grouped = nullptr;
  // Takes the first enemy whose parent holds an EnemiesHolder, as only such an enemy has a group
  // to wake.
  for (EnemyMovement* enemy : world().FindAll<EnemyMovement>()) {
    if (!grouped && enemy->object().Parent() && enemy->object().Parent()->Find<EnemiesHolder>())
      grouped = enemy;
  }
  ASSERT_NE(grouped, nullptr);
  const std::vector<EnemyMovement*> group = grouped->object().Parent()->FindAllBelow<EnemyMovement>();
  // With a group of one, the killed enemy would be the whole group and the waking of others would
  // go untested.
  ASSERT_GT(group.size(), 1u);
  // The two guards stand half a unit inside and half a unit outside the reach of five.
  Object& near = world().Instantiate(MakeGuard, PlayerPosition() + kRight * 4.5f);
  Object& far = world().Instantiate(MakeGuard, PlayerPosition() + kRight * 5.5f);
  session->Step();
  KillPlayer();
  // Brings a single member within reach. The rest of its group stays where it is and must be woken
  // through it.
  grouped->object().SetPosition(PlayerPosition() - kRight * 3.0f);
  Press("Revive");
  ASSERT_TRUE(session->WaitUntil([&] { return !heist().escaped; }, 5));

  EXPECT_TRUE(grouped->dead);
  EXPECT_TRUE(near.Get<EnemyMovement>().dead);
  EXPECT_FALSE(far.Get<EnemyMovement>().dead);
  for (const EnemyMovement* member : group) EXPECT_TRUE(member->activated);
}

// Wave enemies come from the front, unless the player has come within 7 of the mid or top group.
TEST_F(ActorsTest, WaveEnemiesComeFromTheGroupThatThePlayerHasComeNear) {
  StartMap(1, 0);
  GlobalEvents::onGameEnd.Raise();
  EnemySpawner& spawner = *heist().enemySpawner;
  // Tells the group by the spawn point on which the enemy stands, to within 0.01. It has to be
  // asked before the world steps, or the enemy may have walked off.
  const auto groupOf = [&](const Object& enemy) {
    for (const auto& [name, group] :
         {std::pair{"front", &spawner.frontSpawners}, std::pair{"mid", &spawner.midSpawners},
          std::pair{"top", &spawner.topSpawners}}) {
      for (const Ref<Object>& point : *group) {
        if (HorizontalDistance(point->Position(), enemy.Position()) < 0.01f) return std::string(name);
      }
    }
    return std::string("elsewhere");
  };
  const auto spawnFrom = [&](float z) {
    heist().player->SetPosition({PlayerPosition().x, PlayerPosition().y, z});
    std::map<std::string, int> groups;
    for (int i = 0; i < 60; ++i) {
      spawner.SpawnRegularEnemy();
      Object& enemy = world().FindAll<EnemyMovement>().back()->object();
      ++groups[groupOf(enemy)];
      enemy.Destroy();
    }
    return groups;
  };
  const float mid = spawner.GetBottomMid().Position().z;
  const float top = spawner.GetBottomTop().Position().z;
  // With more than 7 between the groups, a player 6 short of mid is more than 13 short of top, so
  // only mid is near.
  ASSERT_GT(top - mid, 7);

  EXPECT_EQ(spawnFrom(mid - 8)["front"], 60);
  std::map<std::string, int> nearMid = spawnFrom(mid - 6);
  EXPECT_EQ(nearMid["front"] + nearMid["mid"], 60);
  // Two in three are expected from mid, 40 of 60. The margin of 12 leaves room for chance, while
  // the sum above must be exact.
  EXPECT_NEAR(nearMid["mid"], 40, 12);
  std::map<std::string, int> nearTop = spawnFrom(top - 6);
  EXPECT_EQ(nearTop["mid"] + nearTop["top"], 60);
  // Near the top group the front drops out, and one in three, 20 of 60, is expected from top.
  EXPECT_NEAR(nearTop["top"], 20, 10);
}

// The gun fires at anything to its left, and to its right only within 20 degrees.
TEST_F(ActorsTest, TheGunFiresToTheRightOnlyWithinTwentyDegrees) {
  StartMap(1, 0);
  heist().playerController->SetEnabled(false);
  PlayerShooting& gun = *PlayerShooting::instance;
  // Muzzle and aim are read once for all five guards, which is right only as long as the player
  // does not move or turn.
  const Vec3 muzzle = gun.muzzleFlash->object().Position();
  const Vec3 aim = gun.object().Child(0).Forward();
  for (const auto& [degrees, fires] :
       {std::pair{-90.0f, true}, std::pair{-30.0f, true}, std::pair{15.0f, true}, std::pair{25.0f, false},
        std::pair{90.0f, false}}) {
    // Turns the level aim by the angle, positive to the right, and goes 3 units from the muzzle.
    // The height is then replaced by the player's.
    const Vec3 at = muzzle + FromYaw(degrees) * Flat(aim) * 3.0f;
    Object& guard = world().Instantiate(MakeGuard, {at.x, PlayerPosition().y, at.z});
    session->Step();
    EnemyHealth& health = guard.Get<EnemyHealth>();
    // Set after the step, so that the guard's own starting health does not replace it. A float
    // near a million still resolves 0.0625, so even a single shot of 0.575 shows.
    health.maxHealth = health.health = 1e6f;
    gun.currShootableCollisionTarget = guard;
    session->Wait(1);
    EXPECT_EQ(health.health < health.maxHealth, fires) << degrees;
    // Cleared before the guard goes, so that the gun does not keep a target from the previous
    // case.
    gun.currShootableCollisionTarget = nullptr;
    guard.Destroy();
    session->Step();
  }
}

TEST_F(ActorsTest, AFallenHelpersDissolveWaitsWhileThePlayerLiesDead) {
  StartMap(1, 2);
  // A Ref, because it turns false once the object is destroyed, which is what the test waits for.
  const Ref<Object> fallen = Helper(0).object();
  fallen->Get<CompanionHealth>().TakeDamageBullet(1000);
  session->Wait(2.5f);
  KillPlayer();
  // Five seconds after the helper fell it must still be there, although once the player is back it
  // has to go within two.
  session->Wait(2.5f);
  EXPECT_TRUE(fallen) << "dissolved while the player lay dead";
  Press("Revive");
  ASSERT_TRUE(session->WaitUntil([&] { return !heist().escaped; }, 5));
  EXPECT_TRUE(session->WaitUntil([&] { return !fallen; }, 2));
}

// A helper shot while the player lies dead stays in the crew's lists until the player is back.
TEST_F(ActorsTest, HelperKilledWhileThePlayerLiesDeadGetsNoSlotAndIsNotHunted) {
  StartMap(2, 3);
  session->Step();
  Statue* statue = nullptr;
  for (Statue* candidate : world().FindAll<Statue>()) {
    if (candidate->carryAmount == 2) statue = candidate;
  }
  ASSERT_NE(statue, nullptr);
  CompanionMovement& dead = Helper(0);
  // Puts the helper on the first carrying position, where it would be the nearest choice if the
  // dead were considered.
  dead.object().SetPosition(statue->companionPositions.at(0)->Position());
  // The order matters: the helper has to be shot after the player has died, or it would leave the
  // lists.
  KillPlayer();
  dead.object().Get<CompanionHealth>().TakeDamageBullet(10);
  session->Step();
  ASSERT_EQ(crew().HelperCount(), 3);

  crew().FindClosestForStatue(statue->companionPositions, statue->carryAmount, statue->object());
  EXPECT_FALSE(dead.pickPainting);
  // The statue takes two carriers and two helpers live. Both are taken, and the dead one must not
  // count as free.
  EXPECT_EQ(crew().FreeHelperCount(), 0);
  heist().enemySpawner->SpawnFinalEnemies();
  // The number that map 2 gives for two helpers in FinalBattleGrowsWithTheCrew, though the list
  // still holds three.
  EXPECT_EQ(heist().finalEnemyCount, 12);
}

TEST_F(ActorsTest, BetterWeaponStaysInHandWhenGrantedTwice) {
  BoostTimer::Start(world(), keys::kBetterWeaponTimer);
  StartMap(1, 1);
  const PlayerShooting& gun = *PlayerShooting::instance;
  EXPECT_FLOAT_EQ(gun.fireRate, 0.23f);
  EXPECT_FLOAT_EQ(gun.damage, 24);
  // The running timer has already granted the weapon at the start of the map. This second grant
  // must not put it away.
  GlobalEvents::changeWeapon.Raise();
  EXPECT_TRUE(gun.m249->ActiveSelf());
}

TEST_F(ActorsTest, TheGunsIntervalStopsAtATenthOfASecondExactly) {
  // Each level takes 0.04 off: 0.46 - 8 * 0.04 = 0.14 at level 9, and 0.1 at level 10. Level 30
  // would come to -0.7 without the stop.
  for (const auto& [level, interval] :
       {std::pair{1, 0.46f}, std::pair{9, 0.14f}, std::pair{10, 0.1f}, std::pair{30, 0.1f}}) {
    prefs().Set(keys::kFireRateFake, level);
    StartMap(1, 1);
    // Compared exactly, so an interval that rounding left just beside 0.1 fails.
    EXPECT_EQ(PlayerShooting::instance->fireRate, interval) << level;
  }
}

// Guns on both sides fire at each other, and the gunner will not die: every shot must come out of a pool.
TEST_F(ActorsTest, ShootingCreatesNothingOnceThePoolsAreWarm) {
  StartMap(1, 2);
  Object& gunner = world().Instantiate(MakeGunner, PlayerPosition() + kForward * 4.0f);
  gunner.Get<EnemyMovement>().Activate();
  session->Step();
  EnemyHealth& target = gunner.Get<EnemyHealth>();
  target.maxHealth = target.health = 1e6f;
  const auto crewHealth = [&] {
    float sum = heist().player->Get<PlayerHealth>().health;
    for (const CompanionHealth* helper : world().FindAll<CompanionHealth>()) sum += helper->health;
    return sum;
  };
  // Gives the pools time to fill. What exists after this counts as warm.
  session->Wait(2);

  std::set<const Object*> warm;
  for (const auto& existing : world().Objects()) warm.insert(existing.get());
  const float gunnerBefore = target.health;
  const float crewBefore = crewHealth();
  session->Wait(3);
  // Both sides must have lost health in these three seconds, or the empty list below would prove
  // nothing.
  EXPECT_LT(target.health, gunnerBefore);
  EXPECT_LT(crewHealth(), crewBefore);
  // Names are collected instead of a count, so a failure says what was created.
  std::vector<std::string> created;
  for (const auto& existing : world().Objects()) {
    if (!warm.contains(existing.get())) created.push_back(existing->name);
  }
  EXPECT_THAT(created, testing::IsEmpty());
}

TEST_F(ActorsTest, TracerWhoseTargetIsGoneReturnsToItsPool) {
  StartMap(1, 1);
  // At 900 units the tracer is still under way after a tenth of a second, so only the loss of its
  // target can end the flight.
  Object& target = world().Create("Target", {0, 0, 900});
  Bullet& tracer = BulletPool::instance()->Get();
  tracer.Init({}, target);
  session->Wait(0.1f);
  EXPECT_TRUE(tracer.object().Active());
  target.Destroy();
  session->Wait(0.1f);
  // The object is still there to be asked: it was switched off for the pool and not destroyed.
  EXPECT_FALSE(tracer.object().Active());
}

}  // namespace
}  // namespace lf
