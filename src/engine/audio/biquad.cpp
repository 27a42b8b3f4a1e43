/*
 * Turns a cutoff and a resonance into the coefficients that Filter runs on, leaving its past
 * inputs and outputs alone.
 */
#include "engine/audio/biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio_out.h"

namespace lf {

void Biquad::Tune(Pass pass, float hertz, float resonance) {
  // The clamp keeps the sine above zero; at 0 or half the sample rate the damping would vanish and
  // the filter ring on.
  const double angle = 2 * std::numbers::pi * std::clamp(double{hertz} / kSampleRate, 1e-4, 0.49);
  const double cosine = std::cos(angle);
  const double damping = std::sin(angle) / (2 * resonance);
  const double scale = 1 / (1 + damping);
  a1 = -2 * cosine * scale;
  a2 = (1 - damping) * scale;
  switch (pass) {
    case Pass::Low:
      b1 = (1 - cosine) * scale;
      b0 = b2 = b1 / 2;
      break;
    case Pass::High:
      b1 = -(1 + cosine) * scale;
      b0 = b2 = -b1 / 2;
      break;
    case Pass::Band:
      b0 = damping * scale;
      b1 = 0;
      b2 = -b0;
      break;
  }
}

}  // namespace lf
