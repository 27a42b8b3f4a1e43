#pragma once

#include "frame/game_controller.h"

namespace lf {

class Animator;
class ParticleSystem;

/// Tells the player's animator whether the game is being played.
class PlayerAnimation : public Component {
 public:
  Ref<Animator> animator;

  void SetAnimationState(GameController::GameState gameState) const;
  static int levelStateToInt(GameController::GameState gameState);
};

/// The splash and the ripples of a player in water.
class PlayerParticles : public Component {
 public:
  Ref<ParticleSystem> waterSplash;
  Ref<ParticleSystem> waterRipples;
  Ref<Object> playerPos;

  void WaterSplash(Vec3 pos) const;
  void PlayWaterRipples() const;
  void StopWaterRipples() const;

 private:
  void OnFrame() override;
};

}  // namespace lf
