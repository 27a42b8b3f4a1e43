/*
 * Follows objects and components through the engine's steps, from creation and start to
 * destruction, with lookups, placement, events and sequences between. Diarist writes what happens
 * to it into the fixture's diary, so that the order of calls becomes a list of lines to compare.
 * Started adds one, steps once so that it has started, and clears the diary, leaving only what the
 * test itself brings about. Sequences are coroutines that a component starts and that lapse when
 * its object is switched off.
 */
#include "engine/scene/event.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"

namespace lf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

struct Diarist : Component {
  explicit Diarist(Diary& diary, int order = 0) : diary(diary), order(order) {}

  void Note(const std::string& what) { diary.push_back(object().name + " " + what); }
  // The lower number starts first: the controller, at -1, starts before the actor though it is
  // created after it.
  int StartOrder() const override { return order; }
  void OnCreate() override {
    Note("create");
    // Runs after the note, so what the hook creates is written below this object's own line.
    if (whenCreated) whenCreated();
  }
  void OnStart() override { Note("start"); }
  void OnFrame() override {
    if (eachFrame) eachFrame();
  }

  Sequence Inner() {
    co_await Seconds(0.1f);
    Note("inner");
  }
  Sequence Outer() {
    Note("begin");
    co_await Inner();
    co_await RealSeconds(0.5f);
    Note("end");
  }
  // Stopping does not cut off the code that is running: "stopped" is still written, and the
  // sequence ends at its next wait, so "resumed" never is.
  Sequence StopSelf() {
    StopAllSequences();
    Note("stopped");
    co_await NextFrame();
    Note("resumed");
  }
  Sequence Throw() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }
  // The exception passes through the wait into this sequence and ends it too, so the note is not
  // reached.
  Sequence AwaitThrow() {
    co_await Throw();
    Note("went on");
  }

  Diary& diary;
  int order;
  std::function<void()> whenCreated;
  std::function<void()> eachFrame;
};

class WorldTest : public EngineTest {
 protected:
  Diarist& Started(const std::string& name) {
    auto& diarist = world.Create(name).Add<Diarist>(diary);
    Step();
    diary.clear();
    return diarist;
  }

  // Destroyed before the base class's members, so a Diarist must not write to it while the world
  // is being taken down.
  Diary diary;
};

TEST_F(WorldTest, SceneAndItsAdditiveLoadAreCreatedBeforeAnythingStarts) {
  engine.scenes.Register(1, [&](World& w) { w.Create("map").Add<Diarist>(diary); });
  engine.scenes.Register(0, [&](World& w) {
    w.Create("actor").Add<Diarist>(diary);
    // The hook is set after Add and still runs, because OnCreate waits while a scene is being
    // built. For the same reason the hidden object, switched off after its component was added,
    // writes nothing at all.
    w.Create("controller").Add<Diarist>(diary, -1).whenCreated = [&] { engine.scenes.LoadAdditive(1); };
    Object& hidden = w.Create("hidden");
    hidden.Add<Diarist>(diary);
    hidden.SetActive(false);
  });
  // Loading a scene must put this back to 1, as the last check shows.
  world.timeScale = 0;
  engine.scenes.Load(0);
  Step();
  EXPECT_THAT(diary, ElementsAre("actor create", "controller create", "map create", "controller start",
                                 "actor start", "map start"));
  EXPECT_EQ(world.timeScale, 1);
}

TEST_F(WorldTest, SpawnedComponentStartsOnlyAfterItsMakerReturns) {
  const Prefab prefab = [&](World& w) -> Object& { return w.Create("spawn").Add<Diarist>(diary).object(); };
  world.Instantiate(prefab, Vec3(0));
  EXPECT_THAT(diary, ElementsAre("spawn create"));
  Step();
  EXPECT_THAT(diary, ElementsAre("spawn create", "spawn start"));
}

TEST_F(WorldTest, DestructionWaitsForTheFrameEndAndEmptiesReferences) {
  Object& parent = world.Create("parent");
  const Ref<Object> child = parent.AddChild("child");
  parent.Destroy();
  // Until the frame ends the reference still holds, though lookups by name already pass the object
  // over.
  EXPECT_TRUE(child);
  EXPECT_EQ(world.FindByName("child"), nullptr);
  Step();
  // New objects may take over the freed places. The old reference must not then lead to a
  // newcomer: it reads as empty, and using it throws.
  world.Create("takes the slot");
  world.Create("takes the other slot");
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Position(), std::logic_error);
}

// Kinds of component for the lookups: a class below another, and one that is also an interface, whose
// part of the object does not begin where the component's does.
struct Walker : Component {};
struct Runner : Walker {};
struct Noisy {
  virtual ~Noisy() = default;
  int volume = 3;
};
struct Drummer : Component, Noisy {};

