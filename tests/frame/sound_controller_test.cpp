/*
 * Checks the sound controller's effect pool, rising pitch, music list and music filter, and the
 * settings panel that switches audio and vibration. The fixture hooks the audio engine's onPlay,
 * so names and pitches grow by one entry for each sound that really starts. Tests set the
 * controller's fields before the first Step, then play effects or let time run and compare the two
 * lists.
 */
#include "frame/sound_controller.h"

#include "frame/keys.h"
#include "frame/settings.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"

namespace lf {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// Makes a clip from just a name and a length, which is all that the tests look at.
ClipPtr Silence(std::string name, float seconds) {
  return std::make_shared<AudioClip>(std::move(name), seconds);
}

class SoundTest : public EngineTest {
 protected:
  SoundTest() {
    // Two effects share the type Hit, so the tests can see that the first one is picked. Only that
    // one has a pitch step and a reset time.
    sound.soundEffects = {{.clip = Silence("first", 1),
                           .soundType = SoundType::Hit,
                           .pitchDelta = 0.1f,
                           .pitchResetAfterSecond = 0.5f},
                          {.clip = Silence("second", 1), .soundType = SoundType::Hit}};
    engine.audio.onPlay = [this](const AudioSource& source) {
      names.push_back(source.clip->Name());
      pitches.push_back(source.pitch);
    };
  }

  SoundController& sound = world.Create("Sound").Add<SoundController>();
  std::vector<std::string> names;
  std::vector<float> pitches;
};

TEST_F(SoundTest, EffectsTakeTheFirstFreeSourceAndNeverStopAnother) {
  Step();
  // The extra child is the music source, which comes before the effect sources.
  ASSERT_EQ(sound.object().ChildCount(), SoundController::PoolSize + 1);
  EXPECT_EQ(sound.object().Child(0).name, "Music Source");
  EXPECT_EQ(sound.object().Child(1).name, "Effect Source");
  for (int i = 0; i < SoundController::PoolSize; ++i) ASSERT_EQ(sound.PlaySoundEffect(SoundType::Hit), i);
  EXPECT_EQ(sound.PlaySoundEffect(SoundType::Hit), -1);
  sound.StopPlaying(7);
  // Source 7 is free by now, so the -1 comes from Buy having no effect in the list and not from a
  // full pool.
  EXPECT_EQ(sound.PlaySoundEffect(SoundType::Buy), -1);
  EXPECT_EQ(sound.PlaySoundEffect(SoundType::Hit), 7);
  EXPECT_THAT(names, testing::Each("first"));

  names.clear();
  prefs.Set(keys::kUsingSound, 0);
  // Two seconds let the one-second clips end and free their sources. With sound switched off a
  // call still returns index 0, but nothing starts to play.
  Run(2);
  EXPECT_EQ(sound.PlaySoundEffect(SoundType::Hit), 0);
  EXPECT_TRUE(names.empty());
}

TEST_F(SoundTest, ProgressivePitchRisesAndStartsOverAfterAPause) {
  Step();
  // Each pause follows its play. Gaps of 0.4 s are under the reset time of 0.5 s, so the pitch
  // goes 1, 1.1, 1.2; the gap of 0.6 s takes the fourth play back to 1. The last call names its
  // own pitch of 1.7.
  for (const float pause : {0.4f, 0.4f, 0.6f, 0.0f}) {
    sound.PlaySoundEffect(SoundType::Hit, false, true);
    Run(pause);
  }
  sound.PlaySoundEffect(SoundType::Hit, true, false, false, 1.7f);
  EXPECT_THAT(pitches, ElementsAre(1, FloatEq(1.1f), FloatEq(1.2f), 1, 1.7f));
}

TEST_F(SoundTest, MusicGoesRoundItsListAndItsFilterSweeps) {
  sound.musicClips = {Silence("a", 1), Silence("b", 1)};
  sound.autoNext = true;
  sound.musicFilter = SoundController::MusicFilter::LowPass;
  // Clips of one second start at 0, 1 and 2 s, so within 2.5 s the list has begun again.
  Run(2.5f);
  EXPECT_THAT(names, ElementsAre("a", "b", "a"));

  const LowPassFilter& filter = *world.Find<LowPassFilter>();
  EXPECT_FALSE(filter.Enabled());
  sound.SwitchMusicFilter(true);
  // The sweep takes time, so the cutoff is read only after three seconds; on the way back the
  // filter is disabled once the sweep is over.
  Run(3);
  EXPECT_TRUE(filter.Enabled());
  EXPECT_NEAR(filter.cutoff, 300, 1);
  sound.SwitchMusicFilter(false);
  Run(3);
  EXPECT_FALSE(filter.Enabled());
}

TEST_F(SoundTest, UnknownFilterIsRefusedAndEffectsStillPlay) {
  ExpectedErrors errors;
  // No enumerator has this value. It must cost one error and the filter, not the effect sources.
  sound.musicFilter = static_cast<SoundController::MusicFilter>(9);
  Step();
  EXPECT_EQ(errors.lines.size(), 1u);
  EXPECT_EQ(sound.PlaySoundEffect(SoundType::Hit), 0);
}

TEST_F(SoundTest, PanelShowsVibrationOffUntilItIsSwitchedOn) {
  std::vector<int> pulses;
  platform.haptics.onPulse = [&](int milliseconds) { pulses.push_back(milliseconds); };
  Object& object = world.Create("Settings");
  object.Add<SettingsSetter>();
  auto& panel = object.Add<SettingsController>();
  panel.settingsAnim = object.Add<Animator>();
  panel.sound = object.Add<Image>();
  panel.vibration = object.Add<Image>();
  panel.vibrationOff = Sprite::Circle();
  Step();
  // Nothing is stored for vibration yet, so it is off and this call sends no pulse; the only one
  // recorded below is the 15 ms from VibrateTiny.
  VibrationsController::VibrateMedium(world);
  EXPECT_EQ(panel.vibration->sprite, panel.vibrationOff);

  panel.ClickVibrate();
  panel.ClickAudio();
  VibrationsController::VibrateTiny(world);
  EXPECT_THAT(pulses, ElementsAre(15));
  EXPECT_EQ(prefs.Get(keys::kVibrate), 1);
  EXPECT_EQ(prefs.Get(keys::kAudio), 0);
  EXPECT_EQ(engine.audio.listenerVolume, 0);
}

}  // namespace
}  // namespace lf
