#include "content/sounds/sounds.h"

#include "content/sounds/effects.h"
#include "content/sounds/music.h"
#include "engine/audio/audio.h"
#include "engine/scene/world.h"

namespace lf {
namespace {

constexpr float kMusicVolume = 0.36f;

}  // namespace

SoundController& AddSoundController(World& world, Music music) {
  auto& controller = world.Create("Sound Controller").Add<SoundController>();
  controller.soundEffects = EffectCatalogue();
  controller.musicClips = {MusicClip(music)};
  controller.musicVolume = kMusicVolume;
  controller.autoPlay = true;
  if (world.Service<Audio>().Audible()) {
    // Made in the background now, so that none is late the first time it is played.
    for (const auto& effect : controller.soundEffects) effect.clip->Prepare();
    MusicClip(Music::Heist)->Prepare();
  }
  return controller;
}

}  // namespace lf
