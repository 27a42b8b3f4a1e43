#pragma once

#include "engine/audio/synth.h"

// The band that plays both the music and the jingles among the effects.
namespace lf::instruments {

struct Note {
  double start = 0;
  float hertz = 0;  ///< The drums have no use for it.
  float seconds = 0.1f;
  float level = 1;
};

using Instrument = void (*)(Synth&, Note);

void UprightBass(Synth& synth, Note note);
void SynthBass(Synth& synth, Note note);
void Pizzicato(Synth& synth, Note note);
void Keys(Synth& synth, Note note);
void Strings(Synth& synth, Note note);
void Vibraphone(Synth& synth, Note note);
void Marimba(Synth& synth, Note note);
void Bell(Synth& synth, Note note);
void Brass(Synth& synth, Note note);
void Reed(Synth& synth, Note note);

void Kick(Synth& synth, Note note);
void Snare(Synth& synth, Note note);
void Brush(Synth& synth, Note note);
void HiHat(Synth& synth, Note note);
void Cymbal(Synth& synth, Note note);
void WoodBlock(Synth& synth, Note note);

}  // namespace lf::instruments
