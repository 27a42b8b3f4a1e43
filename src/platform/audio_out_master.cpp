#include "platform/audio_out_master.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lf {
namespace {

constexpr float kMeanSquareSeconds = 0.02f;
/// Louder than any mix; what is not below it, or is not a number, would stay in the stage for good.
constexpr float kLoudest = 1e15f;

float Amplitude(float decibels) { return std::pow(10.0f, decibels / 20); }

/// Of a one-pole smoother that takes `seconds` to go most of the way, stepped every `samples`.
float Coefficient(float seconds, int sampleRate, int samples = 1) {
  return 1 -
         std::exp(-static_cast<float>(samples) / (std::max(seconds, 1e-6f) * static_cast<float>(sampleRate)));
}

/// How far a level in decibels is turned down: not at all below the knee, by the full ratio above it,
/// and on a curve between.
float Reduction(float levelDb, const MasterStage::Settings& settings) {
  const float over = levelDb - settings.thresholdDb;
  const float slope = 1 / settings.ratio - 1;
  const float halfKnee = settings.kneeDb / 2;
  if (over <= -halfKnee) return 0;
  if (over >= halfKnee) return slope * over;
  return slope * (over + halfKnee) * (over + halfKnee) / (2 * settings.kneeDb);
}

}  // namespace

MasterStage::MasterStage(const Settings& settings, int sampleRate)
    : settings(settings),
      gain(Amplitude(settings.gainDb)),
      ceiling(Amplitude(settings.ceilingDb)),
      meanSquareCoefficient(Coefficient(kMeanSquareSeconds, sampleRate)),
      attackCoefficient(Coefficient(settings.attackSeconds, sampleRate, kControlSamples)),
      releaseCoefficient(Coefficient(settings.releaseSeconds, sampleRate, kControlSamples)),
      limiterReleaseCoefficient(Coefficient(settings.limiterReleaseSeconds, sampleRate)),
      // What is held back has to fit in the history beside what the interpolators look at.
      lookahead(
          std::clamp<size_t>(static_cast<size_t>(settings.lookaheadSeconds * static_cast<float>(sampleRate)),
                             1, kHistoryMask + 1 - kTaps)),
      heldRing(lookahead, 1.0f) {
  // At most `lookahead` gains are live, behind at most four times as many that are let go at once.
  minima.reserve(5 * lookahead + 2);
  Reset();
  // Windowed sinc interpolators that find the signal at each quarter between two samples.
  for (int phase = 1; phase < kPhases; ++phase) {
    auto& taps = interpolators.at(static_cast<size_t>(phase - 1));
    float sum = 0;
    for (int tap = 0; tap < kTaps; ++tap) {
      const double x = static_cast<double>(phase) / kPhases - (tap - (kHalfTaps - 1));
      const double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
      const double window = 0.5 * (1 + std::cos(std::numbers::pi * x / (kHalfTaps + 0.5)));
      taps.at(static_cast<size_t>(tap)) = static_cast<float>(sinc * window);
      sum += taps.at(static_cast<size_t>(tap));
    }
    for (float& tap : taps) tap /= sum;
  }
}

int MasterStage::Delay() const { return static_cast<int>(kHalfTaps + lookahead - 1); }

void MasterStage::Reset() {
  meanSquare = 0;
  reductionDb = 0;
  compressorGain = 1;
  gainStep = 0;
  untilControl = 0;
  history.fill(0);
  written = 0;
  minima.clear();
  minimaFront = 0;
  held = 1;
  std::ranges::fill(heldRing, 1.0f);
  heldSum = static_cast<double>(lookahead);
}

void MasterStage::Process(std::span<float> samples) {
  for (float& sample : samples) {
    if (!(std::abs(sample) < kLoudest)) {
      // A fault upstream: it is dropped, and the stage starts afresh rather than carry it on.
      Reset();
      sample = 0;
      continue;
    }
    sample = Limit(Compress(sample));
  }
}

float MasterStage::Compress(float sample) {
  const float raised = sample * gain;
  meanSquare += meanSquareCoefficient * (raised * raised - meanSquare);
  // The level is turned into decibels, and the reduction back into a gain, only every few samples; the
  // gain goes there in even steps.
  if (untilControl-- == 0) {
    untilControl = kControlSamples - 1;
    const float wanted = Reduction(10 * std::log10(meanSquare + 1e-12f), settings);
    reductionDb += (wanted < reductionDb ? attackCoefficient : releaseCoefficient) * (wanted - reductionDb);
    gainStep = (Amplitude(reductionDb) - compressorGain) / kControlSamples;
  }
  compressorGain += gainStep;
  return raised * compressorGain;
}

float MasterStage::TruePeakBehind() const {
  // Tap `t` weighs the sample `kTaps - 1 - t` back; the centre is `kHalfTaps` back.
  float peak = std::abs(At(kHalfTaps));
  for (const auto& taps : interpolators) {
    float between = 0;
    for (size_t tap = 0; tap < kTaps; ++tap) between += taps.at(tap) * At(kTaps - 1 - tap);
    peak = std::max(peak, std::abs(between));
  }
  return peak;
}

float MasterStage::Limit(float sample) {
  history.at(written & kHistoryMask) = sample;
  ++written;

  // The lowest gain that any of the next `lookahead` samples needs, ...
  const float peak = TruePeakBehind();
  const float needed = peak > ceiling ? ceiling / peak : 1;
  while (minima.size() > minimaFront && minima.back().second >= needed) minima.pop_back();
  minima.emplace_back(written, needed);
  while (minima.at(minimaFront).first + lookahead <= written) ++minimaFront;
  if (minimaFront > 4 * lookahead) {
    minima.erase(minima.begin(), minima.begin() + static_cast<std::ptrdiff_t>(minimaFront));
    minimaFront = 0;
  }
  // ... let go of slowly, and then eased in over the lookahead, so that it has reached that gain by the
  // time the peak comes out.
  held = std::min(minima.at(minimaFront).second, held + limiterReleaseCoefficient * (1 - held));
  float& oldest = heldRing.at(written % lookahead);
  heldSum += held - oldest;
  oldest = held;
  const float eased = static_cast<float>(heldSum / static_cast<double>(lookahead));
  return At(kHalfTaps + lookahead - 1) * std::min(eased, 1.0f);
}

}  // namespace lf
