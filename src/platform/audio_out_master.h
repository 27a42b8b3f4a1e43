#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

namespace lf {

/// What the whole mix passes through on its way out. A gain brings it up to the loudness of other
/// games; a slow compressor evens out a busy fight against a quiet walk; and a limiter that looks a
/// few milliseconds ahead holds every peak, including those that fall between samples, under the
/// ceiling.
class MasterStage {
 public:
  struct Settings {
    float gainDb = 0;
    /// The compressor works on the level averaged over a few milliseconds.
    float thresholdDb = 0;
    float ratio = 1;
    float kneeDb = 0;
    float attackSeconds = 0.01f;
    float releaseSeconds = 0.25f;
    float ceilingDb = 0;
    float lookaheadSeconds = 0.005f;
    float limiterReleaseSeconds = 0.08f;
  };

  /// The game's own. A fight ends up about as loud as a walk in the hideout, and neither has to be
  /// limited much.
  static constexpr Settings kGame{.gainDb = 8,
                                  .thresholdDb = -20,
                                  .ratio = 2.5f,
                                  .kneeDb = 8,
                                  .attackSeconds = 0.015f,
                                  .releaseSeconds = 0.3f,
                                  .ceilingDb = -1.5f,
                                  .lookaheadSeconds = 0.005f,
                                  .limiterReleaseSeconds = 0.12f};

  explicit MasterStage(const Settings& settings, int sampleRate);

  /// In place. What comes out lags what went in by `Delay()` samples. A sample that is not a number, or
  /// absurdly loud, comes out silent and clears the stage.
  void Process(std::span<float> samples);
  int Delay() const;

 private:
  void Reset();
  float Compress(float sample);
  float Limit(float sample);
  /// The highest the signal swings around the sample `kHalfTaps` back, between samples included.
  float TruePeakBehind() const;
  float At(size_t back) const { return history[(written - 1 - back) & kHistoryMask]; }

  /// How many samples the compressor's gain is stepped over.
  static constexpr int kControlSamples = 16;
  static constexpr int kPhases = 4;
  static constexpr int kTaps = 32;
  static constexpr int kHalfTaps = kTaps / 2;
  static constexpr size_t kHistoryMask = 1023;

  Settings settings;
  float gain;
  float ceiling;
  float meanSquareCoefficient, attackCoefficient, releaseCoefficient, limiterReleaseCoefficient;
  float meanSquare = 0;
  float reductionDb = 0;
  float compressorGain = 1;
  float gainStep = 0;
  int untilControl = 0;

  std::array<std::array<float, kTaps>, kPhases - 1> interpolators{};
  std::array<float, kHistoryMask + 1> history{};
  size_t written = 0;
  size_t lookahead;
  /// The gains that the last `lookahead` samples need, kept as a queue in which each is higher than
  /// the one before it, so that the front is the lowest.
  std::vector<std::pair<size_t, float>> minima;
  size_t minimaFront = 0;
  float held = 1;
  std::vector<float> heldRing;
  double heldSum = 0;
};

}  // namespace lf
