/*
 * Each call looks its type up in the list again and drives the system found there, so calls for
 * one type share and move the same system.
 */
#include "frame/particles_controller.h"

namespace lf {

ParticleSystem* ParticlesController::SystemOf(TypeOfParticleToEmit type) const {
  for (const ParticleItem& item : _particleItems) {
    // The first entry of a type wins, even if it holds no system; a later one is never reached.
    if (item.type == type) return item.ps.Get();
  }
  return nullptr;
}

void ParticlesController::Emit(TypeOfParticleToEmit type) {
  if (ParticleSystem* system = SystemOf(type)) system->Emit(1);
}

void ParticlesController::EmitAt(TypeOfParticleToEmit type, Vec3 position, int count) {
  ParticleSystem* system = SystemOf(type);
  if (!system) return;
  system->object().SetPosition(position);
  system->Emit(count);
}

void ParticlesController::PlayAt(TypeOfParticleToEmit type, Vec3 position, float scaleFactor) {
  ParticleSystem* system = SystemOf(type);
  if (!system) return;
  system->object().SetPosition(position);
  if (scaleFactor != 0) system->object().SetLocalScale(Vec3(scaleFactor));
  system->Play();
}

}  // namespace lf
