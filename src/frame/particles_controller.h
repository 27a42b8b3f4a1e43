#pragma once

#include <vector>

#include "engine/render/particle_system.h"

namespace lf {

enum class TypeOfParticleToEmit {
  WoodChunks,
  WaterSplashPiranha,
  PiranhaDeathSplash,
  GroundSlam,
  BaloonPop,
  BlobSpawnParticle,
  NovaExplosion,
};

struct ParticleItem {
  TypeOfParticleToEmit type;
  Ref<ParticleSystem> ps;
};

/// A scene's particle systems by type. A type that it does not hold shows nothing.
class ParticlesController : public Component {
 public:
  static inline Ref<ParticlesController> instance;

  std::vector<ParticleItem> _particleItems;

  void Emit(TypeOfParticleToEmit type);
  void EmitAt(TypeOfParticleToEmit type, Vec3 position, int count);
  /// A `scaleFactor` of 0 keeps the system's scale.
  void PlayAt(TypeOfParticleToEmit type, Vec3 position, float scaleFactor);

 private:
  void OnCreate() override { instance = this; }

  ParticleSystem* SystemOf(TypeOfParticleToEmit type) const;
};

}  // namespace lf
