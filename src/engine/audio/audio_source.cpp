#include "engine/audio/audio_source.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/world.h"
#include "platform/audio_out.h"

namespace lf {
namespace {

// About 0.3 s is queued: enough to play on through a scene load, and little for a filter to lag by.
constexpr size_t kBlockSamples = 1024;
constexpr int kBlocksAhead = 13;
constexpr float kLowestPitch = 0.01f;

}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::Play() {
  Stop();
  if (!clip || !Enabled() || !object().Active()) return;
  playing = clip;
  secondsLeft = clip->Seconds();
  nextSample = 0;
  auto& audio = world().Service<Audio>();
  if (audio.Audible()) voice = std::make_unique<Voice>();
  audio.Start(*this);
}

void AudioSource::Stop() {
  secondsLeft = 0;
  voice.reset();
}

bool AudioSource::Advance(float realSeconds, bool waitForSamples) {
  const float speed = std::max(pitch, kLowestPitch);
  if (!loop) secondsLeft -= realSeconds * speed;
  if (voice && (waitForSamples || playing->Prepare())) {
    voice->Set(volume, speed);
    Feed();
    // The sound card runs a little behind the game, so the voice is left to finish by itself.
    if (voice->BlocksLeft() == 0) voice.reset();
  }
  return IsPlaying() || voice;
}

void AudioSource::Feed() {
  const std::span<const float> samples = playing->Samples();
  std::vector<float> block;
  for (int queued = voice->BlocksLeft(); queued < kBlocksAhead; ++queued) {
    if (loop) nextSample %= samples.size();
    const auto next = samples.subspan(nextSample, std::min(kBlockSamples, samples.size() - nextSample));
    if (next.empty()) return;
    nextSample += next.size();
    block.assign(next.begin(), next.end());
    for (AudioFilter* filter : object().FindAllBelow<AudioFilter>()) {
      if (filter->Enabled() && &filter->object() == &object()) filter->Apply(block);
    }
    voice->Queue(block);
  }
}

void AudioFilter::Apply(std::span<float> samples) {
  biquad.Tune(pass, cutoff);
  for (float& sample : samples) sample = biquad.Filter(sample);
}

}  // namespace lf
