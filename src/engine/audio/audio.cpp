#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "platform/audio_out.h"

namespace lf {

bool Audio::Audible() const { return out.Driver() != AudioDriver::None; }

void Audio::Start(AudioSource& source) {
  if (std::ranges::find(sources, Ref(source)) == sources.end()) sources.emplace_back(source);
  if (onPlay) onPlay(source);
}

void Audio::Step(float realSeconds) {
  out.SetVolume(listenerVolume);
  // A frame never waits for samples, except where the mix is being recorded.
  const bool waitForSamples = out.Driver() == AudioDriver::Loopback;
  std::erase_if(sources, [&](const Ref<AudioSource>& source) {
    return !source || !source->Advance(realSeconds, waitForSamples);
  });
}

}  // namespace lf
