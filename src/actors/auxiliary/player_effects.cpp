/*
 * Passes the game state to the player's animator as 1 for playing and 0 for anything else, and
 * drives the two water effects, with the ripples moved to the player each frame.
 */
#include "actors/auxiliary/player_effects.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "frame/parameters.h"

namespace lf {

void PlayerAnimation::SetAnimationState(GameController::GameState gameState) const {
  animator->SetInt(parameters::kMoveState, levelStateToInt(gameState));
}

int PlayerAnimation::levelStateToInt(GameController::GameState gameState) {
  return gameState == GameController::GameState::Playing ? 1 : 0;
}

void PlayerParticles::OnFrame() { waterRipples->object().SetPosition(playerPos->Position()); }

void PlayerParticles::WaterSplash(Vec3 pos) const {
  waterSplash->object().SetPosition(pos);
  waterSplash->Play();
}

void PlayerParticles::PlayWaterRipples() const {
  // Can be called repeatedly while the player wades, since ripples that are already playing are
  // left alone.
  if (!waterRipples->IsPlaying()) waterRipples->Play();
}

void PlayerParticles::StopWaterRipples() const { waterRipples->Stop(); }

}  // namespace lf
