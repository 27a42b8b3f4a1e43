#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/audio_out_master.h"

namespace lf {

/// All sound is mono, at this many samples a second.
inline constexpr int kSampleRate = 44'100;

enum class AudioDriver {
  None,
  SoundCard,  ///< Falls back to `None` where there is none.
  Loopback,   ///< Mixes only when `AudioOut::Listen` asks.
};

/// Mixes the voices and sends the mix out through the master stage, so that the game is as loud as
/// others and no number of voices can clip.
class AudioOut {
 public:
  explicit AudioOut(AudioDriver wanted);
  ~AudioOut();

  AudioDriver Driver() const { return driver; }
  void SetVolume(float volume);
  /// Holds every voice where it is, and lets the sound card rest.
  void SetPaused(bool paused);
  /// The next samples of the loopback mix.
  std::vector<float> Listen(int samples);
  /// For a loopback mix, before the first sample is heard.
  void SetMaster(const MasterStage::Settings& settings);

 private:
  struct Device;

  AudioDriver driver = AudioDriver::None;
  std::unique_ptr<Device> device;
};

/// One channel of the mix, which plays what is queued on it. It needs an `AudioOut` with a driver.
class Voice {
 public:
  Voice();
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void Set(float volume, float pitch);
  void Queue(std::span<const float> samples);
  /// How many of the queued blocks have not yet been played to their end.
  int BlocksLeft();

 private:
  unsigned source = 0;
  std::vector<unsigned> buffers;
  std::vector<unsigned> spare;
};

}  // namespace lf
