/*
 * Drives a LocalPublisher through the calls that a game makes, and checks its answers and its
 * files. The callbacks write into `heard`, so one list shows which answers came and in what order.
 * Answers about a video or an interstitial wait for a Step of the engine, while WhenInitialised
 * answers at once if the publisher is already up.
 */
#include "support/engine_test.h"

namespace lf {
namespace {

using testing::ElementsAre;

class Caller : public Component {};

class LocalPublisherTest : public EngineTest {
 protected:
  Callback<> Note(std::string what) {
    // Bound to `caller`, so destroying its object silences answers still on their way. `what` is
    // copied because the call outlasts Note.
    return {caller, [this, what] { heard.push_back(what); }};
  }
  Callback<bool> NoteAnswer() {
    return {caller,
            [this](bool completed) { heard.emplace_back(completed ? "completed" : "not completed"); }};
  }

  Caller& caller = world.Create("Caller").Add<Caller>();
  std::vector<std::string> heard;
};

TEST_F(LocalPublisherTest, AnswersArriveInTheNextFrameAndLapseWithTheirComponent) {
  publisher.WhenInitialised(Note("up"));
  publisher.ShowInterstitial("LevelWin", Note("closed"));
  EXPECT_THAT(heard, ElementsAre());
  Step(2);
  publisher.WhenInitialised(Note("already up"));
  EXPECT_THAT(heard, ElementsAre("up", "closed", "already up"));

  heard.clear();
  publisher.ShowRewardedVideo("Revive", NoteAnswer());
  caller.object().Destroy();
  Step();
  screens.CloseVideo(true);
  Step();
  EXPECT_THAT(heard, ElementsAre());
}

TEST_F(LocalPublisherTest, OnlyAVideoWatchedToItsEndCompletes) {
  for (const bool watched : {true, false}) {
    publisher.ShowRewardedVideo("Revive", NoteAnswer());
    screens.CloseVideo(watched);
    Step();
  }
  // With no video to offer, no screen opens, yet the caller still gets its answer.
  publisher.videosAvailable = false;
  publisher.ShowRewardedVideo("Revive", NoteAnswer());
  EXPECT_FALSE(screens.VideoShowing());
  Step();
  EXPECT_THAT(heard, ElementsAre("completed", "not completed", "not completed"));
}

TEST_F(LocalPublisherTest, RecordsAreAppendedToAFileThatStaysSmall) {
  publisher.CustomEvent("ZoneComplete_0", {{"Attempts", 2}});
  publisher.GameInteractable();
  EXPECT_EQ(platform.files.Read("analytics.jsonl"),
            R"({"call":"customEvent","name":"ZoneComplete_0","properties":{"Attempts":2}})"
            "\n"
            R"({"call":"interactable"})"
            "\n");

  // A hundred levels of 10,000 characters come to 1,000,000 bytes, nearly twice the 524,288
  // allowed, so the file can't keep them all.
  for (int i = 0; i < 100; ++i) publisher.GameStarted({.level = std::string(10'000, 'x')});
  EXPECT_LE(platform.files.Read("analytics.jsonl")->size(), 512U * 1024);
}

TEST_F(LocalPublisherTest, ARemoteFlagThatIsMissingOrMalformedIsItsFallback) {
  EXPECT_TRUE(publisher.RemoteFlag("Item", "enabled", true));
  // In turn: broken JSON, a list, no item, an item that is a number, and a flag that is text.
  for (const char* text : {"{", "[]", "{}", R"({"Item": 1})", R"({"Item": {"enabled": "no"}})"}) {
    platform.files.Replace("remote.json", text);
    EXPECT_TRUE(publisher.RemoteFlag("Item", "enabled", true)) << text;
  }
  // The fallback is still true, so false can only come from the file.
  platform.files.Replace("remote.json", R"({"Item": {"enabled": false}})");
  EXPECT_FALSE(publisher.RemoteFlag("Item", "enabled", true));
}

}  // namespace
}  // namespace lf
