/*
 * Tests audio sources in two ways. AudioTiming asks only whether a source counts as playing, with
 * no sound made. AudioMix runs an engine on the loopback driver, plays a clip of two steady tones
 * and measures how strong each tone is in what Hear brings back, which shows what filters, volume,
 * pitch and the master stage did to it.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"
#include "support/sound_levels.h"

namespace lf {
namespace {

using AudioTiming = EngineTest;

TEST_F(AudioTiming, ASourcePlaysForItsLengthOverItsPitchInRealTimeWithoutMakingSamples) {
  auto& source = world.Create("Source").Add<AudioSource>();
  // The clip's synthesis fails the test if it is ever run, so the playing time has to come from
  // the stated length alone.
  source.clip = std::make_shared<AudioClip>("Unheard", 1, [](auto) { ADD_FAILURE() << "synthesised"; });
  source.pitch = 2;
  world.timeScale = 0;
  source.Play();
  // At pitch 2 the one-second clip lasts 0.5 s: still playing at 0.45, over at 0.55.
  Run(0.45f);
  EXPECT_TRUE(source.IsPlaying());
  Run(0.1f);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  Run(2);
  EXPECT_TRUE(source.IsPlaying());
  source.object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

// The mix as the voices make it, before the game's master stage turns it up.
class AudioMix : public testing::Test {
 protected:
  AudioMix() { platform.audioOut.SetMaster({}); }

  static constexpr double kLow = 100, kHigh = 4000, kLevel = 0.3;

  AudioSource& PlayTwoTones(bool loop = true) {
    auto& source = engine.world.Create("Source").Add<AudioSource>();
    source.clip = twoTones;
    source.loop = loop;
    source.Play();
    return source;
  }

  /// Half a second of the mix, after as long again for what was already queued.
  std::vector<float> Hear() {
    std::vector<float> mix;
    for (int frame = 0; frame < 60; ++frame) {
      engine.Step(kFixedStep);
      const std::vector<float> heard = platform.audioOut.Listen(kSampleRate / 60);
      if (frame >= 30) mix.insert(mix.end(), heard.begin(), heard.end());
    }
    return mix;
  }

  // A quarter second holds 25 whole turns of the low tone and 1000 of the high one, so the clip
  // loops without a seam. At 0.3 each, the two together stay below full scale.
  ClipPtr twoTones = std::make_shared<AudioClip>("Two tones", 0.25f, [](std::span<float> samples) {
    for (size_t i = 0; i < samples.size(); ++i) {
      const double turn = 2 * std::numbers::pi * static_cast<double>(i) / kSampleRate;
      samples[i] = static_cast<float>(kLevel * (std::sin(turn * kLow) + std::sin(turn * kHigh)));
    }
  });
  // These three are built in this order and destroyed in reverse, so the folder outlives the
  // platform, and the platform the engine that uses it.
  TemporaryFolder folder;
  Platform platform{{folder.Path(), AudioDriver::Loopback}};
  Engine engine{platform, 1};
};

TEST_F(AudioMix, FiltersAreHeardWhileTheyAreEnabled) {
  Object& source = PlayTwoTones().object();
  auto& lowPass = source.Add<LowPassFilter>();
  lowPass.cutoff = 300;
  std::vector<float> mix = Hear();
  EXPECT_NEAR(LevelAt(mix, kLow), kLevel, 0.03);
  EXPECT_LT(LevelAt(mix, kHigh), 0.01);

  lowPass.SetEnabled(false);
  // The low-pass filter is still on the object, only disabled; if it went on working, the high
  // tone would be lost as well.
  source.Add<HighPassFilter>().cutoff = 2000;
  mix = Hear();
  EXPECT_LT(LevelAt(mix, kLow), 0.01);
  EXPECT_NEAR(LevelAt(mix, kHigh), kLevel, 0.03);
}

TEST_F(AudioMix, VolumePitchAndTheListenerAreHeard) {
  AudioSource& source = PlayTwoTones();
  source.volume = 0.5f;
  source.pitch = 1.5f;
  // Pitch 1.5 moves the 100 Hz tone to 150 Hz, and half volume takes it from 0.3 to 0.15.
  EXPECT_NEAR(LevelAt(Hear(), kLow * 1.5), kLevel / 2, 0.02);
  engine.audio.listenerVolume = 0;
  EXPECT_LT(Peak(Hear()), 1e-4);
}

TEST_F(AudioMix, AClipThatIsOverOrWhoseSourceIsGoneFallsSilent) {
  // This quarter-second clip ends within the half second that Hear drops; the next one loops, and
  // only the loss of its source can silence it.
  PlayTwoTones(false);
  PlayTwoTones().object().Destroy();
  EXPECT_LT(Peak(Hear()), 1e-4);
}

TEST_F(AudioMix, ThirtyLoudSourcesDoNotClip) {
  platform.audioOut.SetMaster(MasterStage::kGame);
  // Started together, the sources add up to a peak of as much as 30 * 0.6 = 18, which the master
  // stage has to bring down to 1 without muting it.
  for (int i = 0; i < 30; ++i) PlayTwoTones();
  EXPECT_THAT(Peak(Hear()), testing::AllOf(testing::Gt(0.5f), testing::Le(1.0f)));
}

}  // namespace
}  // namespace lf
