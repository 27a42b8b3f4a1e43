/*
 * Plays the raft scene from the outside: walking onto pads, pressing buttons, raising events, and
 * restarting to see what was kept. Raft holds the helpers for saves, floors and battles, and
 * Piranhas builds on it for the fish that eat the raft. The last tests need no scene and put
 * single components into a bare world. Timing is in game time, so a wait of a given length gives
 * the same result on each run.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "frame/keys.h"
#include "modes/raft/piranha.h"
#include "modes/raft/raft_chunk.h"
#include "modes/raft/raft_manager.h"
#include "modes/raft/raft_props.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace lf {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Open must come first in a test, since the other helpers look things up in the running scene. A
// preference, a save value or a file that the scene is to read on loading is set before Open, or
// before a Restart.
class Raft : public GameTest {
 protected:
  void Open() {
    Start(SceneId::Raft);
    session->Wait(0.5f);
  }
  void Press(const char* button) {
    session->Press(button);
    session->Wait(0.4f);
  }

  UserFolder& files() { return game().platform.files; }
  RaftManager& Manager() { return *world().Find<RaftManager>(); }
  // Takes the cell as written in the object's name, so "3-2" finds "Floor 3-2".
  RaftFloorData& Floor(const char* cell) {
    return world().GetByName(std::string("Floor ") + cell).Get<RaftFloorData>();
  }

  /// Every floor as it stands now, in the words of the save file.
  std::string Layout() {
    RaftFloor layout;
    for (const RaftFloorData* floor : world().FindAll<RaftFloorData>())
      layout.raftDatas.push_back(floor->Record());
    return layout.ToJson();
  }
};

TEST_F(Raft, ComesBackAsItWasLeftWithEveryFloorsWallsAndDoors) {
  Open();
  const std::string fresh = Layout();
  // Opening the scene alone writes no file; the first save comes from stepping off a pad.
  EXPECT_FALSE(files().Read("gamedata.json"));

  // Stepping off a pad saves that one floor, which must not strip the others.
  session->Walk(4, 10);
  EXPECT_TRUE(Floor("3-2").priceAnim->GetBool("Interacted"));
  session->Walk(0, 10);
  EXPECT_FALSE(Floor("3-2").priceAnim->GetBool("Interacted"));
  EXPECT_EQ(files().Read("gamedata.json"), fresh);

  session->Walk(4, 10);
  // The record expected below has rightWall true after this call, and false for the walls that
  // were left alone.
  Floor("2-2").RemoveRightWall(true);
  Press("UnlockFloor");
  Press("ShowFloor");
  EXPECT_TRUE(Floor("3-2").holder->Active());
  EXPECT_EQ(Floor("3-2").floorCollider->layer, 3);
  EXPECT_TRUE(Floor("3-1").priceHolder->Active());
  EXPECT_EQ(Floor("3-1").floorCollider->layer, 6);
  EXPECT_EQ(Floor("3-1").priceText->text, "500Y");
  EXPECT_THAT(
      *files().Read("gamedata.json"),
      StartsWith(R"({"raftDatas":[{"name":"Floor 2-2","price":0,"unlocked":true,"canShow":true,)"
                 R"("topWall":false,"rightWall":true,"bottomWall":false,"leftWall":false,)"
                 R"("topDoor":false,"rightDoor":false,"bottomDoor":false,"leftDoor":false},{"name":)"));

  const std::string left = Layout();
  // Without this, a restart that ignored the file would pass as well, because it would bring back
  // the fresh layout.
  ASSERT_NE(left, fresh);
  Restart(SceneId::Raft);
  EXPECT_EQ(Layout(), left);
}

// Open water is where no floor is, and where a pad has sunk for a battle; a pad that sinks under the
// player's feet sets them down on the raft.
TEST_F(Raft, ThePlayerCannotWalkOnOpenWater) {
  constexpr float kRaftsNearEdge = 8;
  Open();
  const Object& player = world().GetByTag("Player");
  session->Walk(-4, 10);
  // Ninety frames of steering toward lower z are enough to press against the edge, so the check is
  // on being stopped, not on being slow.
  for (int frame = 0; frame < 90; ++frame) session->Steer(-kForward);
  EXPECT_GT(player.Position().z, kRaftsNearEdge);

  session->Walk(0, 5);
  EXPECT_TRUE(Floor("2-1").priceAnim->GetBool("Interacted"));
  Press("Play");
  // The pad the player stood on has sunk by now, so they must already be back beyond the edge
  // before they steer again.
  EXPECT_GT(player.Position().z, kRaftsNearEdge);
  for (int frame = 0; frame < 90; ++frame) session->Steer(-kForward);
  EXPECT_GT(player.Position().z, kRaftsNearEdge);
}

TEST_F(Raft, ADamagedFileIsSetAsideAndFloorsWithoutASoundRecordKeepTheirSceneState) {
  Open();
  const std::string fresh = Layout();
  // Each damaged file is kept under the next number, so the five texts end up as damaged-1 to
  // damaged-5 and none overwrites another.
  int damaged = 0;
  for (const char* text :
       {"", "{\"raftDatas\":[{", "[]", "{\"raftDatas\":7}", "{\"raftDatas\":[3,{\"price\":1e99}]}"}) {
    files().Replace("gamedata.json", text);
    Restart(SceneId::Raft);
    EXPECT_EQ(Layout(), fresh) << text;
    EXPECT_EQ(files().Read("gamedata.json.damaged-" + std::to_string(++damaged)), text);
  }

  // The first record has a value of the wrong type and no name, and the second has a name no floor
  // bears. Floor 2-3 still gets the price 7, so records are matched by their place in the list.
  // Floor 1-2 has no record at all and keeps its door.
  files().Replace("gamedata.json",
                  R"({"raftDatas":[{"unlocked":"yes"},{"name":"Renamed","price":7,"canShow":true}]})");
  // The second run starts from whatever the first one left on disk, and must come to the same
  // state.
  for (int run = 0; run < 2; ++run) {
    Restart(SceneId::Raft);
    EXPECT_TRUE(Floor("2-2").unlocked);
    EXPECT_FALSE(Floor("2-3").unlocked);
    EXPECT_EQ(Floor("2-3").price, 7);
    EXPECT_TRUE(Floor("1-2").doors[3]->Active());
  }
}

TEST_F(Raft, TheGridIsLaidOutWhenABattleStarts) {
  Open();
  // A row of the text is a z, from the top; '#' is built, '+' beside a floor, and 'x' at a corner of one.
  const auto chart = [this] {
    std::string text;
    for (int z = 5; z >= 0; --z, text += '|') {
      for (int x = -1; x <= 4; ++x) {
        // The first check that holds picks the mark, so '+' and 'x' stand only where CheckValid is
        // false.
        text += Manager().CheckValid(x, z)       ? '#'
                : Manager().CheckPosSimple(x, z) ? '+'
                : Manager().CheckPos(x, z)       ? 'x'
                                                 : '.';
      }
    }
    return text;
  };
  // Until a battle starts the grid is empty, and lookups answer no for every cell, including those
  // at x -1.
  EXPECT_EQ(chart(), "......|......|......|......|......|......|");
  EXPECT_EQ(Manager().CheckDoor(2, 3), DoorPosition::none);

  // Halves go to the even cell, and a floor on the border is nobody's neighbour.
  Floor("1-2").object().SetLocalPosition({0.5f, 0, 1.5f});
  Press("Play");
  // The moved floor at 0.5, 1.5 lands in cell 0, 2, the '#' at the left of the z 2 row. The cell
  // below it, 0, 1, stays '.', because that floor lies on the border and does not count as a
  // neighbour.
  EXPECT_EQ(chart(), "......|.x++x.|.+##+.|.#+#+.|..x+x.|......|");
  EXPECT_EQ(Manager().CheckDoor(2, 3), DoorPosition::top);
  Floor("2-3").RemoveTopDoor(false);
  EXPECT_EQ(Manager().CheckDoor(2, 3), DoorPosition::none);
  // Cell 3, 2 is only beside a floor, so it has no door to report.
  EXPECT_EQ(Manager().CheckDoor(3, 2), DoorPosition::none);
}

TEST_F(Raft, TwentyHitsBreachADoorAndAWonRoundMendsItAndFreesThePads) {
  Open();
  session->Walk(0, 13);
  Press("Play");
  EXPECT_FALSE(Floor("3-2").priceCollider->Enabled());
  const Object& leaf = Floor("2-3").doors[0]->Child(0);
  // Nineteen hits, one short of the door's health of 20, so the leaf still stands and the next hit
  // breaks it.
  for (int hit = 1; hit < 20; ++hit) session->Press("HitFloor");
  EXPECT_TRUE(leaf.Active());
  EXPECT_EQ(Floor("2-3").doorParticle->object().LocalPosition().z, 0.5f);
  session->Press("HitFloor");
  EXPECT_FALSE(leaf.Active());
  EXPECT_EQ(world().Find<CameraNoise>()->amplitudeGain, 1);

  Press("WinRound");
  EXPECT_TRUE(leaf.Active());
  EXPECT_EQ(Floor("2-3").health, 20);
  EXPECT_TRUE(session->CanPress("Play"));
  // The pads were switched off by Play; one that reacts again shows that the won round has freed
  // them.
  session->Walk(4, 10);
  EXPECT_TRUE(Floor("3-2").priceAnim->GetBool("Interacted"));
}

TEST_F(Raft, TheHudSavesItsCopyOfTheMoneyOnlyWhenARoundEndsOrThePlayerLooksAway) {
  saves().Set(keys::kMoney, 1240);
  Open();
  GlobalEvents::addMoney.Raise(10);
  EXPECT_EQ(session->LabelText("Money"), "1250");
  // The label already counts the 10, while the saved value stays at 1240 until the focus is lost.
  EXPECT_EQ(saves().Get(keys::kMoney), 1240);
  game().SetFocus(false);
  EXPECT_EQ(saves().Get(keys::kMoney), 1250);

  Press("Play");
  EXPECT_TRUE(session->LabelText("RoundStart"));
  EXPECT_FALSE(session->CanPress("Play"));
  GlobalEvents::addMoney.Raise(5);
  session->Press("LoseRound");
  EXPECT_EQ(saves().Get(keys::kMoney), 1255);
  // An empty builder is enough, since the test only asks which scene is active.
  game().engine.scenes.Register(SceneId::Hideout, [](World&) {});
  // The two waits bracket the change of scene: not yet after 2.4 seconds, done after 2.6.
  session->Wait(2.4f);
  EXPECT_EQ(ActiveScene(), SceneId::Raft);
  session->Wait(0.2f);
  EXPECT_EQ(ActiveScene(), SceneId::Hideout);
}

TEST_F(Raft, TheCornerButtonsMuteForThisVisitAndForgetThePreferences) {
  prefs().Set(keys::kTutorial, 1);
  Open();
  // A reference, so that the later checks read the volume as it is then.
  const float& volume = game().engine.audio.listenerVolume;
  Press("Mute");
  EXPECT_EQ(volume, 0);
  EXPECT_FALSE(session->CanPress("Mute"));
  // Muting sets the volume to 0 but leaves the stored preference at 1.
  EXPECT_EQ(prefs().Get(keys::kAudio), 1);
  Press("UnMute");
  EXPECT_EQ(volume, 1);
  EXPECT_TRUE(session->CanPress("Mute"));

  saves().Set(keys::kMoney, 300);
  Press("ResetPrefs");
  Press("CancelReset");
  EXPECT_THAT(prefs().All(), testing::Not(IsEmpty()));
  Press("ResetPrefs");
  Press("ConfirmReset");
  EXPECT_THAT(prefs().All(), IsEmpty());
  EXPECT_FALSE(session->CanPress("ConfirmReset"));
  // Money is kept in the saves, not in the preferences, so the reset does not touch it.
  EXPECT_EQ(saves().Get(keys::kMoney), 300);
}

// Pieces are found by their exact position on the ground. ChunkAt returns a reference and has no
// empty answer, so it throws when no piece lies there, which fails the test at once.
class Piranhas : public Raft {
 protected:
  RaftChunk& ChunkAt(float x, float z) {
    for (RaftChunk* chunk : world().FindAll<RaftChunk>()) {
      if (chunk->object().Position() == Vec3(x, 0, z)) return *chunk;
    }
    throw std::runtime_error("no raft piece there");
  }
  static auto Biting() { return testing::Field(&Piranha::state, Piranha::PiranhaState::Biting); }
};

TEST_F(Piranhas, EatTheNearestPieceAndMoveOnUntilNoneIsLeft) {
  Open();
  RaftChunk& corner = ChunkAt(-2, 24);
  const RaftChunk& beside = ChunkAt(0, 24);
  EXPECT_THAT(corner.neighbourTaken, testing::ElementsAre(false, true, true, false));
  Press("SpawnPiranhas");
  session->Wait(4);
  ASSERT_THAT(world().FindAll<Piranha>(), testing::AllOf(SizeIs(3), Each(Biting())));

  RaftChunkHealth& health = *corner.raftChunkHealth;
  // Waits on the condition rather than a fixed time, because the health falls bite by bite.
  ASSERT_TRUE(session->WaitUntil([&] { return health.currHealth <= 10; }, 10));
  EXPECT_TRUE(health.healthRenderer->Enabled());
  // The arc opens by 18 degrees for each point lost: nothing at 20 points, 180 degrees at 10.
  EXPECT_FLOAT_EQ(health.healthRenderer->SharedMaterial()->GetFloat(kArc), 360 - 18 * health.currHealth);

  ASSERT_TRUE(session->WaitUntil([&] { return !corner.object().Active(); }, 10));
  // Index 3 is the side toward lower x, where the corner piece lay, so its loss must free that
  // side.
  EXPECT_FALSE(beside.neighbourTaken[3]);
  EXPECT_THAT(world().FindAll<Piranha>(), testing::AllOf(SizeIs(3), Each(testing::Not(Biting()))));

  ASSERT_TRUE(session->WaitUntil([&] { return world().FindAll<Piranha>().empty(); }, 200));
  // The piece marked as not destructible is the one that outlasts the piranhas, which leave once
  // nothing else is left to eat.
  EXPECT_THAT(world().FindAll<RaftChunk>(),
              testing::ElementsAre(testing::Field(&RaftChunk::Destructable, false)));
}

TEST_F(Piranhas, DieOnePointAHitAndGiveTheirBitePointBack) {
  Open();
  RaftChunk& only = ChunkAt(0, 24);
  // With a single piece open to attack, the number of bite points is the limit: seven are asked
  // for and five appear.
  for (RaftChunk* chunk : world().FindAll<RaftChunk>()) chunk->Destructable = chunk == &only;
  PiranhaSpawner::SpawnPiranha(7);
  ASSERT_THAT(world().FindAll<Piranha>(), SizeIs(5));
  EXPECT_FALSE(only.HasAvailablePoints());

  Piranha& piranha = *world().Find<Piranha>();
  // The size of the damage does not matter. One hit takes one point, so 1000 leaves the piranha at
  // 1 of its 2.
  piranha.shootableCollision->OnTakeDamage(1000);
  EXPECT_EQ(piranha.CurrHealth, 1);
  // The third hit finds it dead, and must not put it into the pool a second time.
  for (int hit = 0; hit < 2; ++hit) piranha.shootableCollision->OnTakeDamage(0);
  EXPECT_TRUE(only.HasAvailablePoints());

  // Four piranhas with two points each are left, eight points in all, so nine presses suffice even
  // at one hit a press.
  for (int hit = 0; hit < 9; ++hit) session->Press("HitPiranha");
  EXPECT_THAT(world().FindAll<Piranha>(), IsEmpty());
  ChunkAt(-2, 24).Destructable = true;
  PiranhaSpawner::SpawnPiranha(12);
  // A piranha pooled twice would be handed out twice, and fewer than 12 would be found.
  EXPECT_THAT(world().FindAll<Piranha>(), SizeIs(12));

  // Taken straight from the pool, without the spawner, a piranha must still get through its death.
  PiranhaPool::instance()->Get().OnDie();
}

using RaftProps = EngineTest;

TEST_F(RaftProps, PiecesAreTurnedByWhereTheyLie) {
  // Counted in steps of two units, x and z add up to -3, 3 and 4 here; the two odd places are
  // turned and the even one is not.
  for (const auto& [position, turned] :
       {std::pair{Vec3(0, 0, -6), true}, {{2, 0, 4}, true}, {{6, 0, 2}, false}}) {
    Object& mesh = world.Create("Mesh", position);
    mesh.Add<RaftMeshRotator>();
    Step();
    EXPECT_EQ(mesh.LocalRotation() != kNoRotation, turned) << position.x;
  }
}

TEST_F(RaftProps, AProjectileHomesAndIsPutAwayOnArrivalOrWithoutATarget) {
  auto& shot = world.Create("Shot").Add<Projectile>();
  shot.target = world.Create("Target", {5, 0, 0});
  Object& shadow = world.Create("Shadow");
  shadow.Add<CloneRotation>().target = shot.object();
  const Object& stray = world.Create("Stray").Add<Projectile>().object();

  // The target is 5 units away and is reached between 0.4 and 0.5 seconds, while the shot without
  // a target is put away before that.
  Run(0.4f);
  EXPECT_FALSE(stray.Active());
  EXPECT_TRUE(shot.object().Active());
  // The shot flies along x, and the shadow, which copies its rotation, must face the same way.
  EXPECT_NEAR(shadow.Forward().x, 1, 1e-4);
  Run(0.1f);
  EXPECT_FALSE(shot.object().Active());
}

}  // namespace
}  // namespace lf
