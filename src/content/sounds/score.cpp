/*
 * Renders a score into a looping clip. A staff's text is read into steps timed in beats, the swing
 * and tempo turn those into seconds, and the staff's instrument adds each note to a synth that all
 * staves share. The order matters: the front staves come before the echo, the rhythm staves after
 * it, and the finish last.
 */
#include "content/sounds/score.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr float kSoftStroke = 0.5f;
/// The share of its length for which a note is held, so that repeated notes stay apart.
constexpr double kHeldShare = 0.88;
constexpr float kEchoBeats = 0.75f;
constexpr float kEchoShare = 0.2f;
constexpr float kPeak = 0.9f;

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

double SecondsAt(const Score& score, double beat) {
  // Whole beats stay put and the off-beat moves most: with a swing of 0.16, beat 1.25 lands at
  // 1.33, 1.5 at 1.66 and 2 at 2.
  const double towardOffBeat = 1 - 2 * std::abs(beat - std::floor(beat) - 0.5);
  return (beat + score.swing * towardOffBeat) * 60 / score.beatsPerMinute;
}

struct Step {
  std::string_view sign;
  double firstBeat;
  double lastBeat;
};

/// The whole piece's steps, with each hold joined to the step before it.
std::vector<Step> ReadSteps(const Score& score, const Staff& staff) {
  const auto bars = Split(staff.bars, '|');
  std::vector<Step> steps;
  for (int bar = staff.firstBar; bar <= (staff.lastBar > 0 ? staff.lastBar : score.barCount); ++bar) {
    // The bars start over when they run out: a staff of four that comes in at bar 9 is back at its
    // first in bar 13.
    const auto signs = Split(bars[(bar - staff.firstBar) % bars.size()], ' ');
    const double length = kBeatsPerBar / static_cast<double>(signs.size());
    double beat = (bar - 1) * kBeatsPerBar;
    for (const std::string_view sign : signs) {
      if (sign != "-" || steps.empty()) steps.push_back({sign, beat});
      steps.back().lastBeat = beat += length;
    }
  }
  return steps;
}

void Play(Synth& synth, const Score& score, const Staff& staff) {
  for (const Step& step : ReadSteps(score, staff)) {
    if (step.sign == ".") continue;
    const double start = SecondsAt(score, step.firstBeat);
    const auto seconds = static_cast<float>((SecondsAt(score, step.lastBeat) - start) * kHeldShare);
    for (const std::string_view name : Split(step.sign, '+')) {
      const float hertz = name == "x" || name == "X" ? 0 : NoteHertz(name);
      staff.instrument(synth, {start, hertz, seconds, staff.level * (name == "x" ? kSoftStroke : 1)});
    }
  }
}

}  // namespace

ClipPtr Perform(const Score& score) {
  const auto seconds = static_cast<float>(SecondsAt(score, score.barCount * kBeatsPerBar));
  // The score is captured by copy, as the caller's may be a temporary that is gone when the
  // samples are made.
  return std::make_shared<AudioClip>(score.name, seconds, [score](std::span<float> samples) {
    Synth synth(samples, Synth::Ending::Loop);
    for (const Staff& staff : score.front) Play(synth, score, staff);
    synth.Echo(kEchoBeats * 60 / score.beatsPerMinute, kEchoShare);
    for (const Staff& staff : score.rhythm) Play(synth, score, staff);
    synth.Finish(kPeak);
  });
}

}  // namespace lf