TEST_F(WorldTest, LookupsTellEveryKindApartAsOftenAsTheyAreAsked) {
  Object& band = world.Create("band");
  auto& runner = band.Add<Runner>();
  auto& drummer = band.Add<Drummer>();
  Object& solo = world.Create("solo");
  auto& walker = solo.Add<Walker>();
  Step();
  // The second round puts the same questions again, so an answer remembered from the first must be
  // right as well.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(band.Find<Runner>(), &runner);
    EXPECT_EQ(band.Find<Walker>(), &runner);
    EXPECT_EQ(band.Find<Drummer>(), &drummer);
    EXPECT_EQ(band.Find<Noisy>(), static_cast<Noisy*>(&drummer));
    // Reading 3 shows that the pointer was moved to the Noisy part; the component's bare address
    // would read other memory.
    EXPECT_EQ(band.Find<Noisy>()->volume, 3);
    EXPECT_EQ(solo.Find<Runner>(), nullptr);
    EXPECT_EQ(solo.Find<Noisy>(), nullptr);
    EXPECT_THAT(world.FindAll<Walker>(), ElementsAre(&runner, &walker));
    EXPECT_THAT(world.FindAll<Noisy>(), ElementsAre(static_cast<Noisy*>(&drummer)));
  }
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPlacement) {
  Object& parent = world.Create("parent", {1, 2, 3});
  parent.SetRotation(FromYaw(90));
  parent.SetLocalScale(Vec3(2));
  Object& child = parent.AddChild("child", kForward);
  // The local {0, 0, 1} is doubled to {0, 0, 2}, turned by 90 degrees to {2, 0, 0} and moved by
  // {1, 2, 3}, which gives {3, 2, 3}.
  EXPECT_LT(Distance(child.Position(), {3, 2, 3}), 1e-5);
  child.SetParent(nullptr);
  EXPECT_LT(Distance(child.Position(), {3, 2, 3}), 1e-5);
  EXPECT_LT(Distance(child.Forward(), kRight), 1e-5);
  EXPECT_LT(Distance(ToEuler(FromEuler({10, 200, 350})), {10, 200, 350}), 1e-3);
}

TEST_F(WorldTest, APartFollowsEveryMoveAboveIt) {
  Object& root = world.Create("root");
  Object& middle = root.AddChild("middle", kRight);
  Object& part = middle.AddChild("part", kForward);
  EXPECT_LT(Distance(part.Position(), {1, 0, 1}), 1e-5);
  const uint32_t seen = part.PlacementVersion();

  root.SetPosition({0, 5, 0});
  EXPECT_NE(part.PlacementVersion(), seen);
  EXPECT_LT(Distance(part.Position(), {1, 5, 1}), 1e-5);
  middle.SetLocalRotation(FromYaw(90));
  root.SetLocalScale(Vec3(2));
  // The turn takes the part's {0, 0, 1} to {1, 0, 0}; with the middle's own {1, 0, 0} that is {2,
  // 0, 0}, doubled by the root to {4, 0, 0} and raised by 5.
  EXPECT_LT(Distance(part.Position(), {4, 5, 0}), 1e-5);

  part.SetParent(&world.Create("other", {10, 0, 0}), Keep::LocalPlacement);
  EXPECT_LT(Distance(part.Position(), {10, 0, 1}), 1e-5);
}

TEST_F(WorldTest, EventKeepsOrderAndSkipsListenersOfUnloadedScenes) {
  Event<int> event;
  Diarist& old = Started("old");
  event.Listen(old, [&](int) { diary.emplace_back("old"); });
  engine.scenes.Register(0, [](World&) {});
  engine.scenes.Load(0);
  Step();

  Diarist& listener = Started("new");
  event.Listen(listener, [&](int depth) {
    diary.push_back("first " + std::to_string(depth));
    if (depth > 0) return;
    event.Listen(listener, [&](int late) { diary.push_back("late " + std::to_string(late)); });
    // The listener just added hears this inner raise but not the outer one that is still going
    // round, so "late 1" is written and "late 0" is not.
    event.Raise(1);
  });
  event.Raise(0);
  EXPECT_THAT(diary, ElementsAre("first 0", "first 1", "late 1"));
}

TEST_F(WorldTest, SequenceRunsAtOnceAndWaitsInGameOrRealTime) {
  Diarist& a = Started("a");
  a.StartSequence(a.Outer());
  Step(5);
  EXPECT_THAT(diary, ElementsAre("a begin"));
  Step();
  EXPECT_THAT(diary, ElementsAre("a begin", "a inner"));
  // Game time now stands still, so only the wait in real time can come to its end.
  world.timeScale = 0;
  Run(0.5f);
  EXPECT_EQ(diary.back(), "a end");
}

TEST_F(WorldTest, SequenceLapsesWithItsObjectOrWhenItStopsItself) {
  Diarist& a = Started("a");
  a.StartSequence(a.Inner());
  // Switching off ends the sequence at once, even when the object is on again before the next
  // step.
  a.object().SetActive(false);
  a.object().SetActive(true);
  Run(1);
  EXPECT_THAT(diary, IsEmpty());

  a.StartSequence(a.StopSelf());
  Run(1);
  EXPECT_THAT(diary, ElementsAre("a stopped"));
}

TEST_F(WorldTest, ExceptionIsLoggedAndTheFrameGoesOn) {
  ExpectedErrors errors;
  Diarist& a = Started("a");
  Diarist& b = Started("b");
  // This object comes first, so its fault must not keep the next one from its frame.
  a.eachFrame = [] { throw std::runtime_error("broken step"); };
  b.eachFrame = [&] { b.Note("frame"); };
  b.StartSequence(b.AwaitThrow());
  Step();
  EXPECT_THAT(diary, ElementsAre("b frame"));
  EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("\"a\": broken step"), HasSubstr("\"b\": broken")));
}

TEST_F(WorldTest, StallCountsForATenthOfASecond) {
  // A single step of 5 seconds moves the world's time on by no more than 0.1.
  engine.Step(5);
  EXPECT_FLOAT_EQ(world.Time(), 0.1f);
}

}  // namespace
}  // namespace lf
