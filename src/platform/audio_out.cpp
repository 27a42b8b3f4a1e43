#include "platform/audio_out.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "platform/log.h"

namespace lf {

struct AudioOut::Device {
  explicit Device(bool loopback)
      : handle(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr)) {
    if (!handle) return;
    std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (loopback) {
      attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate});
    }
    attributes.push_back(0);
    context = alcCreateContext(handle, attributes.data());
    if (context) alcMakeContextCurrent(context);
  }
  ~Device() {
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (handle) alcCloseDevice(handle);
  }

  ALCdevice* handle;
  ALCcontext* context = nullptr;
};

AudioOut::AudioOut(AudioDriver wanted) {
  if (wanted == AudioDriver::None) return;
  device = std::make_unique<Device>(wanted == AudioDriver::Loopback);
  if (device->context) {
    driver = wanted;
  } else {
    device.reset();
    LogWarning("no sound card was found, so the game is silent");
  }
}

AudioOut::~AudioOut() = default;

void AudioOut::SetVolume(float volume) {
  if (device) alListenerf(AL_GAIN, volume);
}

void AudioOut::SetPaused(bool paused) {
  if (driver != AudioDriver::SoundCard) return;
  paused ? alcDevicePauseSOFT(device->handle) : alcDeviceResumeSOFT(device->handle);
}

std::vector<float> AudioOut::Listen(int samples) {
  std::vector<float> mix(samples);
  if (driver == AudioDriver::Loopback) alcRenderSamplesSOFT(device->handle, mix.data(), samples);
  return mix;
}

Voice::Voice() {
  alGenSources(1, &source);
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
  alDeleteSources(1, &source);
  alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

void Voice::Set(float volume, float pitch) {
  alSourcef(source, AL_GAIN, std::max(volume, 0.0f));
  alSourcef(source, AL_PITCH, pitch);
}

void Voice::Queue(std::span<const float> samples) {
  // A voice that ran dry would otherwise play its old blocks again when it is restarted.
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  BlocksLeft();

  if (spare.empty()) {
    alGenBuffers(1, &buffers.emplace_back());
    spare.push_back(buffers.back());
  }
  alBufferData(spare.back(), AL_FORMAT_MONO_FLOAT32, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), kSampleRate);
  alSourceQueueBuffers(source, 1, &spare.back());
  spare.pop_back();
  if (state != AL_PLAYING) alSourcePlay(source);
}

int Voice::BlocksLeft() {
  ALint played = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
  for (; played > 0; --played) alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
  return static_cast<int>(buffers.size() - spare.size());
}

}  // namespace lf
