/*
 * Turns each note into one or two layered tones on a synth. An instrument is a set of tone
 * settings given to one of two helpers: the first ties the sound to the note's length, the second
 * to the tone's own decay. The functions share one signature, so that a staff can hold a pointer
 * to any of them, and they keep no state between notes.
 */
#include "content/sounds/instruments.h"

namespace lf::instruments {
namespace {

using enum Waveform;
using Pass = Biquad::Pass;

/// Sounds `tone` at the note's pitch times `ratio`, for the note's length.
void Pitched(Synth& synth, Note note, Tone tone, float ratio = 1) {
  // Pitch and length are overwritten, so settings that gave their own would lose them. The level
  // is multiplied instead, which keeps the balance between an instrument's layers.
  tone.hertz = note.hertz * ratio;
  tone.seconds = note.seconds;
  tone.level *= note.level;
  synth.Add(note.start, tone);
}

/// Sounds `tone` until it has died away, however short the note.
void Struck(Synth& synth, Note note, Tone tone) {
  // Four times the decay: the kick's 0.08 s gives 0.32 s, even for a note of 0.1 s. The pitch is
  // not filled in from the note, so a tuned instrument must set `hertz` itself.
  tone.seconds = tone.decay * 4;
  tone.level *= note.level;
  synth.Add(note.start, tone);
}

}  // namespace

void UprightBass(Synth& synth, Note note) {
  Pitched(synth, note, {.wave = Triangle, .attack = 0.008f, .decay = 0.45f, .release = 0.05f});
  Pitched(synth, note, {.wave = Saw, .level = 0.5f, .decay = 0.22f, .cutoff = 420, .cutoffFrom = 3});
}

void SynthBass(Synth& synth, Note note) {
  Pitched(synth, note, {.level = 0.6f, .decay = 0.6f});
  Pitched(synth, note,
          {.wave = Saw, .level = 0.7f, .decay = 0.4f, .cutoff = 450, .cutoffFrom = 4, .resonance = 1.6f});
}

void Pizzicato(Synth& synth, Note note) {
  // The cutoff follows the pitch, 1100 for a note of 440, so that low and high plucks are filtered
  // in proportion.
  Struck(synth, note,
         {.wave = Saw, .hertz = note.hertz, .decay = 0.11f, .cutoff = note.hertz * 2.5f, .cutoffFrom = 3});
  Struck(synth, note, {.hertz = note.hertz, .level = 0.6f, .decay = 0.14f});
}

void Keys(Synth& synth, Note note) {
  Pitched(synth, note, {.decay = 0.7f, .release = 0.09f, .chimeRatio = 1, .chimeDepth = 1.4f});
}

void Strings(Synth& synth, Note note) {
  // Two saws slightly apart beat against each other: a note of 440 Hz sounds at 438.68 and 441.32,
  // which swells about 2.6 times a second.
  for (const float detune : {0.997f, 1.003f}) {
    Pitched(synth, note, {.wave = Saw, .level = 0.5f, .attack = 0.35f, .release = 0.4f, .cutoff = 1100},
            detune);
  }
}

void Vibraphone(Synth& synth, Note note) {
  Pitched(synth, note, {.decay = 0.9f, .release = 0.25f, .vibrato = 0.003f, .vibratoHertz = 5});
  Pitched(synth, note, {.level = 0.22f, .decay = 0.13f, .release = 0.2f}, 4);
}

void Marimba(Synth& synth, Note note) {
  Struck(synth, note, {.hertz = note.hertz, .decay = 0.17f});
  Struck(synth, note, {.hertz = note.hertz * 4, .level = 0.35f, .attack = 0.001f, .decay = 0.03f});
}

void Bell(Synth& synth, Note note) {
  // The decay is the note's length, so a note of 0.25 s rings for 1 s.
  Struck(synth, note, {.hertz = note.hertz, .decay = note.seconds, .chimeRatio = 3.5f, .chimeDepth = 0.6f});
}

void Brass(Synth& synth, Note note) {
  for (const float detune : {0.996f, 1.004f}) {
    Pitched(synth, note,
            {.wave = Saw,
             .level = 0.55f,
             .attack = 0.015f,
             .decay = 1.2f,
             .release = 0.06f,
             .bendFrom = 0.97f,
             .bendSeconds = 0.03f,
             .vibrato = 0.003f,
             .cutoff = 2400,
             .cutoffFrom = 0.25f},
            detune);
  }
}

void Reed(Synth& synth, Note note) {
  Pitched(synth, note,
          {.wave = Square,
           .level = 0.7f,
           .attack = 0.012f,
           .decay = 0.8f,
           .release = 0.05f,
           .vibrato = 0.006f,
           .cutoff = 1900});
}

void Kick(Synth& synth, Note note) {
  // The pitch is fixed, because a stroke in a staff arrives with a `hertz` of 0.
  Struck(synth, note, {.hertz = 52, .attack = 0.001f, .decay = 0.08f, .bendFrom = 4, .bendSeconds = 0.018f});
}

void Snare(Synth& synth, Note note) {
  Struck(synth, note,
         {.wave = Noise,
          .attack = 0.001f,
          .decay = 0.05f,
          .cutoff = 2600,
          .pass = Pass::Band,
          .resonance = 0.6f});
  Struck(synth, note,
         {.wave = Triangle,
          .hertz = 185,
          .level = 0.6f,
          .decay = 0.04f,
          .bendFrom = 1.5f,
          .bendSeconds = 0.01f});
}

void Brush(Synth& synth, Note note) {
  Struck(synth, note, {.wave = Noise, .attack = 0.012f, .decay = 0.07f, .cutoff = 3400, .pass = Pass::Band});
}

void HiHat(Synth& synth, Note note) {
  Struck(synth, note,
         {.wave = Noise,
          .attack = 0.001f,
          .decay = 0.02f,
          .cutoff = 8500,
          .pass = Pass::Band,
          .resonance = 1.5f});
}

void Cymbal(Synth& synth, Note note) {
  // Alone among the drums, this one heeds the note's length: with half of it as decay, it sounds
  // for twice as long as the note. A hold after a stroke therefore lengthens the ring.
  Struck(synth, note,
         {.wave = Noise,
          .attack = 0.001f,
          .decay = note.seconds / 2,
          .cutoff = 7000,
          .pass = Pass::Band,
          .resonance = 2});
}

void WoodBlock(Synth& synth, Note note) {
  Struck(synth, note,
         {.hertz = 880, .attack = 0.001f, .decay = 0.018f, .chimeRatio = 1.47f, .chimeDepth = 1.2f});
}

}  // namespace lf::instruments
