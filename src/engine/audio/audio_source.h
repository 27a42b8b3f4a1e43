#pragma once

#include <memory>
#include <span>

#include "engine/audio/biquad.h"
#include "engine/scene/component.h"

namespace lf {

class AudioClip;
class Voice;

/// Plays one clip at a time, in real time whatever the time scale. It knows from the clip's length and
/// its pitch whether it is playing, so the answer is the same with or without a sound card.
class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;

  AudioSource();
  ~AudioSource() override;

  /// From the start. Without a clip, or on an inactive object, nothing plays.
  void Play();
  void Stop();
  bool IsPlaying() const { return secondsLeft > 0; }

 private:
  friend class Audio;

  void OnDisable() override { Stop(); }

  /// Returns false once it has nothing more to do.
  bool Advance(float realSeconds, bool waitForSamples);
  void Feed();

  std::shared_ptr<const AudioClip> playing;
  float secondsLeft = 0;
  std::unique_ptr<Voice> voice;
  size_t nextSample = 0;
};

/// While enabled, filters what the source on the same object plays.
class AudioFilter : public Component {
 public:
  float cutoff;  ///< In hertz.

  void Apply(std::span<float> samples);

 protected:
  AudioFilter(Biquad::Pass pass, float cutoff) : cutoff(cutoff), pass(pass) {}

 private:
  Biquad::Pass pass;
  Biquad biquad;
};

class LowPassFilter : public AudioFilter {
 public:
  LowPassFilter() : AudioFilter(Biquad::Pass::Low, 20'000) {}
};

class HighPassFilter : public AudioFilter {
 public:
  HighPassFilter() : AudioFilter(Biquad::Pass::High, 10) {}
};

}  // namespace lf
