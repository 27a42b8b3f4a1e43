/*
 * Measures recorded samples by their highest absolute value and by how strongly they hold one
 * frequency.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <span>

#include "platform/audio_out.h"

namespace lf {

inline float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The amplitude of one frequency.
inline double LevelAt(std::span<const float> samples, double hertz) {
  std::complex<double> sum;
  for (size_t i = 0; i < samples.size(); ++i) {
    sum += double{samples[i]} *
           std::polar(1.0, 2 * std::numbers::pi * hertz * static_cast<double>(i) / kSampleRate);
  }
  // A real wave splits evenly between a frequency and its negative, so the half found here is
  // doubled: a sine of amplitude 0.5 over whole cycles gives 0.5.
  return 2 * std::abs(sum) / static_cast<double>(samples.size());
}

}  // namespace lf
