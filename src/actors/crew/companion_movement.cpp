/*
 * Runs a helper frame by frame: it stands still while the player is down, otherwise walks or
 * carries a statue, and falls once when dead. Walk picks the destination from the order flags,
 * then turns the model and blends its animation, in that order. CompanionHealth sets the dead
 * flag, but the fall waits while the arrow is shown, so a started errand goes on. The arrow is
 * thus part of the control flow and not just a marker.
 */
#include "actors/crew/companion_movement.h"

#include "actors/crew/companion_health.h"
#include "actors/crew/companions_manager.h"
#include "actors/loot/painting.h"
#include "actors/loot/statue.h"
#include "actors/weapons/companion_shooting.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "frame/global_events.h"
#include "frame/keys.h"
#include "frame/scene_id.h"
#include "frame/tags.h"
#include "heist/level_manager.h"

namespace lf {
namespace {

constexpr Vec2 kVoicePitch{0.8f, 1.2f};
constexpr float kTightOffset = 2.5f;
constexpr float kTightFromPlayer = 1.4f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kSlowestTravel = 0.1f;
constexpr float kBlendScale = 2;
constexpr float kCorpseSeconds = 2;

}  // namespace

void CompanionMovement::OnStart() {
  randomPitch = random().Range(kVoicePitch.x, kVoicePitch.y);
  const bool inHideout = scenes().ActiveIndex() == static_cast<int>(SceneId::Hideout);
  // SpecialHelper has to run before this, or the special helper would be given a mask as well.
  if (!inHideout && !isSpecialHelper) random().Pick(masks)->SetActive(true);

  player = world().FindByTag(tags::kPlayer);
  agent = object().Get<NavAgent>();
  // Kept as the measure of full pace for the run animation, and as the speed to return to after an
  // export.
  startSpeed = agent->speed;
  StartSequence(formation.ChangeOffset(random()));
  cManager = CompanionsManager::In(world());
  GlobalEvents::playerDead.Listen(*this, &CompanionMovement::PlayerDead);
  GlobalEvents::playerRevive.Listen(*this, &CompanionMovement::PlayerRevive);
  levelManager = LevelManager::In(world());
  ragdoll.Gather(*modelHolder);
  // Remembers the grips on the gun, since carrying a load points the hands elsewhere and
  // ResetExport puts them back.
  leftArm = ik->leftHand.target;
  rightArm = ik->rightHand.target;
}

void CompanionMovement::SpecialHelper() {
  isSpecialHelper = true;
  rend->SetMaterial(specialHelperMaterial);
  for (auto* gun : object().FindAllBelow<CompanionShooting>()) gun->specialHelper = true;
  object().Get<CompanionHealth>().specialHelper = true;
  specialHelperCountdown->SetActive(true);
  specialHelperCountdownImage->fillAmount = 1;
  for (const Ref<Object>& mask : masks) mask->SetActive(false);
  specialHelperTime = BoostTimer::Read(world(), keys::kSpecialHelperTime).value_or(BoostTimer::Now(world()));
}

void CompanionMovement::GetThemTight() {
  formation.offset = kTightOffset;
  formation.fromPlayer = kTightFromPlayer;
}

void CompanionMovement::PlayerDead() {
  // A helper at a statue has its own agent switched off and moves with the statue, so it does not
  // stop for the player's death.
  if (carryingStatue) return;
  playerDead = true;
  agent->stopped = true;
}

void CompanionMovement::PlayerRevive() {
  playerDead = false;
  agent->stopped = false;
}

void CompanionMovement::OnFrame() {
  if (isSpecialHelper && !dead) StepSpecialHelper();
  if (playerDead) {
    // This branch comes first, so a helper that dies while the player is down falls only after the
    // revival.
    StandStill();
  } else if (!dead || arrow->ActiveSelf()) {
    if (carryingStatue) {
      UpdateHoldingStatue();
    } else {
      Walk();
    }
  } else if (!fallen) {
    Fall();
  }
}

void CompanionMovement::StepSpecialHelper() {
  // An errand in hand is finished before the time limit can end the special helper.
  const bool busy = pickPainting || Carrying();
  if (!busy && specialHelperTime.Expired(world())) {
    object().Get<CompanionHealth>().SpecialDie();
    prefs().Set(keys::kSpecialHelperTime, "");
  }
  specialHelperCountdownImage->fillAmount = specialHelperTime.ShareLeft(world());
}

void CompanionMovement::Walk() {
  if (leave) {
    arrow->SetActive(false);
    agent->SetDestination(cManager->companionLeavePosition->Position());
  } else {
    if (exporting) Deliver();
    if (pickPainting && !exporting) Fetch();
    // These are separate tests because Deliver can clear the exporting flag in the same pass. The
    // helper then heads back to the formation at once and its arrow goes off, which lets a dead
    // one fall on the next frame.
    if (!pickPainting && !exporting) {
      const Vec3 place = player->Position() + formation.place;
      agent->SetDestination(makeWay.Destination(player->Position(), player->Get<RigidBody>().velocity,
                                                object().Position(), place));
      arrow->SetActive(false);
    }
  }
  SetRotation();
  SetAnimation();
}

void CompanionMovement::SetRotation() {
  if (rotateToPainting) return TurnToGrab();

  const bool faceEnemy = aiming && enemyTarget && normalized != Vec3(0);
  const Vec3 facing = faceEnemy ? Flat(enemyTarget->Position() - object().Position()) : normalized;
  turn.Toward(*modelHolder, LookRotation(facing), kTurnSeconds);
  // Below this speed the last direction is kept, so a helper that comes to rest goes on facing the
  // way it walked.
  if (glm::length(agent->Velocity()) >= kSlowestTravel) normalized = Flat(Normalized(agent->Velocity()));
}

void CompanionMovement::SetAnimation() {
  const float step = StrafeBlend::kRate * dt();
  if (aiming) {
    blend.Strafe(Normalized(agent->Velocity()), modelHolder->Forward(), step);
  } else {
    // With a starting speed of 4, moving at 2 gives a pace of 0.5, which the scale of 2 turns into
    // a forward value of 1.
    blend.Run(glm::length(agent->Velocity()) / startSpeed, step);
  }
  blend.Apply(*anim, kBlendScale, aiming ? kBlendScale : 1);
}

void CompanionMovement::StandStill() { StrafeBlend().Apply(*anim, 0, 0); }

void CompanionMovement::Fall() {
  fallen = true;
  anim->SetEnabled(false);
  ik->weight = 0;
  weaponHolder->SetActive(false);
  // Gives up its place at the statue, which would otherwise still count a dead carrier.
  if (carryingStatue && statuePos) statuePos->Get<Statue>().RemoveCompanion(object());
  for (const Ref<Object>& mask : masks) mask->SetActive(false);
  specialHelperCountdown->SetActive(false);

  cManager->RemoveCompanion(object());
  cManager->RemoveCompanionAll(object());
  LayDown(object(), ragdoll);
  agent->SetEnabled(false);
  StandStill();
  rend->SetMaterial(deadMaterial);
  // The crew stands still while the player is down, and so does a dissolve once it has begun.
  StartSequence(DissolveAway(object(), rend, kCorpseSeconds, &playerDead));
  // ResetExport clears this reference on delivery, so only a painting that never reached the truck
  // pops up.
  if (paintingScript) paintingScript->PopUp();
}

}  // namespace lf
