/*
 * Adds notes into a buffer it is given, sample by sample. Add runs an oscillator through a filter
 * and an envelope and sums the result onto what is there; Echo repeats that sum and Finish scales
 * it, so Finish comes last. Phases are counted in turns from 0 to 1, and a step is the turns per
 * sample. The noise runs on from one note to the next, so the order of the Add calls shapes it.
 */
#include "engine/audio/synth.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/audio_out.h"

namespace lf {
namespace {

constexpr float kSampleSeconds = 1.0f / kSampleRate;
constexpr float kTurn = 2 * kPi;
/// Pitch and cutoff are worked out once in this many samples.
constexpr size_t kTuningInterval = 16;
constexpr float kTailFadeSeconds = 0.02f;
constexpr int kEchoes = 3;

float Fraction(float value) { return value - std::floor(value); }

/// Its jump is rounded off over one sample either side, or high notes would alias.
float Saw(float phase, float step) {
  float rounding = 0;
  // At phase 0 the bare wave is -1 and the rounding adds 1; just before the jump it is 1 and loses
  // 1. Both sides so meet at 0.
  if (phase < step) {
    const float after = 1 - phase / step;
    rounding = after * after;
  } else if (phase > 1 - step) {
    const float before = 1 - (1 - phase) / step;
    rounding = -before * before;
  }
  return 2 * phase - 1 + rounding;
}

float Oscillate(Waveform wave, float phase, float step, Random& noise) {
  switch (wave) {
    case Waveform::Sine:
      return std::sin(kTurn * phase);
    case Waveform::Triangle:
      return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
    case Waveform::Square:
      // Two saws half a turn apart differ by 1, which gives -1 in the first half and 1 in the
      // second, with both jumps rounded.
      return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
    case Waveform::Saw:
      return Saw(phase, step);
    case Waveform::Noise:
      return noise.Range(-1, 1);
  }
  return 0;
}

size_t ToSamples(double seconds) { return std::lround(seconds * kSampleRate); }

}  // namespace

float NoteHertz(std::string_view name) {
  // A letter's place in this string is its semitone above C, so A is 9.
  constexpr std::string_view kScale = "C D EF G A B";
  // A name that is too short becomes "?", which fails the test below before name[0] is read.
  const std::string_view accidental = name.size() < 2 ? "?" : name.substr(1, name.size() - 2);
  const bool wellFormed = (accidental.empty() || accidental == "#" || accidental == "b") && name[0] >= 'A' &&
                          name[0] <= 'G' && name.back() >= '0' && name.back() <= '9';
  if (!wellFormed) throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));
  const int semitone = static_cast<int>(kScale.find(name[0])) + (accidental == "#") - (accidental == "b");
  // "Bb5" gives 12 + 10 - 9 = 13 semitones above A4, about 932 Hz.
  const int fromConcertA = (name.back() - '4') * 12 + semitone - static_cast<int>(kScale.find('A'));
  return 440 * std::exp2(static_cast<float>(fromConcertA) / 12);
}

void Synth::Add(double startSeconds, const Tone& tone) {
  const size_t start = ToSamples(startSeconds);
  const size_t length = ToSamples(tone.seconds + tone.release);
  // An infinite decay gives exp(0) = 1, a note that does not fade.
  const float fadePerSample = std::exp(-kSampleSeconds / tone.decay);
  Biquad filter;
  float step = 0;
  float phase = 0;
  float chimePhase = 0;
  float fade = 1;
  for (size_t i = 0; i < length && (ending == Ending::Loop || start + i < samples.size()); ++i) {
    const float time = static_cast<float>(i) * kSampleSeconds;
    if (i % kTuningInterval == 0) {
      const float bend = std::exp(-time / tone.bendSeconds);
      const float wobble = 1 + tone.vibrato * std::sin(kTurn * tone.vibratoHertz * time);
      step = tone.hertz * Lerp(1.0f, tone.bendFrom, bend) * wobble * kSampleSeconds;
      if (tone.cutoff > 0)
        filter.Tune(tone.pass, tone.cutoff * Lerp(1.0f, tone.cutoffFrom, bend), tone.resonance);
    }
    // The depth is in radians and the phase in turns, hence the division.
    const float shake =
        tone.chimeRatio > 0 ? tone.chimeDepth * fade * std::sin(kTurn * chimePhase) / kTurn : 0;
    const float wave = filter.Filter(Oscillate(tone.wave, Fraction(phase + shake), step, noise));
    // Until the release the second factor is held at 1; with the default times it is 0.5 at 0.115
    // s.
    const float gate = Clamp01(time / tone.attack) * Clamp01(1 - (time - tone.seconds) / tone.release);
    samples[(start + i) % samples.size()] += wave * gate * fade * tone.level;

    phase = Fraction(phase + step);
    chimePhase = Fraction(chimePhase + step * tone.chimeRatio);
    fade *= fadePerSample;
  }
}

void Synth::Echo(float seconds, float share) {
  // The copy keeps echoes from being echoed again: a share of 0.5 gives levels of 0.5, 0.25 and
  // 0.125.
  const std::vector<float> dry(samples.begin(), samples.end());
  float level = 1;
  for (int echo = 1; echo <= kEchoes; ++echo) {
    level *= share;
    const size_t delay = ToSamples(seconds) * echo;
    for (size_t i = 0; i < dry.size() && (ending == Ending::Loop || i + delay < dry.size()); ++i) {
      samples[(i + delay) % dry.size()] += dry[i] * level;
    }
  }
}

void Synth::Finish(float peak) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  // Silence has no peak to scale by.
  if (loudest == 0) return;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float secondsLeft = static_cast<float>(samples.size() - 1 - i) * kSampleSeconds;
    samples[i] *= peak / loudest * (ending == Ending::Loop ? 1 : Clamp01(secondsLeft / kTailFadeSeconds));
  }
}

}  // namespace lf
