/*
 * Makes a clip's samples on another thread at first demand and keeps them in a shared future,
 * which Prepare polls and Samples waits for.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/audio_out.h"

namespace lf {

AudioClip::AudioClip(std::string name, float seconds, Synthesis synthesis)
    : name(std::move(name)), seconds(seconds), synthesis(std::move(synthesis)) {}

bool AudioClip::Prepare() const {
  if (!samples.valid()) {
    // Captures copies, so the task does not touch the clip. Even zero seconds yield one sample.
    samples = std::async(std::launch::async, [seconds = seconds, synthesis = synthesis] {
      std::vector<float> made(std::max(1L, std::lround(double{seconds} * kSampleRate)));
      if (synthesis) synthesis(made);
      return made;
    });
  }
  return samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::span<const float> AudioClip::Samples() const {
  Prepare();
  return samples.get();
}

}  // namespace lf
