#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"

namespace lf {

class AudioOut;
class AudioSource;

/// The listener, and the clock of every source that plays.
class Audio {
 public:
  /// Of the whole output, from 0 to 1. It outlives scene loads.
  float listenerVolume = 1;
  /// Hears of every source as it starts to play.
  std::function<void(const AudioSource&)> onPlay;

  explicit Audio(AudioOut& out) : out(out) {}

  /// False where nothing can be heard, and no samples need be made.
  bool Audible() const;
  void Step(float realSeconds);

 private:
  friend class AudioSource;

  void Start(AudioSource& source);

  AudioOut& out;
  std::vector<Ref<AudioSource>> sources;
};

}  // namespace lf
