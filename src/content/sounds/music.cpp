/*
 * Writes three pieces as text and serves them as looping clips. Each score function spells out its
 * staves as strings of bars and says which instrument plays them, how loudly and in which bars of
 * the piece; Perform turns the result into a clip. The strings are literals, so the views kept in
 * the staves stay valid after the function has returned. A staff with fewer bars than it has to
 * fill starts over, so its bar count must divide that span if it is to end on its last bar.
 */
#include "content/sounds/music.h"

#include <array>

#include "content/sounds/score.h"

namespace lf {
namespace {

using namespace instruments;

/// A lazy late-night swing in D minor.
Score HideoutScore() {
  // Sixteen bars, one for each bar of the piece. The steps of a bar share its four beats evenly,
  // however many there are: eight make eighths, and the lone rest in the last bar lasts all four
  // beats.
  constexpr std::string_view kTune =
      ". A4 D5 E5 F5 - E5 D5 | B4 - - A4 - - . . | . Bb4 D5 F5 A5 - G5 F5 | D5 - - - . . . . |"
      ". F5 Ab5 G5 F5 - D5 F5 | E5 - C#5 A4 - G4 - . | F4 A4 . D5 - - . . | . . . . E5 F5 G5 A5 |"
      "Bb5 - - A5 G5 - D5 F5 | E5 - - - . C5 E5 G5 | A5 - - G5 F5 - C5 E5 | D5 - - - . Bb4 D5 F5 |"
      "G5 - F5 E5 D5 - Bb4 . | C#5 E5 G5 Bb5 A5 - G5 E5 | F5 - D5 D5 - - . . | .";
  // A hold can reach over a bar line: the D4 in bar 9 fills four beats and the "-" that opens bar
  // 10 adds two, so it lasts from beat 32 to beat 38.
  constexpr std::string_view kAnswers =
      ". | . . . . . F4 E4 D4 | . | . . Bb3 D4 F4 E4 D4 . | . | . | . | C#4 - E4 G4 - - . . |"
      "D4 | - Bb3 | C4 | - A3 | Bb3 | G3 | F3 . | . A3 C#4 E4 G4 F4 E4 C#4";
  constexpr std::string_view kChords =
      "F3+A3+B3+E4 - . F3+A3+B3+E4 . . . . | . . F3+A3+B3+D4 - . . . . |"
      "F3+Bb3+D4 - . F3+Bb3+D4 . . . . | . . F3+A3+Bb3+D4 - . . . . |"
      "Ab3+C4+D4 - . Ab3+C4+D4 . . . . | G3+C#4+F4 - . G3+C#4+E4 . . . . |"
      "F3+A3+E4 - . F3+A3+D4 . . . . | . G3+Bb3+C#4 - - . . . . |"
      "F3+Bb3+D4 - . F3+Bb3+D4 . . . . | E3+Bb3+D4 - . E3+Bb3+D4 . . . . |"
      "E3+A3+C4 - . E3+A3+C4 . . . . | F3+A3+D4 - . F3+A3+D4 . . . . |"
      "G3+Bb3+D4 - . G3+Bb3+D4 . . . . | G3+Bb3+C#4 - . G3+C#4+F4 . . . . |"
      "F3+A3+E4 - . F3+A3+D4 . . . . | . . G3+C#4+F4 - . . . .";
  // The last bar ends on C#2, a half step below the D2 that opens the first, so the bass leads
  // back into the loop.
  constexpr std::string_view kWalk =
      "D2 F2 A2 B2 | D3 A2 F2 F#2 | G2 Bb2 D3 Bb2 | G2 F2 G2 A2 | Bb2 D3 F3 Bb2 | A2 C#3 E3 A2 |"
      "D3 A2 F2 D2 | E2 G2 A2 F#2 | G2 A2 Bb2 B2 | C3 G2 E2 C2 | F2 A2 C3 A2 | Bb2 A2 G2 F2 |"
      "E2 G2 Bb2 G#2 | A2 G2 F2 E2 | D2 F2 A2 Bb2 | A2 G2 E2 C#2";
  // At this tempo the 64 beats last about 36.9 s, and the swing delays an off-beat eighth by 0.16
  // * 60 / 104, or about 0.09 s.
  return {.name = "Hideout",
          .beatsPerMinute = 104,
          .swing = 0.16f,
          .front = {{Vibraphone, 0.36f, kTune}, {Reed, 0.1f, kAnswers}, {Keys, 0.11f, kChords}},
          .rhythm = {{UprightBass, 0.5f, kWalk},
                     {Cymbal, 0.14f, "X - X x X - X x"},
                     {Brush, 0.3f, ". X . X | . X . X | . X . X | . . X . . x X x"},
                     {Kick, 0.35f, "X . x ."}}};
}

/// A driving funk in A minor: a sly verse, the same on brass, and a chorus that opens out.
Score HeistScore() {
  // Eight bars of sixteenths, heard twice: bars 1 to 8 on Reed, then 9 to 16 on Brass and Marimba.
  // Each bar needs its 16 steps, since one more or fewer would change the length of all the others
  // in it.
  constexpr std::string_view kVerse =
      "E5 . . E5 . . D5 . E5 . G5 - E5 . . . | . . C5 . D5 . D#5 D5 C5 . A4 - - - . . |"
      "C5 . . C5 . . A4 . C5 . F5 - E5 . C5 . | B4 - - - . . G#4 . B4 . D5 - - - . . |"
      "E5 . . E5 . . D5 . E5 . A5 - G5 . E5 . | . . C5 . D5 . D#5 E5 G5 . E5 - - - . . |"
      "F5 . . F5 . . E5 . D5 . A4 - C5 . D5 . | E5 - . E5 . . G#4 . B4 - - - . . . .";
  constexpr std::string_view kChorus =
      "A5 - - F5 - - D5 E5 | F5 - G5 - D5 - . . | G5 - - E5 - - C5 D5 | E5 - F5 - C5 - . . |"
      "D5 - F5 - A5 - G5 F5 | E5 - - C5 - - A4 C5 | B4 - D#5 - F#5 - A5 - | G#5 - - - E5 . . .";
  constexpr std::string_view kVerseBass =
      "A1 - . A1 . . A2 . . A1 . . G2 . A2 . | A1 - . A1 . . A2 . . A1 C2 . D2 . E2 . |"
      "F2 - . F2 . . F3 . . F2 . . C3 . F2 . | E2 - . E2 . . E3 . . E2 D3 . B2 . G#2 . |"
      "A1 - . A1 . . A2 . . A1 . . G2 . A2 . | A1 - . A1 . . A2 . . A1 B1 . C2 . C#2 . |"
      "D2 - . D2 . . D3 . . D2 . . A2 . D2 . | E2 - . E2 . . E2 . E3 . D3 . B2 . G#2 .";
  constexpr std::string_view kChorusBass =
      "D2 D3 D2 D3 D2 D3 A2 F2 | G2 G3 G2 G3 G2 D3 B2 G2 | C2 C3 C2 C3 C2 C3 G2 E2 | F2 F3 F2 F3 F2 C3 A2 E2 "
      "|"
      "D2 D3 D2 D3 D2 D3 C3 B2 | A1 A2 A1 A2 A1 A2 E2 C2 | B1 B2 B1 B2 D#2 D#3 F#2 F2 | E2 E3 E2 E3 E2 D2 C2 "
      "B1";
  constexpr std::string_view kStabs =
      ". G3+C4+E4 . . . G3+C4+E4 . . | . G3+C4+E4 . . G3+B3+D4 . . . | . A3+C4+F4 . . . A3+C4+F4 . . |"
      ". G#3+D4+E4 . . G#3+D4+G4 - . . | . G3+C4+E4 . . . G3+C4+E4 . . | . G3+C4+E4 . . G3+B3+D4 . . . |"
      ". A3+C4+F4 . . . A3+C4+F4 . . | G#3+D4+E4 . . G#3+D4+E4 - - . .";
  constexpr std::string_view kPads =
      "A3+D4+F4 | B3+D4+G4 | C4+E4+G4 | A3+C4+F4 | A3+D4+F4 | A3+C4+E4 | A3+D#4+F#4 | G#3+D4+E4";
  // Three sections of eight bars, starting at 1, 9 and 17. A staff without a last bar runs to the
  // end, so moving a section means changing the first bar of the staves that enter and the last
  // bar of those that make way. The cymbal's eight-bar pattern comes round with each section and
  // marks its start.
  return {
      .name = "Heist",
      .beatsPerMinute = 124,
      .barCount = 24,
      .front = {{Reed, 0.22f, kVerse, 1, 8},
                {Brass, 0.32f, kVerse, 9, 16},
                {Marimba, 0.12f, kVerse, 9, 16},
                {Brass, 0.3f, kChorus, 17},
                {Keys, 0.11f, kStabs, 1, 16},
                {Strings, 0.11f, kPads, 17}},
      .rhythm = {{SynthBass, 0.42f, kVerseBass, 1, 16},
                 {SynthBass, 0.38f, kChorusBass, 17},
                 {Kick, 0.65f, "X . . x . . X . . . X . . . . .", 1, 16},
                 {Kick, 0.65f, "X X X X", 17},
                 {Snare, 0.5f,
                  ". X . X | . . . . X . . x . . . . X . . . | . X . X | . . . . X . . . . x . x X . X x"},
                 {HiHat, 0.3f, "X x X x X x X x", 1, 8},
                 {HiHat, 0.28f, "x x X x x x X x x x X x x x X x", 9},
                 {Cymbal, 0.3f, "X . | . | . | . | . | . | . | ."}}};
}

/// A tiptoe in C minor, with a clock ticking under it.
Score BonusScore() {
  constexpr std::string_view kTune =
      "G4 . C5 . Eb5 D5 C5 . | F#5 G5 . . Eb5 . . . | Ab4 . C5 . F5 Eb5 C5 . | C#5 D5 . . B4 . . . |"
      "G4 . C5 . Eb5 F5 G5 . | Ab5 G5 . Eb5 C5 . . . | D5 . F5 Ab5 G5 . B4 D5 | C5 . G4 . C5 . . . |"
      "F5 Ab5 C6 . Ab5 . F5 . | D5 F5 Bb5 . F5 . D5 . | Eb5 G5 Bb5 . G5 . Eb5 D5 | C5 . Eb5 . Ab5 . . . |"
      "Ab5 G5 F5 . D5 . F5 . | G5 F5 Eb5 . C5 . Eb5 . | D5 . F#5 . A5 . C6 . | B5 . G5 . F5 Eb5 D5 B4";
  constexpr std::string_view kPlucks =
      ". Eb4+G4 . Eb4+G4 | . Eb4+G4 . C4+G4 | . C4+F4 . C4+Ab4 | . D4+F4 . B3+F4 |"
      ". Eb4+G4 . Eb4+G4 | . C4+Eb4 . Eb4+Ab4 | . F4+Ab4 . D4+F4 | . Eb4+G4 . .";
  constexpr std::string_view kPads =
      "Ab3+C4+F4 | Bb3+D4+F4 | G3+Bb3+Eb4 | Ab3+C4+Eb4 | Ab3+D4+F4 | G3+C4+Eb4 | A3+C4+F#4 | G3+B3+F4";
  constexpr std::string_view kSteps =
      "C2 . G2 . | C3 . G2 F#2 | F2 . C3 Ab2 | G2 . D2 G2 | C2 . G2 . | Ab2 . Eb2 . | D2 . G2 . | C3 G2 C2 "
      "E2 |"
      "F2 . C3 F2 | Bb2 . F2 D2 | Eb2 . Bb2 G2 | Ab2 . Eb2 . | D2 . Ab2 F2 | C2 . G2 Eb2 | D2 . A2 F#2 | G2 "
      "F2 Eb2 D2";
  // The piece changes at bar 9, where the plucks and the bell stop and the pads and the hi-hat
  // come in. The bell's four bars are played twice before that, so C6 and G6 fall in bars 2 and 6,
  // D6 and G6 in bars 4 and 8.
  return {.name = "Bonus",
          .beatsPerMinute = 116,
          .swing = 0.06f,
          .front = {{Marimba, 0.42f, kTune},
                    {Pizzicato, 0.14f, kPlucks, 1, 8},
                    {Strings, 0.08f, kPads, 9},
                    {Bell, 0.08f, ". | . . . . . . C6 G6 | . | . . . . . . D6 G6", 1, 8}},
          .rhythm = {{UprightBass, 0.5f, kSteps},
                     {WoodBlock, 0.16f, "X x X x"},
                     {Kick, 0.45f, "X . . . X . . x"},
                     {Brush, 0.26f, ". X . X"},
                     {HiHat, 0.2f, "x X x X x X x X", 9}}};
}

}  // namespace

ClipPtr MusicClip(Music music) {
  // All three are set up on the first call, whichever is asked for, and kept until the program
  // ends, so later calls share the same clips. Their order must match the Music enum.
  static const std::array clips = {Perform(HideoutScore()), Perform(HeistScore()), Perform(BonusScore())};
  // `at` throws for a value beyond the three instead of reading past the array.
  return clips.at(static_cast<size_t>(music));
}

}  // namespace lf
