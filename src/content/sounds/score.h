#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/sounds/instruments.h"
#include "engine/audio/audio_clip.h"

namespace lf {

/// What one instrument plays. `bars` are divided by "|", and each bar evenly among its steps: a note
/// ("F#4"), a chord ("A3+C4+E4"), a loud or soft stroke ("X", "x"), a hold ("-") or a rest (".").
struct Staff {
  instruments::Instrument instrument;
  float level = 1;
  std::string_view bars;
  /// It comes in here, and is repeated until the piece ends or `lastBar` has been played.
  int firstBar = 1;
  int lastBar = 0;
};

/// A piece in four-four time.
struct Score {
  std::string name;
  float beatsPerMinute = 120;
  int barCount = 16;
  /// How late every off-beat eighth comes, as a share of a beat.
  float swing = 0;
  /// These sound in a room with an echo,
  std::vector<Staff> front;
  /// and these stay dry.
  std::vector<Staff> rhythm;
};

/// A clip that loops without a seam.
ClipPtr Perform(const Score& score);

}  // namespace lf
