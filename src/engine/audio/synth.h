#pragma once

#include <span>
#include <string_view>

#include "engine/audio/biquad.h"
#include "engine/math/random.h"

namespace lf {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

/// One note of the synthesiser: an oscillator, through a filter, under an envelope. Times are seconds.
struct Tone {
  Waveform wave = Waveform::Sine;
  float hertz = 440;
  float seconds = 0.1f;  ///< Until the release begins.
  float level = 1;

  float attack = 0.003f;
  float decay = kInfinity;  ///< In this time it falls to about a third.
  float release = 0.03f;

  float bendFrom = 1;         ///< The pitch starts at this multiple of `hertz`,
  float bendSeconds = 0.05f;  ///< and in this time comes about two thirds of the way home.
  float vibrato = 0;          ///< As a share of the pitch.
  float vibratoHertz = 6;

  /// A sine at this multiple of the pitch shakes the phase, less and less as the note fades: bells and keys.
  float chimeRatio = 0;
  float chimeDepth = 1;

  float cutoff = 0;      ///< In hertz; 0 for no filter.
  float cutoffFrom = 1;  ///< The cutoff bends from this multiple, as fast as the pitch does.
  Biquad::Pass pass = Biquad::Pass::Low;
  float resonance = Biquad::kFlat;
};

/// The pitch of a note such as "A4", "F#2" or "Bb5". Throws `std::invalid_argument` for anything else.
float NoteHertz(std::string_view name);

/// Builds a sound by adding to a run of samples.
class Synth {
 public:
  /// In a loop, what sounds past the end comes round to the start, so the seam cannot be heard.
  enum class Ending { Once, Loop };

  Synth(std::span<float> samples, Ending ending) : samples(samples), ending(ending) {}

  void Add(double startSeconds, const Tone& tone);
  /// Repeats all that has been added so far, each time `share` as loud.
  void Echo(float seconds, float share);
  /// Scales the sound to this peak, and fades the tail of one that does not loop.
  void Finish(float peak);

 private:
  std::span<float> samples;
  Ending ending;
  Random noise;
};

}  // namespace lf
