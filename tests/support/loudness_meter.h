#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>
#include <vector>

#include "platform/audio_out.h"

namespace lf {

/// How loud a recording is to the ear, as broadcasters and app stores measure it.
struct Loudness {
  double integrated;  ///< In LUFS, over the gated 400 ms blocks.
  double truePeak;    ///< In dB of full scale, between samples included.
};

namespace loudness_detail {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;

  double operator()(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

/// The ear's weighting: a shelf that lifts what is above 1.5 kHz by 4 dB, and a cut of the lowest bass.
inline std::vector<double> Weighted(std::span<const float> samples, double rate) {
  const double shelfK = std::tan(std::numbers::pi * 1681.974450955533 / rate);
  const double shelfQ = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double shelfA0 = 1 + shelfK / shelfQ + shelfK * shelfK;
  Biquad shelf{.b0 = (vh + vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
               .b1 = 2 * (shelfK * shelfK - vh) / shelfA0,
               .b2 = (vh - vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
               .a1 = 2 * (shelfK * shelfK - 1) / shelfA0,
               .a2 = (1 - shelfK / shelfQ + shelfK * shelfK) / shelfA0};
  const double cutK = std::tan(std::numbers::pi * 38.13547087602444 / rate);
  const double cutQ = 0.5003270373238773;
  const double cutA0 = 1 + cutK / cutQ + cutK * cutK;
  Biquad cut{.b0 = 1,
             .b1 = -2,
             .b2 = 1,
             .a1 = 2 * (cutK * cutK - 1) / cutA0,
             .a2 = (1 - cutK / cutQ + cutK * cutK) / cutA0};
  std::vector<double> weighted(samples.size());
  std::ranges::transform(samples, weighted.begin(), [&](float sample) { return cut(shelf(sample)); });
  return weighted;
}

inline double Lufs(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

/// The highest swing, found by interpolating three points between each two samples.
inline double TruePeak(std::span<const float> samples) {
  constexpr int kHalfTaps = 24;
  double peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(double{sample}));
  for (const double phase : {0.25, 0.5, 0.75}) {
    std::vector<double> taps;
    for (int tap = -kHalfTaps + 1; tap <= kHalfTaps; ++tap) {
      const double x = phase - tap;
      const double window = 0.5 * (1 + std::cos(std::numbers::pi * x / (kHalfTaps + 0.5)));
      taps.push_back(std::sin(std::numbers::pi * x) / (std::numbers::pi * x) * window);
    }
    for (size_t at = kHalfTaps - 1; at + kHalfTaps < samples.size(); ++at) {
      double between = 0;
      for (size_t tap = 0; tap < taps.size(); ++tap) between += taps[tap] * samples[at + 1 + tap - kHalfTaps];
      peak = std::max(peak, std::abs(between));
    }
  }
  return 20 * std::log10(std::max(peak, 1e-10));
}

}  // namespace loudness_detail

/// Of a mono recording that plays the same on `speakers` channels.
inline Loudness MeasureLoudness(std::span<const float> samples, int speakers = 1, double rate = kSampleRate) {
  using namespace loudness_detail;
  const std::vector<double> weighted = Weighted(samples, rate);
  const auto block = static_cast<size_t>(0.4 * rate);
  const size_t step = block / 4;
  std::vector<double> blocks;
  for (size_t start = 0; start + block <= weighted.size(); start += step) {
    const auto first = weighted.begin() + static_cast<std::ptrdiff_t>(start);
    const double energy = std::transform_reduce(first, first + static_cast<std::ptrdiff_t>(block), 0.0,
                                                std::plus<>(), [](double x) { return x * x; });
    blocks.push_back(speakers * energy / static_cast<double>(block));
  }
  // Silence does not count, and nor does what is much quieter than the rest.
  const auto gated = [&blocks](double gate) {
    double sum = 0;
    int count = 0;
    for (const double meanSquare : blocks) {
      if (meanSquare > 0 && Lufs(meanSquare) > gate) {
        sum += meanSquare;
        ++count;
      }
    }
    return count == 0 ? 0.0 : sum / count;
  };
  const double loud = gated(-70);
  const double integrated = loud == 0 ? -HUGE_VAL : Lufs(gated(Lufs(loud) - 10));
  return {.integrated = integrated, .truePeak = TruePeak(samples)};
}

}  // namespace lf
