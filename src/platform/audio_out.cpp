#include "platform/audio_out.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/log.h"

namespace lf {
namespace {

// The sound card is kept about 45 ms ahead: little enough that a tap is heard at once, and enough that
// a busy frame does not starve it.
constexpr int kStreamSamples = 512;
constexpr int kStreamBlocks = 4;
constexpr auto kPumpPause = std::chrono::milliseconds(3);
/// While the sound card is gone the mix goes on at its own pace, heard by no one, and the card is looked
/// for again now and then.
constexpr auto kBlockTime = std::chrono::microseconds(1'000'000 * kStreamSamples / kSampleRate);
constexpr auto kReopenPause = std::chrono::seconds(3);
/// How long a card that was opened again must play before it counts as back.
constexpr auto kBackAfter = std::chrono::seconds(1);

}  // namespace

/// The voices are mixed in mono on a loopback device of their own, so that the whole mix can pass
/// through the master stage. A sound card, where there is one, plays the result as one stream, the same
/// on both sides.
struct AudioOut::Device {
  explicit Device(bool soundCard) : mixer(alcLoopbackOpenDeviceSOFT(nullptr)) {
    if (!mixer) return;
    const ALCint mixAttributes[] = {ALC_OUTPUT_LIMITER_SOFT,
                                    ALC_FALSE,
                                    ALC_HRTF_SOFT,
                                    ALC_FALSE,
                                    ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_MONO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY,
                                    kSampleRate,
                                    0};
    mixContext = alcCreateContext(mixer, mixAttributes);
    if (!mixContext) return;
    alcMakeContextCurrent(mixContext);
    if (soundCard) {
      const bool opened = OpenSoundCard();
      alcSetThreadContext(nullptr);
      if (!opened) return;
      pump = std::jthread([this](const std::stop_token& stop) { Pump(stop); });
    }
    working = true;
  }

  ~Device() {
    pump = {};
    if (card) {
      alcSetThreadContext(cardContext);
      CloseSoundCard();
    }
    if (mixContext) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(mixContext);
    }
    if (mixer) alcCloseDevice(mixer);
  }

  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  /// Leaves its context as the thread's own.
  bool OpenSoundCard() {
    const std::scoped_lock hold(cardLock);
    card = alcOpenDevice(nullptr);
    if (!card) return false;
    const ALCint attributes[] = {
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, ALC_HRTF_SOFT, ALC_FALSE, ALC_FREQUENCY, kSampleRate, 0};
    cardContext = alcCreateContext(card, attributes);
    if (!cardContext || !alcSetThreadContext(cardContext)) {
      CloseSoundCard();
      return false;
    }
    alGenSources(1, &stream);
    alSourcei(stream, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(stream, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    streamBuffers.resize(kStreamBlocks);
    alGenBuffers(kStreamBlocks, streamBuffers.data());
    if (paused) alcDevicePauseSOFT(card);
    return true;
  }

  /// With its context as the thread's own, if it has one.
  void CloseSoundCard() {
    if (cardContext) {
      alDeleteSources(1, &stream);
      alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
      alcSetThreadContext(nullptr);
      alcDestroyContext(cardContext);
    }
    if (card) alcCloseDevice(card);
    card = nullptr;
    cardContext = nullptr;
    stream = 0;
    streamBuffers.clear();
  }

  bool CardConnected() const {
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(card, ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
  }

  void SetCardPaused(bool pause) {
    const std::scoped_lock hold(cardLock);
    paused = pause;
    if (!card) return;
    if (pause) {
      alcDevicePauseSOFT(card);
    } else {
      alcDeviceResumeSOFT(card);
    }
  }

  /// The next samples of the mix, mastered.
  void Render(std::span<float> samples) {
    alcRenderSamplesSOFT(mixer, samples.data(), static_cast<ALCsizei>(samples.size()));
    master.Process(samples);
  }

  /// Keeps the sound card's queue full, for as long as the game runs, and opens it again when it has
  /// been lost.
  void Pump(const std::stop_token& stop) {
    alcSetThreadContext(cardContext);
    std::vector<ALuint> spare = streamBuffers;
    std::vector<float> mono(kStreamSamples);
    std::vector<float> stereo(2 * kStreamSamples);
    auto nextLook = std::chrono::steady_clock::now();
    auto openedAt = nextLook;
    bool lost = false;
    while (!stop.stop_requested()) {
      const auto now = std::chrono::steady_clock::now();
      if (!card || !CardConnected()) {
        if (card) {
          if (!std::exchange(lost, true))
            LogWarning("the sound card was lost; the game looks for it again every few seconds");
          const std::scoped_lock hold(cardLock);
          CloseSoundCard();
          nextLook = now + kReopenPause;
        }
        Render(mono);
        std::this_thread::sleep_for(kBlockTime);
        if (now < nextLook) continue;
        nextLook = now + kReopenPause;
        if (OpenSoundCard()) {
          openedAt = now;
          spare = streamBuffers;
        }
        continue;
      }
      if (lost && now - openedAt > kBackAfter) {
        lost = false;
        LogInfo("the sound card is back");
      }
      ALint played = 0;
      alGetSourcei(stream, AL_BUFFERS_PROCESSED, &played);
      for (; played > 0; --played) alSourceUnqueueBuffers(stream, 1, &spare.emplace_back());
      for (; !spare.empty(); spare.pop_back()) {
        Render(mono);
        for (size_t i = 0; i < mono.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = mono[i];
        alBufferData(spare.back(), AL_FORMAT_STEREO_FLOAT32, stereo.data(),
                     static_cast<ALsizei>(stereo.size() * sizeof(float)), kSampleRate);
        alSourceQueueBuffers(stream, 1, &spare.back());
      }
      // After a stall the stream has run dry and stopped; it starts again with what is queued.
      ALint state = 0;
      alGetSourcei(stream, AL_SOURCE_STATE, &state);
      if (state != AL_PLAYING) alSourcePlay(stream);
      std::this_thread::sleep_for(kPumpPause);
    }
    if (card) alSourceStop(stream);
    alcSetThreadContext(nullptr);
  }

  ALCdevice* mixer;
  ALCcontext* mixContext = nullptr;
  MasterStage master{MasterStage::kGame, kSampleRate};
  ALCdevice* card = nullptr;
  ALCcontext* cardContext = nullptr;
  ALuint stream = 0;
  std::vector<ALuint> streamBuffers;
  /// Holds the card while the pump opens or closes it.
  std::mutex cardLock;
  bool paused = false;
  bool working = false;
  std::jthread pump;
};

AudioOut::AudioOut(AudioDriver wanted) {
  if (wanted == AudioDriver::None) return;
  // The sound library's own complaints, about a card that is missing for one, would fill the log: the
  // game says what matters itself. A level that the user set stands.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  device = std::make_unique<Device>(wanted == AudioDriver::SoundCard);
  if (device->working) {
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
  if (driver == AudioDriver::SoundCard) device->SetCardPaused(paused);
}

std::vector<float> AudioOut::Listen(int samples) {
  std::vector<float> mix(samples);
  if (driver == AudioDriver::Loopback) device->Render(mix);
  return mix;
}
void AudioOut::SetMaster(const MasterStage::Settings& settings) {
  if (driver == AudioDriver::Loopback) device->master = MasterStage(settings, kSampleRate);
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
