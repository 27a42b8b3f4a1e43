/*
 * Synthesises the sound effects in code. Each builder function places tones, noise and instrument
 * notes on a Synth, with times in seconds from the clip's start. The recipe table ties a builder
 * to its SoundType, length, volume and pitch spread, and EffectCatalogue turns the table into a
 * list once. Every clip is finished with the same peak, so levels within a builder weigh its parts
 * against each other, while the recipe's volume sets how effects compare.
 */
#include "content/sounds/effects.h"

#include <array>
#include <initializer_list>
#include <string>

#include "content/sounds/instruments.h"

namespace lf {
namespace {

using namespace instruments;
using enum Waveform;
using Pass = Biquad::Pass;

// The peak that each clip is finished with, a little below full scale.
constexpr float kPeak = 0.9f;

/// Plays notes one after another, `gap` seconds apart; with no gap they are a chord.
void Phrase(Synth& synth, Instrument instrument, Note each, float gap,
            std::initializer_list<const char*> notes) {
  for (const char* name : notes) {
    // `each` is the function's own copy, so changing its pitch and start does not touch the
    // caller's note. The start moves on after playing: a gap of 0.045 puts two notes at 0 and
    // 0.045.
    each.hertz = NoteHertz(name);
    instrument(synth, each);
    each.start += gap;
  }
}

/// The two resonances of the mouth, in hertz.
struct Vowel {
  float low;
  float high;
};
constexpr Vowel kAh{850, 1350}, kEh{620, 2100}, kEe{360, 2700}, kOh{520, 950}, kUh{680, 1300};

/// A cartoon syllable.
void Sing(Synth& synth, double start, Vowel vowel, Tone voice) {
  // Wave, attack, filter kind, resonance and cutoff are overwritten here. A caller shapes only the
  // rest, such as pitch, length, release, bend and vibrato.
  voice.wave = Saw;
  voice.attack = 0.015f;
  voice.pass = Pass::Band;
  voice.resonance = 5;
  // The same voice is added twice at the same time, each through a band filter at one resonance.
  // The pair of bands is what makes the vowel.
  for (const float resonance : {vowel.low, vowel.high}) {
    voice.cutoff = resonance;
    synth.Add(start, voice);
  }
}

// A very short puff of noise to put just before a syllable.
void Breath(Synth& synth, double start) {
  synth.Add(start, {.wave = Noise,
                    .seconds = 0.02f,
                    .level = 0.25f,
                    .attack = 0.015f,
                    .cutoff = 1600,
                    .pass = Pass::Band});
}

void Whoosh(Synth& synth, float seconds, float fromHertz, float toHertz, float level) {
  // The attack fills the held time and the release is as long again, so the noise swells and fades
  // without a plateau: 0.2 seconds means 0.1 up and 0.1 down.
  synth.Add(0, {.wave = Noise,
                .seconds = seconds / 2,
                .level = level,
                .attack = seconds / 2,
                .release = seconds / 2,
                .bendSeconds = seconds,
                .cutoff = toHertz,
                .cutoffFrom = fromHertz / toHertz,
                .pass = Pass::Band,
                .resonance = 2});
}

// The body drops from 105 * 3.2 = 336 hertz to 105 within 0.025 seconds, and a burst of noise
// gives the impact.
void Thump(Synth& synth) {
  synth.Add(0, {.wave = Triangle,
                .hertz = 105,
                .seconds = 0.15f,
                .decay = 0.06f,
                .bendFrom = 3.2f,
                .bendSeconds = 0.025f});
  synth.Add(
      0,
      {.wave = Noise, .level = 1.2f, .decay = 0.035f, .bendSeconds = 0.02f, .cutoff = 700, .cutoffFrom = 4});
}

// The pitch falls from 210 * 6 = 1260 hertz to 210 in 0.018 seconds, which is heard as a zap more
// than as a note.
void Pew(Synth& synth) {
  synth.Add(0, {.wave = Triangle,
                .hertz = 210,
                .attack = 0.001f,
                .decay = 0.04f,
                .bendFrom = 6,
                .bendSeconds = 0.018f});
  synth.Add(
      0,
      {.wave = Noise, .level = 0.9f, .attack = 0.001f, .decay = 0.018f, .cutoff = 2200, .pass = Pass::Band});
}

// Four notes at 0, 0.045, 0.09 and 0.102: two separate clinks, then two so close that they nearly
// merge.
void Coins(Synth& synth) {
  Phrase(synth, Bell, {.seconds = 0.05f, .level = 0.7f}, 0.045f, {"G5", "D6"});
  Phrase(synth, Bell, {.start = 0.09, .seconds = 0.11f}, 0.012f, {"G6", "B6"});
}

/// A helper's answer to an order.
void Call(Synth& synth, double start, Vowel vowel, float hertz) {
  Breath(synth, start);
  // The syllable rises into its pitch: at 400 hertz it begins at 248.
  Sing(synth, start + 0.025, vowel, {.hertz = hertz, .seconds = 0.09f, .release = 0.02f, .bendFrom = 0.62f});
  // A low blip closes the call. It starts at 0.14, just after the syllable and its release are
  // over at 0.025 + 0.09 + 0.02 = 0.135.
  synth.Add(
      start + 0.14,
      {.hertz = hertz * 0.475f, .seconds = 0.02f, .level = 0.25f, .bendFrom = 2, .bendSeconds = 0.008f});
}

// A whole crew may answer at once. Their calls differ, and start a little apart, so that they do not
// pile up into one loud click.
void Hup(Synth& synth) { Call(synth, 0, kUh, 400); }
// The delay is part of the clip, and all four calls share one length. The latest, Hai, starts its
// last blip at 0.06 + 0.14 = 0.2, so the recipe's 0.26 seconds must not shrink much.
void Hey(Synth& synth) { Call(synth, 0.02, kEh, 440); }
void Yo(Synth& synth) { Call(synth, 0.04, kOh, 360); }
void Hai(Synth& synth) { Call(synth, 0.06, kAh, 420); }

void SadHorn(Synth& synth) {
  Kick(synth, {});
  Phrase(synth, Brass, {.start = 0.1, .seconds = 0.17f, .level = 0.7f}, 0.22f, {"G4", "Eb4", "C4"});
  // The horn notes start at 0.1, 0.32 and 0.54, so 0.76 is the next beat. This one slides down to
  // its pitch from a third above it in frequency.
  synth.Add(0.76, {.wave = Saw,
                   .hertz = NoteHertz("F#3"),
                   .seconds = 0.4f,
                   .level = 0.7f,
                   .attack = 0.03f,
                   .release = 0.3f,
                   .bendFrom = 1.33f,
                   .bendSeconds = 0.3f,
                   .vibrato = 0.02f,
                   .cutoff = 600,
                   .cutoffFrom = 3,
                   .resonance = 2});
}

// A knock and a rattle lead into three bell notes only 0.02 apart, which ring almost as one chord.
void CashRegister(Synth& synth) {
  WoodBlock(synth, {.level = 0.7f});
  Snare(synth, {.start = 0.05, .level = 0.6f});
  Phrase(synth, Bell, {.start = 0.12, .seconds = 0.16f, .level = 0.6f}, 0.02f, {"C6", "E6", "C7"});
}

void Siren(Synth& synth) {
  for (int whoop = 0; whoop < 3; ++whoop) {
    for (const float hertz : {930.0f, 1170.0f}) {
      // Each whoop climbs from half its pitch and lasts 0.42 + 0.12 = 0.54 seconds, just under the
      // spacing of 0.55, so whoops do not overlap. The third ends at 1.64, which leaves the rest
      // of the two-second clip to the echo.
      synth.Add(0.55 * whoop, {.wave = Square,
                               .hertz = hertz,
                               .seconds = 0.42f,
                               .attack = 0.04f,
                               .release = 0.12f,
                               .bendFrom = 0.5f,
                               .bendSeconds = 0.16f,
                               .cutoff = 1700});
    }
  }
  synth.Echo(0.13f, 0.25f);
}

void Van(Synth& synth) {
  const auto gear = [&synth](double start, float hertz, float seconds, float level, float release) {
    // Two saws sound together, the second at 1.49 times the pitch: 125 and about 186 hertz. The
    // fast vibrato roughens them into an engine.
    for (const float cylinders : {1.0f, 1.49f}) {
      synth.Add(start, {.wave = Saw,
                        .hertz = hertz * cylinders,
                        .seconds = seconds,
                        .level = level,
                        .attack = 0.05f,
                        .release = release,
                        .bendFrom = 0.45f,
                        .bendSeconds = 0.4f,
                        .vibrato = 0.07f,
                        .vibratoHertz = 27,
                        .cutoff = 900,
                        .cutoffFrom = 0.4f,
                        .resonance = 1.5f});
    }
  };
  gear(0, 125, 0.55f, 1, 0.1f);
  // The second gear starts at 0.62, while the first is still fading until 0.65, so there is no
  // hole between them. Its long release ends at 1.77, just inside the clip's 1.8 seconds.
  gear(0.62, 165, 0.25f, 0.8f, 0.9f);
  // A thin, high tone over the first gear, gliding from 1500 down to 1250 hertz.
  synth.Add(0.12, {.wave = Triangle,
                   .hertz = 1250,
                   .seconds = 0.2f,
                   .level = 0.35f,
                   .attack = 0.06f,
                   .release = 0.2f,
                   .bendFrom = 1.2f,
                   .bendSeconds = 0.2f,
                   .vibrato = 0.03f,
                   .vibratoHertz = 43});
}

void ShopBell(Synth& synth) {
  Phrase(synth, Marimba, {}, 0.07f, {"F5", "C6"});
  // Starts together with the second marimba note, at 0.07, and only adds a quiet shine to it.
  Phrase(synth, Bell, {.start = 0.07, .seconds = 0.08f, .level = 0.2f}, 0, {"A6"});
}

// Noise sweeps upwards while three plucked notes climb at 0.08, 0.14 and 0.2.
void Unfold(Synth& synth) {
  Whoosh(synth, 0.2f, 700, 5000, 1.6f);
  Phrase(synth, Pizzicato, {.start = 0.08, .level = 0.6f}, 0.06f, {"D4", "A4", "D5"});
}

// Two syllables, the second higher than the first. Its release ends at 0.17 + 0.16 + 0.08 = 0.41,
// within the clip's 0.45 seconds.
void HeyHo(Synth& synth) {
  Breath(synth, 0);
  Sing(synth, 0.03, kEh, {.hertz = 392, .seconds = 0.1f, .bendFrom = 0.85f});
  Sing(synth, 0.17, kOh,
       {.hertz = 523, .seconds = 0.16f, .release = 0.08f, .bendFrom = 0.72f, .vibrato = 0.015f});
}

// Two pairs of "ah" and "ee". In each the second vowel starts 0.01 seconds before the first one's
// length is up, at 0.11 and at 0.39, so the two run together into one sound.
void Farewell(Synth& synth) {
  Sing(synth, 0, kAh, {.hertz = 523, .seconds = 0.12f, .bendFrom = 0.75f, .bendSeconds = 0.03f});
  Sing(synth, 0.11, kEe, {.hertz = 523, .seconds = 0.05f});
  Sing(synth, 0.23, kAh, {.hertz = 440, .seconds = 0.17f, .bendFrom = 0.8f, .bendSeconds = 0.03f});
  Sing(synth, 0.39, kEe, {.hertz = 392, .release = 0.1f, .bendFrom = 1.12f});
  Phrase(synth, Vibraphone, {.start = 0.55, .seconds = 0.45f, .level = 0.3f}, 0.075f,
         {"C5", "E5", "A5", "C6", "E6"});
}

void Fanfare(Synth& synth) {
  Phrase(synth, Brass, {.seconds = 0.1f}, 0.13f, {"Eb4", "Ab4", "C5", "Bb4", "D5", "F5"});
  // No gap, so this is the closing chord. The bells, the kick and the cymbal start with it at 0.8
  // and have to move along if that time changes.
  Phrase(synth, Brass, {.start = 0.8, .seconds = 0.7f, .level = 0.5f}, 0, {"C4", "G4", "E5", "G5"});
  Phrase(synth, Bell, {.start = 0.8, .seconds = 0.2f, .level = 0.35f}, 0.07f, {"C6", "E6", "G6", "C7"});
  Kick(synth, {.start = 0.8});
  Cymbal(synth, {.start = 0.8, .seconds = 0.5f});
  synth.Echo(0.14f, 0.2f);
}

void Pop(Synth& synth) {
  // The pitch jumps up from 205 to 820 hertz in 0.03 seconds, and a run of quiet bells follows.
  synth.Add(0, {.hertz = 820, .decay = 0.05f, .bendFrom = 0.25f, .bendSeconds = 0.03f});
  Phrase(synth, Bell, {.start = 0.08, .seconds = 0.09f, .level = 0.25f}, 0.045f,
         {"A5", "C#6", "E6", "A6", "B6"});
}

void Shimmer(Synth& synth) {
  // The opposite of the map's sweep: here the noise falls, from 3000 to 500 hertz.
  Whoosh(synth, 0.16f, 3000, 500, 1);
  Phrase(synth, Keys, {.start = 0.05, .seconds = 0.2f, .level = 0.5f}, 0.035f, {"G4", "C5", "D5", "G5"});
}

struct Recipe {
  SoundType type;
  const char* name;
  // A plain function pointer, which lets the whole table be constexpr.
  void (*build)(Synth&);
  // The clip's length. It has to cover the last release or echo of the builder and of every
  // variant.
  float seconds;
  float volume;
  /// How far a random pitch strays from 1.
  float spread = 0;
  /// Others that may be played in its place.
  std::array<void (*)(Synth&), 3> variants{};
};

// A whole crew fires at once, so shots are by far the quietest.
constexpr Recipe kRecipes[] = {
    {SoundType::Hit, "Hit", Thump, 0.2f, 0.5f, 0.12f},
    {SoundType::Shoot, "Shoot", Pew, 0.14f, 0.24f, 0.15f},
    {SoundType::Loot, "Loot", Coins, 0.55f, 0.45f, 0.08f},
    {SoundType::GiveOrder, "GiveOrder", Hup, 0.26f, 0.25f, 0, {Hey, Yo, Hai}},
    {SoundType::Death, "Death", SadHorn, 1.5f, 0.65f, 0.04f},
    {SoundType::Buy, "Buy", CashRegister, 0.8f, 0.55f},
    {SoundType::Alarm, "Alarm", Siren, 2, 0.35f},
    {SoundType::DriveAway, "DriveAway", Van, 1.8f, 0.6f},
    {SoundType::OpenShop, "OpenShop", ShopBell, 0.7f, 0.35f},
    {SoundType::OpenMap, "OpenMap", Unfold, 0.7f, 0.45f},
    {SoundType::Hello, "Hello", HeyHo, 0.45f, 0.45f, 0.15f},
    {SoundType::Bye, "Bye", Farewell, 1.6f, 0.55f},
    {SoundType::BonusVictory, "BonusVictory", Fanfare, 2.1f, 0.7f},
    {SoundType::SpecialPopIn, "SpecialPopIn", Pop, 0.65f, 0.45f},
    {SoundType::AdPanel, "AdPanel", Shimmer, 0.5f, 0.35f},
};

// The builder is passed apart from the recipe so that variants can share the recipe's length.
ClipPtr MakeClip(const Recipe& recipe, void (*build)(Synth&), std::string name) {
  // Only the function pointer is captured, by value, so the callback does not depend on the recipe
  // or on this call.
  const auto synthesis = [build](std::span<float> samples) {
    Synth synth(samples, Synth::Ending::Once);
    build(synth);
    synth.Finish(kPeak);
  };
  return std::make_shared<AudioClip>(std::move(name), recipe.seconds, synthesis);
}

SoundController::SoundEffect Prepare(const Recipe& recipe) {
  SoundController::SoundEffect effect{.clip = MakeClip(recipe, recipe.build, recipe.name),
                                      .soundType = recipe.type,
                                      .volume = recipe.volume,
                                      .minPitch = 1 - recipe.spread,
                                      .maxPitch = 1 + recipe.spread};
  // The list stays empty for an effect without variants. Otherwise the main clip goes in first, so
  // that it remains one of the choices.
  if (recipe.variants.front()) effect.clips.push_back(effect.clip);
  // Stops at the first null, so variants must fill the array from the front. Their names count
  // from 2: GiveOrder is followed by GiveOrder2, GiveOrder3 and GiveOrder4.
  for (size_t i = 0; i < recipe.variants.size() && recipe.variants.at(i); ++i) {
    effect.clips.push_back(MakeClip(recipe, recipe.variants.at(i), recipe.name + std::to_string(i + 2)));
  }
  return effect;
}

}  // namespace

const std::vector<SoundController::SoundEffect>& EffectCatalogue() {
  // Made on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls cost nothing more.
  static const auto catalogue = [] {
    std::vector<SoundController::SoundEffect> effects;
    for (const Recipe& recipe : kRecipes) effects.push_back(Prepare(recipe));
    return effects;
  }();
  return catalogue;
}

}  // namespace lf
