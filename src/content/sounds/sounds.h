#pragma once

namespace lf {

class SoundController;
class World;

enum class Music { Hideout, Heist, Bonus };

/// A "Sound Controller" object with the whole catalogue of effects, which loops one piece of music.
SoundController& AddSoundController(World& world, Music music);

}  // namespace lf
