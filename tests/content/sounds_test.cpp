/*
 * Tests the game's sounds from single notes up to whole scenes. The first tests read samples
 * straight from a synth or a clip. The later ones run an engine or a full game on the loopback
 * driver, take a sixtieth of a second of the mix after each frame, and measure the joined pieces
 * as one recording. RecordedPlay holds that recording for its tests: its constructor hooks into
 * the session, and Record then plays a scene while the mix grows.
 */
#include "content/sounds/sounds.h"

#include "content/sounds/effects.h"
#include "content/sounds/music.h"
#include "engine/audio/synth.h"
#include "frame/keys.h"
#include "playtest/autopilot.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "support/loudness_meter.h"
#include "support/sound_levels.h"

namespace lf {
namespace {

TEST(Synth, NotesAreInTuneAndALoopsTailComesRoundToItsStart) {
  EXPECT_NEAR(NoteHertz("C4"), 261.63, 0.01);
  EXPECT_EQ(NoteHertz("A#2"), NoteHertz("Bb2"));
  for (const char* name : {"", "A", "H4", "A##4", "Ab"})
    EXPECT_THROW(NoteHertz(name), std::invalid_argument) << name;

  // The buffer is one second long and the note sounds from 0.9 to 1.3 s, so its last 0.3 s must
  // wrap round to the start. That fills the first quarter second, measured below, with a steady
  // 880 Hz.
  std::vector<float> samples(kSampleRate);
  Synth(samples, Synth::Ending::Loop).Add(0.9, {.hertz = NoteHertz("A5"), .seconds = 0.4f});
  EXPECT_NEAR(LevelAt(std::span(samples).first(kSampleRate / 4), 880), 1, 0.01);
}

TEST(Sounds, EveryEffectIsHeardAndStartsAndEndsWithoutAClick) {
  for (const auto& effect : EffectCatalogue()) {
    // An effect without variants is wrapped in a list of one, so that both kinds go through the
    // same checks.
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
    // In a loop the first sample follows the last, so it is the jump between them that would
    // click; neither has to be near zero, as an effect's ends must.
    EXPECT_LT(std::abs(samples.front() - samples.back()), 0.02f);
    for (size_t at = 0; at + kSampleRate < samples.size(); at += kSampleRate) {
      EXPECT_GT(Peak(samples.subspan(at, kSampleRate)), 0.2f);
    }
  }
}

TEST(Sounds, TheBusiestFightStaysUnderTheCeiling) {
  const TemporaryFolder folder;
  Platform platform({folder.Path(), AudioDriver::Loopback});
  Engine engine(platform, 1);
  SoundController& sound = AddSoundController(engine.world, Music::Heist);
  std::vector<float> mix;
  for (int frame = 0; frame < 240; ++frame) {
    engine.Step(kFixedStep);
    // Eleven shots every sixth frame make 110 a second, with four other sounds on top every half
    // second.
    for (int shooter = 0; shooter < 11 && frame % 6 == 0; ++shooter) sound.PlaySoundEffect(SoundType::Shoot);
    for (const SoundType type : {SoundType::Hit, SoundType::Loot, SoundType::Alarm, SoundType::GiveOrder}) {
      if (frame % 30 == 0) sound.PlaySoundEffect(type);
    }
    const std::vector<float> heard = platform.audioOut.Listen(kSampleRate / 60);
    mix.insert(mix.end(), heard.begin(), heard.end());
  }
  // The lower bound keeps a silent or feeble mix from passing as one that stays under the ceiling.
  EXPECT_THAT(MeasureLoudness(mix).truePeak, testing::AllOf(testing::Gt(-4.0), testing::Le(-1.0)));
}

// As a player hears it: the autopilot plays, and the whole mix is recorded. The sound card plays it
// the same on both speakers.
class RecordedPlay : public GameTest {
 protected:
  // In LUFS the same signal on two speakers counts about 3 dB louder than on one, so the meter has
  // to be told.
  static constexpr int kSpeakers = 2;

  RecordedPlay() {
    // The driver has to be chosen before the session is built from these options.
    options.platform.audio = AudioDriver::Loopback;
    session.emplace(options);
    prefs().Set(keys::kTutorial, 1);
    session->afterFrame = [this] {
      const std::vector<float> heard = game().platform.audioOut.Listen(kSampleRate / 60);
      mix.insert(mix.end(), heard.begin(), heard.end());
    };
  }

  Loudness Record(SceneId scene, int seconds) {
    Start(scene);
    Autopilot pilot(*session);
    // Playing a second at a time ends the recording soon after the scene changes, so that little
    // of another scene gets into the measurement.
    for (int second = 0; second < seconds && ActiveScene() == scene; ++second) {
      pilot.Play(1);
      shots += static_cast<int>(std::ranges::count(session->TakeNews().sounds, "Shoot"));
    }
    // A scene that broke off early would otherwise be judged on too short a recording.
    EXPECT_GT(mix.size(), 20 * kSampleRate);
    return MeasureLoudness(mix, kSpeakers);
  }

  std::vector<float> mix;
  int shots = 0;
};

// Phone games are mastered near -18 LUFS, and so is every scene here.
const auto kLoudnessWindow = testing::AllOf(testing::Ge(-20.0), testing::Le(-16.0));

TEST_F(RecordedPlay, AFullCrewsFightIsAsLoudAsAPhoneGameAndNeverClips) {
  for (const auto& [key, value] :
       {std::pair(keys::kMap, 16), {keys::kMapFake, 16}, {keys::kHelpers, 10}, {keys::kHelpersFake, 10}})
    prefs().Set(key, value);
  const Loudness heard = Record(SceneId::Heist, 40);
  // Shows that there really was a fight; a quiet walk through the scene would say nothing about
  // its loudness.
  EXPECT_GT(shots, 50);
  EXPECT_THAT(heard.integrated, kLoudnessWindow);
  EXPECT_LE(heard.truePeak, -1.0);
}

TEST_F(RecordedPlay, TheHideoutIsAsLoudAsAHeist) {
  const Loudness heard = Record(SceneId::Hideout, 30);
  EXPECT_THAT(heard.integrated, kLoudnessWindow);
  EXPECT_LE(heard.truePeak, -1.0);
}

}  // namespace
}  // namespace lf
