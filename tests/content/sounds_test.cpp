#include "content/sounds/sounds.h"

#include "content/sounds/effects.h"
#include "content/sounds/music.h"
#include "engine/audio/synth.h"
#include "frame/keys.h"
#include "playtest/autopilot.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "support/sound_levels.h"

namespace lf {
namespace {

TEST(Synth, NotesAreInTuneAndALoopsTailComesRoundToItsStart) {
  EXPECT_NEAR(NoteHertz("C4"), 261.63, 0.01);
  EXPECT_EQ(NoteHertz("A#2"), NoteHertz("Bb2"));
  for (const char* name : {"", "A", "H4", "A##4", "Ab"})
    EXPECT_THROW(NoteHertz(name), std::invalid_argument) << name;

  std::vector<float> samples(kSampleRate);
  Synth(samples, Synth::Ending::Loop).Add(0.9, {.hertz = NoteHertz("A5"), .seconds = 0.4f});
  EXPECT_NEAR(LevelAt(std::span(samples).first(kSampleRate / 4), 880), 1, 0.01);
}

TEST(Sounds, EveryEffectIsHeardAndStartsAndEndsWithoutAClick) {
  for (const auto& effect : EffectCatalogue()) {
    for (const ClipPtr& clip : effect.clips.empty() ? std::vector{effect.clip} : effect.clips) {
      const std::span<const float> samples = clip->Samples();
      SCOPED_TRACE(clip->Name());
      EXPECT_GT(Peak(samples), 0.5f);
      EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.01f);
    }
  }
}

TEST(Sounds, EveryPieceOfMusicPlaysThroughoutAndLoopsWithoutAClick) {
  for (const Music music : {Music::Hideout, Music::Heist, Music::Bonus}) MusicClip(music)->Prepare();
  for (const Music music : {Music::Hideout, Music::Heist, Music::Bonus}) {
    SCOPED_TRACE(MusicClip(music)->Name());
    const std::span<const float> samples = MusicClip(music)->Samples();
    EXPECT_LT(std::abs(samples.front() - samples.back()), 0.02f);
    for (size_t at = 0; at + kSampleRate < samples.size(); at += kSampleRate) {
      EXPECT_GT(Peak(samples.subspan(at, kSampleRate)), 0.2f);
    }
  }
}

TEST(Sounds, TheBusiestFightDoesNotClip) {
  const TemporaryFolder folder;
  Platform platform({folder.Path(), AudioDriver::Loopback});
  Engine engine(platform, 1);
  SoundController& sound = AddSoundController(engine.world, Music::Heist);
  float peak = 0;
  for (int frame = 0; frame < 240; ++frame) {
    engine.Step(kFixedStep);
    for (int shooter = 0; shooter < 11 && frame % 6 == 0; ++shooter) sound.PlaySoundEffect(SoundType::Shoot);
    for (const SoundType type : {SoundType::Hit, SoundType::Loot, SoundType::Alarm}) {
      if (frame % 30 == 0) sound.PlaySoundEffect(type);
    }
    peak = std::max(peak, Peak(platform.audioOut.Listen(kSampleRate / 60)));
  }
  EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.5f), testing::Le(1.0f)));
}

// As a player hears it: the autopilot plays a late map with a full crew, whose orders and shots come
// many at once, and the whole mix is recorded.
class RecordedHeist : public GameTest {};

TEST_F(RecordedHeist, AFullCrewsFightsStayClearOfFullScale) {
  options.platform.audio = AudioDriver::Loopback;
  session.emplace(options);
  for (const auto& [key, value] : {std::pair(keys::kTutorial, 1),
                                   {keys::kMap, 12},
                                   {keys::kMapFake, 12},
                                   {keys::kHelpers, 10},
                                   {keys::kHelpersFake, 10}})
    prefs().Set(key, value);
  float peak = 0;
  session->afterFrame = [&] {
    peak = std::max(peak, Peak(game().platform.audioOut.Listen(kSampleRate / 60)));
  };
  Start(SceneId::Heist);
  int shots = 0;
  Autopilot pilot(*session);
  for (int second = 0; second < 40 && ActiveScene() == SceneId::Heist; ++second) {
    pilot.Play(1);
    shots += static_cast<int>(std::ranges::count(session->TakeNews().sounds, "Shoot"));
  }
  EXPECT_GT(shots, 50);
  // The output's limiter would hold any mix at full scale, so the mix has to stay clear of it.
  EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.3f), testing::Lt(0.95f)));
}

}  // namespace
}  // namespace lf
