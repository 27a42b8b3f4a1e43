#include "modes/bonus/security.h"

#include <cmath>

#include "actors/player/player_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "frame/global_events.h"
#include "frame/parameters.h"
#include "frame/tags.h"

namespace lf {
namespace {

constexpr float kBeamSpeed = 30;
constexpr float kLongestBeam = 999;
constexpr float kMarkerOffset = 0.2f;
// A switch due on a frame's time happens on that frame, though the clock adds up in steps.
constexpr double kClockSlack = 1e-5;
// A beam that ends exactly on something has to go on finding it, or its end would flicker.
constexpr float kBeamSlack = 0.01f;

constexpr float kGuardSpeed = 3;
constexpr float kPointReached = 0.2f;
constexpr float kGuardTurnSeconds = 0.15f;
constexpr float kBlendPerSpeed = 0.25f;

constexpr float kHandsUpPerSecond = 2;

}  // namespace

void LaserDetector::OnStart() {
  line = object().Get<LineRenderer>();
  startedAt = world().Time();
}

// The one clock of the cycle, worked out from the time rather than counted by waits: the beam and its
// warning lights both read it, so that the lights are red on every frame on which the beam can catch,
// and warn before.
bool LaserDetector::EnableDisable(double seconds) const {
  seconds += kClockSlack;
  if (seconds < startDelay) return false;
  return std::fmod(seconds - startDelay, static_cast<double>(upTime) + downTime) < upTime;
}

bool LaserDetector::OnAfter(float seconds) const {
  return EnableDisable(world().Time() - startedAt + seconds);
}

void LaserDetector::OnFrame() {
  enabled = OnAfter(0);
  std::optional<RayHit> hit;
  if (enabled)
    hit =
        world().Service<Physics>().Raycast(object().Position(), object().Forward(), dist + kBeamSlack, layer);
  dist = hit ? hit->distance : MoveTowards(dist, enabled ? kLongestBeam : 0, kBeamSpeed * dt());
  line->points.at(1) = kForward * dist;
  point->SetLocalPosition(kForward * (dist - kMarkerOffset));
  if (hit && hit->collider->object().tag == tags::kPlayer) GlobalEvents::touchedPlayer.Raise();
}

void TriggerPlayer::OnEnter(Collider& other) {
  if (other.object().tag == tags::kPlayer) GlobalEvents::touchedPlayer.Raise();
}

void GuardMovement::OnStart() {
  player = world().GetByTag(tags::kPlayer);
  agent->speed = kGuardSpeed;
  GlobalEvents::touchedPlayer.Listen(*this, &GuardMovement::Touched);
}

void GuardMovement::OnFrame() {
  const Vec3 position = object().Position();
  const Vec3 movePoint = movePositionsHolder->Child(moveIndex).Position();
  agent->SetDestination(movePoint);
  if (HorizontalDistance(position, movePoint) < kPointReached) {
    moveIndex = (moveIndex + 1) % movePositionsHolder->ChildCount();
  }
  const Vec3 facing = playerCaught ? player->Position() - position : agent->Velocity();
  turn.Toward(*modelHolder, LookRotation(Flat(facing)), kGuardTurnSeconds);
  anim->SetFloat(parameters::kMoveForward, glm::length(agent->Velocity()) * kBlendPerSpeed);
  anim->SetFloat(parameters::kMoveSide, 0);
}

void GuardMovement::Touched() {
  playerCaught = true;
  agent->stopped = true;
}

void PlayerBonus::OnStart() { GlobalEvents::touchedPlayer.Listen(*this, &PlayerBonus::Touched); }

void PlayerBonus::Touched() {
  playerScript->canMove = false;
  GlobalEvents::lockPaintings.Raise();
  ik->leftHand.target = leftHand;
  ik->rightHand.target = rightHand;
  touched = true;
}

void PlayerBonus::OnFrame() {
  if (touched) ik->weight = MoveTowards(ik->weight, 1, kHandsUpPerSecond * dt());
}

}  // namespace lf
