#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "frame/global_ref.h"
#include "frame/start_order.h"

namespace lf {

/// A scene's one player of sound: effects by type from a fixed pool of sources, and the music.
class SoundController : public Component {
 public:
  enum class SoundType {
    Click,
    GroundCollide,
    Clank,
    Pickup,
    Hit,
    Shoot,
    Loot,
    GiveOrder,
    Death,
    Buy,
    Unlock,
    Alarm,
    DriveAway,
    OpenShop,
    OpenMap,
    Hello,
    Bye,
    BonusVictory,
    SpecialPopIn,
    AdPanel,
  };
  enum class MusicFilter { None, LowPass, HighPass, Both };

  struct SoundEffect {
    ClipPtr clip;
    /// If there are any, one of these is played instead.
    std::vector<ClipPtr> clips;
    SoundType soundType = SoundType::Click;
    float volume = 1;
    float pitch = 1;
    // A progressive series rises by `pitchDelta` with each play, and starts over after a pause.
    float startPitch = 1;
    float currPitch = 0;  ///< 0 before its first play.
    float pitchDelta = 0;
    float pitchResetAfterSecond = 0;  ///< 0 for never.
    SequenceHandle resetSequence;
    float minPitch = 1;
    float maxPitch = 1;
    std::vector<float> possiblePitches;
  };

  static constexpr int PoolSize = 30;

  std::vector<SoundEffect> soundEffects;
  std::vector<ClipPtr> musicClips;
  MusicFilter musicFilter = MusicFilter::None;
  float musicVolume = 1;
  /// Plays the list in order, each clip after the last.
  bool autoNext = false;
  bool autoPlay = false;
  bool randomMusic = false;

  /// Returns the index of the source used: -1 if none is free or the type has no entry, and 0 if
  /// effects are switched off. A `pitch` of 0 leaves it to the entry.
  int PlaySoundEffect(SoundType soundType, bool randomPitch = false, bool proggresivePitch = false,
                      bool randomPitchFixedValues = false, float pitch = 0);
  void StopPlaying(int index);
  void stopPlayingAll();
  void ResetSoundEffect(SoundType soundType);

  void PlayMusic(int clip);
  void StopMusic() { _musicSource->Stop(); }
  /// Sweeps a filter of the music in or out.
  void SwitchMusicFilter(bool activateFilter);
  void SwitchMusicFilter(bool activateFilter, MusicFilter filterMode);

 private:
  int StartOrder() const override { return kStartOrderSound; }
  void OnStart() override;
  void OnFrame() override;

  void AddMusicSource();
  float NextProgressivePitch(SoundEffect& effect);

  Ref<AudioSource> _musicSource;
  Ref<AudioFilter> _highPassFilter;
  Ref<AudioFilter> _lowPassFilter;
  std::array<Ref<AudioSource>, PoolSize> _effectSources;
  int _currentMusic = 0;
};

using SoundType = SoundController::SoundType;

/// Plays an effect through the scene's sound controller.
inline void PlaySound(SoundType type) { GlobalRef::soundController->PlaySoundEffect(type); }
/// The same at a random pitch.
inline void PlayVariedSound(SoundType type) { GlobalRef::soundController->PlaySoundEffect(type, true); }

}  // namespace lf
