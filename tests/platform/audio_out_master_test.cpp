/*
 * Checks the last stage of the sound output by feeding it made-up signals and measuring what comes
 * out. The loudness meter is tested first, on tones whose level can be worked out by hand, because
 * the tests of the stage rely on its readings. Those run a whole signal through Mastered and
 * compare loudness, true peak or single samples.
 */
#include "platform/audio_out_master.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "support/loudness_meter.h"

namespace lf {
namespace {

// A sine of the given peak amplitude, on one channel. The phase, in radians, decides where the
// samples fall on the wave.
std::vector<float> Tone(double hertz, double amplitude, double seconds, double phase = 0) {
  std::vector<float> samples(static_cast<size_t>(seconds * kSampleRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(
        amplitude * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / kSampleRate + phase));
  }
  return samples;
}

TEST(LoudnessMeter, ReadsTonesOfKnownLevelAndLeavesSilenceOut) {
  // A full-scale tone of 1 kHz reads -3.01 on one channel. Silent blocks are left out, and the three
  // that straddle the end of the tone count with what they hold of it.
  const std::vector<float> tone = Tone(997, 0.1, 3);
  std::vector<float> halfSilent = tone;
  halfSilent.resize(2 * tone.size());
  struct Case {
    const char* name;
    std::span<const float> samples;
    int speakers;
    double lufs;
  };
  // An amplitude of 0.1 is -20 dB, and a sine reads 3.01 lower. A second speaker doubles the
  // energy and adds the 3.01 back. In the third case 27 full blocks and three holding 0.75, 0.5
  // and 0.25 of the tone make 28.5 out of 30.
  for (const Case& test : {Case{"-20 dB tone", tone, 1, -23.01}, Case{"on two speakers", tone, 2, -20.0},
                           Case{"then as long silent", halfSilent, 1, -23.01 + 10 * std::log10(28.5 / 30)}}) {
    EXPECT_NEAR(MeasureLoudness(test.samples, test.speakers).integrated, test.lufs, 0.1) << test.name;
  }
  EXPECT_NEAR(MeasureLoudness(tone).truePeak, -20, 0.05);
  // Sampled at 45 degrees, its peaks fall between the samples, 3 dB above them.
  const std::vector<float> between = Tone(kSampleRate / 4.0, 0.5, 1, std::numbers::pi / 4);
  // Each sample is 0.5 times 0.707, or -9.03 dB, while the wave itself reaches 0.5, or -6.02 dB.
  EXPECT_NEAR(20 * std::log10(*std::ranges::max_element(between)), -9.03, 0.01);
  EXPECT_NEAR(MeasureLoudness(between).truePeak, -6.02, 0.1);
}

// Takes a copy and a new stage for each call, so the caller's signal stays as it was and no state
// passes from one run to the next.
std::vector<float> Mastered(std::vector<float> samples, const MasterStage::Settings& settings) {
  MasterStage master(settings, kSampleRate);
  master.Process(samples);
  return samples;
}

TEST(MasterStage, HoldsEveryPeakUnderTheCeilingIncludingThoseBetweenSamples) {
  // The fixed seed gives the same noise on each run.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> noise(-4, 4);
  std::vector<float> bursts = Tone(180, 0.1, 3);
  for (size_t at = 0; at < bursts.size(); at += kSampleRate / 3) {
    for (size_t i = at; i < at + 300; ++i) bursts[i] += noise(random);
  }
  std::vector<float> step(kSampleRate, 0);
  std::fill(step.begin() + kSampleRate / 2, step.end(), 8.0f);
  struct Case {
    const char* name;
    std::vector<float> samples;
  };
  for (const Case& test :
       {Case{"a loud tone with its peaks between samples",
             Tone(kSampleRate / 4.0, 3, 2, std::numbers::pi / 4)},
        Case{"bursts of loud noise over a quiet bass", bursts}, Case{"a sudden step", step}}) {
    SCOPED_TRACE(test.name);
    const std::vector<float> out = Mastered(test.samples, MasterStage::kGame);
    EXPECT_LE(MeasureLoudness(out).truePeak, -1.0);
    // The lower bound keeps a stage that simply turned everything far down from passing.
    EXPECT_GT(MeasureLoudness(out).truePeak, -3.0);
  }
}

TEST(MasterStage, TurnsAQuietMixUpSteadilyAndAfterAFixedDelay) {
  const std::vector<float> quiet = Tone(440, 0.01, 2);
  const std::vector<float> out = Mastered(quiet, MasterStage::kGame);
  MasterStage master(MasterStage::kGame, kSampleRate);
  const auto delay = static_cast<size_t>(master.Delay());
  const float gain = std::pow(10.0f, MasterStage::kGame.gainDb / 20);
  // Starting half a second in skips the beginning and keeps i - delay, which is unsigned, from
  // wrapping below zero.
  for (size_t i = kSampleRate / 2; i < quiet.size(); i += 97) {
    ASSERT_NEAR(out[i], quiet[i - delay] * gain, 1e-4) << i;
  }
}

TEST(MasterStage, LetsAToneComeBackSoonAfterAShortPeak) {
  // A bang a quarter of a second long must not hold a tone under it down for long afterwards.
  std::vector<float> tone = Tone(220, 0.2, 3);
  for (size_t i = kSampleRate; i < kSampleRate + kSampleRate / 4; ++i) tone[i] *= 8;
  const std::vector<float> out = Mastered(tone, MasterStage::kGame);
  const auto level = [&out](double from) {
    return MeasureLoudness(std::span(out).subspan(static_cast<size_t>(from * kSampleRate), kSampleRate / 2))
        .integrated;
  };
  EXPECT_NEAR(level(2.4), level(0.4), 1.0);
  // The bang is 18 dB up and fills half of this window, which would raise it by about 15 dB if
  // left alone.
  EXPECT_LT(level(1.0), level(0.4) + 8);
}

TEST(MasterStage, AValueThatIsNotANumberIsDroppedAndLeavesNothingBehind) {
  // After the fault the stage plays on as one that had never heard what came before it.
  std::vector<float> tone = Tone(220, 0.9, 2);
  const size_t fault = kSampleRate;
  // The last value is finite, but so far out of range that it is dropped like the other two.
  for (const float bad :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f}) {
    SCOPED_TRACE(bad);
    std::vector<float> faulty = tone;
    faulty[fault] = bad;
    const std::vector<float> out = Mastered(faulty, MasterStage::kGame);
    const std::vector<float> fresh =
        Mastered(std::vector<float>(tone.begin() + fault + 1, tone.end()), MasterStage::kGame);
    EXPECT_EQ(out[fault], 0);
    // Compared for exact equality: any gain or sample kept from before the fault would show up
    // here.
    for (size_t i = 0; i < fresh.size(); i += 101) ASSERT_EQ(out[fault + 1 + i], fresh[i]) << i;
  }
}

}  // namespace
}  // namespace lf
