/*
 * Plays effects from a fixed set of sources and music from a source of its own, which can carry
 * filters. The sources and filters are made at the start, and playing, stopping and sweeping rely
 * on them. An effect call finds an idle source and the entry for its type, chooses clip and pitch,
 * and returns the source's index for a later stop. Rising pitches and filter sweeps run on as
 * sequences after the call that began them has returned.
 */
#include "frame/sound_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"
#include "frame/keys.h"
#include "platform/log.h"

namespace lf {
namespace {

using MusicFilter = SoundController::MusicFilter;

constexpr float kResetStartPitch = 0.7f;
constexpr float kSweepSeconds = 0.3f;

// Cutoffs in hertz. A sweep ends within `margin` of where it is going.
struct Sweep {
  float from;
  float to;
  float margin;
};
// A low pass dulls the music as its cutoff falls, and a high pass thins it as its cutoff rises, so
// the two sweep in opposite directions.
constexpr Sweep kLowPassIn{10'000, 300, 1};
constexpr Sweep kLowPassOut{300, 10'000, 1};
constexpr Sweep kHighPassIn{10, 2000, 10};
constexpr Sweep kHighPassOut{2000, 10, 1};

bool Known(MusicFilter filter) { return filter >= MusicFilter::None && filter <= MusicFilter::Both; }

// Sweeping in, the filter is enabled before the cutoff moves. Sweeping out, it stays enabled until
// the cutoff has arrived, so that the change is gradual.
Sequence RunSweep(Ref<AudioFilter> filter, Sweep sweep, bool activate) {
  if (activate) filter->SetEnabled(true);
  filter->cutoff = sweep.from;
  float velocity = 0;
  // The smoothing slows down near its target, so the loop ends within the margin: the high pass
  // going in stops once it is above 1990.
  while (std::abs(filter->cutoff - sweep.to) >= sweep.margin) {
    co_await NextFrame();
    filter->cutoff =
        SmoothDamp(filter->cutoff, sweep.to, velocity, kSweepSeconds, filter->world().DeltaTime());
  }
  if (!activate) filter->SetEnabled(false);
}

// The pointer leads into `soundEffects`, so that list must keep its elements in place while a wait
// is running.
Sequence RestartSeries(SoundController::SoundEffect* effect) {
  co_await Seconds(effect->pitchResetAfterSecond);
  effect->currPitch = effect->startPitch;
}

}  // namespace

void SoundController::OnStart() {
  GlobalRef::soundController = this;
  AddMusicSource();
  if (musicClips.size() == 1 && autoNext) {
    LogWarning("Auto next has been disabled, because there is only one music clip");
    autoNext = false;
  }
  for (Ref<AudioSource>& source : _effectSources)
    source = object().AddChild("Effect Source").Add<AudioSource>();
  // Refused only once the effects have their sources, so that a wrong filter costs the music alone.
  if (!Known(musicFilter)) throw std::out_of_range("musicFilter is not a music filter");
  if (autoPlay) PlayMusic(0);
}

void SoundController::AddMusicSource() {
  Object& music = object().AddChild("Music Source");
  _musicSource = music.Add<AudioSource>();
  // A single clip repeats by looping; with more, the source has to fall idle before the next can
  // follow.
  _musicSource->loop = musicClips.size() == 1;
  if (musicFilter == MusicFilter::HighPass || musicFilter == MusicFilter::Both) {
    _highPassFilter = music.Add<HighPassFilter>();
    _highPassFilter->SetEnabled(false);
  }
  if (musicFilter == MusicFilter::LowPass || musicFilter == MusicFilter::Both) {
    _lowPassFilter = music.Add<LowPassFilter>();
    _lowPassFilter->SetEnabled(false);
  }
}

void SoundController::OnFrame() {
  // An idle source is enough to start the next clip, so with `autoNext` the music begins even
  // without `autoPlay`.
  if (autoNext && !_musicSource->IsPlaying()) PlayMusic(0);
}

void SoundController::PlayMusic(int clip) {
  if (musicClips.empty()) return;
  const int count = static_cast<int>(musicClips.size());
  // A random choice comes before the list's order, and both override `clip`. With three clips,
  // `autoNext` alone plays 0, 1, 2 and then 0 again. With neither, `clip` is used as given, and an
  // index outside the list throws.
  if (randomMusic) {
    clip = world().LooksRandom().Int(0, count - 1);
  } else if (autoNext) {
    clip = _currentMusic;
  }
  _musicSource->clip = musicClips.at(static_cast<size_t>(clip));
  _musicSource->volume = musicVolume;
  _musicSource->Play();
  if (autoNext) _currentMusic = (_currentMusic + 1) % count;
}

int SoundController::PlaySoundEffect(SoundType soundType, bool randomPitch, bool proggresivePitch,
                                     bool randomPitchFixedValues, float pitch) {
  if (prefs().Get(keys::kUsingSound) == 0) return 0;
  const auto free = std::find_if(_effectSources.begin(), _effectSources.end(),
                                 [](const Ref<AudioSource>& source) { return !source->IsPlaying(); });
  const auto effect =
      std::find_if(soundEffects.begin(), soundEffects.end(),
                   [soundType](const SoundEffect& entry) { return entry.soundType == soundType; });
  // When all the sources are busy the new effect is dropped, and no running one is cut short.
  if (free == _effectSources.end() || effect == soundEffects.end()) return -1;

  // Not the rules' generator: a heist plays out the same with effects on or off.
  Random& looks = world().LooksRandom();
  AudioSource& source = **free;
  source.clip = effect->clips.empty() ? effect->clip : looks.Pick(effect->clips);
  // The first choice that applies wins: the rising series, a given pitch, the random range, the
  // fixed values, then the entry's own. A call with `randomPitch` and a `pitch` of 1.2 plays at
  // 1.2.
  if (proggresivePitch) {
    source.pitch = NextProgressivePitch(*effect);
  } else if (pitch != 0) {
    source.pitch = pitch;
  } else if (randomPitch) {
    source.pitch = looks.Range(effect->minPitch, effect->maxPitch);
  } else if (randomPitchFixedValues && !effect->possiblePitches.empty()) {
    source.pitch = looks.Pick(effect->possiblePitches);
  } else {
    source.pitch = effect->pitch;
  }
  source.volume = effect->volume;
  source.Play();
  return static_cast<int>(free - _effectSources.begin());
}

float SoundController::NextProgressivePitch(SoundEffect& effect) {
  // With a start of 1 and a delta of 0.1, the plays of a series get 1, 1.1 and 1.2.
  const float pitch = effect.currPitch == 0 ? effect.startPitch : effect.currPitch;
  effect.currPitch = pitch + effect.pitchDelta;
  if (effect.pitchResetAfterSecond != 0) {
    // The old wait is stopped first, or it would end the series too early. The pause is thus
    // counted from the latest play.
    effect.resetSequence.Stop();
    effect.resetSequence = StartSequence(RestartSeries(&effect));
  }
  return pitch;
}

void SoundController::StopPlaying(int index) {
  if (index >= 0) _effectSources.at(static_cast<size_t>(index))->Stop();
}

void SoundController::stopPlayingAll() {
  for (const Ref<AudioSource>& source : _effectSources) source->Stop();
}

void SoundController::ResetSoundEffect(SoundType soundType) {
  for (SoundEffect& effect : soundEffects) {
    if (effect.soundType == soundType) effect.startPitch = kResetStartPitch;
  }
}

void SoundController::SwitchMusicFilter(bool activateFilter) {
  if (musicFilter == MusicFilter::LowPass || musicFilter == MusicFilter::HighPass) {
    SwitchMusicFilter(activateFilter, musicFilter);
  } else {
    LogWarning("Music Filter: None or Both is selected");
  }
}

// The filter asked for must be one that `AddMusicSource` has added. `None` and `Both` are accepted
// here but start no sweep.
void SoundController::SwitchMusicFilter(bool activateFilter, MusicFilter filterMode) {
  if (!Known(filterMode)) throw std::out_of_range("filterMode is not a music filter");
  if (filterMode == MusicFilter::LowPass) {
    StartSequence(RunSweep(_lowPassFilter, activateFilter ? kLowPassIn : kLowPassOut, activateFilter));
  } else if (filterMode == MusicFilter::HighPass) {
    StartSequence(RunSweep(_highPassFilter, activateFilter ? kHighPassIn : kHighPassOut, activateFilter));
  }
}

}  // namespace lf
