#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/graphics.h"

namespace lf {

enum class ParticleShape {
  Glow,     ///< A soft spot.
  Disc,     ///< A puff or a drop.
  Star,     ///< A four-pointed glint.
  Ring,     ///< Facing the camera.
  Ripple,   ///< A ring that lies flat.
  Confetti  ///< A tumbling slip of paper, or a chip.
};

/// What a particle system throws. Each pair is the range that a particle's value is drawn from.
struct ParticleStyle {
  ParticleShape shape = ParticleShape::Glow;
  /// Adds light where the others cover.
  bool additive = false;
  /// Each particle takes one.
  std::vector<Color> colors{kWhite};

  int burst = 10;      ///< Thrown at once by `Play`.
  float rate = 0;      ///< Thrown each second after that.
  float duration = 0;  ///< For how long; `kInfinity` until it is stopped.

  Vec2 lifetime{0.5f, 0.8f};
  Vec2 size{0.3f, 0.5f};  ///< Across.
  float endScale = 1;     ///< Its size at death against its size at birth.
  Vec2 speed{1, 3};
  Vec3 direction = kUp;  ///< In the object's space.
  float spread = 180;    ///< Degrees off `direction`, at most.
  Vec3 area{0};          ///< Half the size of the box that they start in.
  float gravity = 0;     ///< Downward, in units a second squared.
  float drag = 0;        ///< The rate at which speed is lost, each second.
  float spin = 0;        ///< Degrees a second, at most, either way.
};

/// Throws particles from its object. They move in the world, in game time, and fade out at the end.
class ParticleSystem : public Listed<ParticleSystem> {
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float age;
    float lifetime;
  };

  ParticleStyle style;
  /// Plays whenever it wakes.
  bool playOnEnable = false;

  explicit ParticleSystem(ParticleStyle style = {}) : style(std::move(style)) {}

  /// From the start, also if it is playing.
  void Play();
  /// What is in the air lives on.
  void Stop() { remaining = 0; }
  void Emit(int count);
  /// Throwing. One that has only a burst plays until that has died.
  bool IsPlaying() const { return remaining > 0; }

  const std::vector<Particle>& Particles() const { return particles; }

 private:
  void OnEnable() override;
  void OnAfterFrame() override;
  void OnDisable() override;

  std::vector<Particle> particles;
  float remaining = 0;
  float owed = 0;
  bool playDue = false;
};

}  // namespace lf
