#pragma once

namespace lf {

/// A two-pole filter that may be retuned while it runs. It passes everything until it is tuned.
class Biquad {
 public:
  enum class Pass { Low, High, Band };
  /// No peak at the cutoff.
  static constexpr float kFlat = 0.7071f;

  void Tune(Pass pass, float hertz, float resonance = kFlat);

  float Filter(float in) {
    const double out = b0 * in + b1 * in1 + b2 * in2 - a1 * out1 - a2 * out2;
    in2 = in1;
    in1 = in;
    out2 = out1;
    out1 = out;
    return static_cast<float>(out);
  }

 private:
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
};

}  // namespace lf
