#pragma once

#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace lf {

/// A sound of known length, whose samples are made only if it is ever heard.
class AudioClip {
 public:
  /// Adds the sound to silence of the clip's length. It runs on a thread of its own.
  using Synthesis = std::function<void(std::span<float>)>;

  /// Without a synthesis the clip is silent.
  AudioClip(std::string name, float seconds, Synthesis synthesis = {});

  const std::string& Name() const { return name; }
  float Seconds() const { return seconds; }

  /// Starts making the samples, and tells whether `Samples` would return without waiting.
  bool Prepare() const;
  std::span<const float> Samples() const;

 private:
  std::string name;
  float seconds;
  Synthesis synthesis;
  mutable std::shared_future<std::vector<float>> samples;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace lf
