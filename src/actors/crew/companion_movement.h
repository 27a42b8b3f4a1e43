#pragma once

#include "actors/body/nearest.h"
#include "actors/body/ragdoll.h"
#include "actors/body/strafe_blend.h"
#include "actors/crew/formation.h"
#include "actors/crew/make_way.h"
#include "engine/animation/hand_ik.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/image.h"
#include "frame/boost_timer.h"
#include "frame/math_helpers.h"

namespace lf {

class CompanionsManager;
class LevelManager;
class Painting;

/// A helper: it follows the player, carries out one order at a time, and dies. Its object also
/// carries its `NavAgent` and `CompanionHealth`. The orders are in companion_orders.cpp.
class CompanionMovement : public Component, public Headings {
 public:
  Ref<Object> modelHolder;
  Ref<Animator> anim;
  /// Its hands start on the gun.
  Ref<HandIk> ik;
  Ref<Object> weaponHolder;
  /// Shown while it is on its way somewhere. A helper that dies meanwhile still gets there.
  Ref<Object> arrow;
  Ref<MeshRenderer> rend;
  MaterialPtr deadMaterial;
  /// Off while it carries a statue.
  std::vector<Ref<Collider>> colliders;
  /// All inactive; outside the hideout it wears one.
  ObjectList masks;
  MaterialPtr specialHelperMaterial;
  Ref<Object> specialHelperCountdown;
  Ref<Image> specialHelperCountdownImage;

  /// Written by its sensor.
  bool aiming = false;
  Ref<Object> enemyTarget;
  bool dead = false;
  bool playerDead = false;
  /// The heist is over: it walks away.
  bool leave = false;

  /// Walking to a painting or to a statue's slot.
  bool pickPainting = false;
  bool carryingPainting = false;
  bool carryingStatue = false;
  /// Its load is on the way to the truck.
  bool exporting = false;

  bool Carrying() const { return carryingPainting || carryingStatue; }

  /// Makes this the special helper. Call it before it starts.
  void SpecialHelper();
  /// Closes the formation up, from its next draw on.
  void GetThemTight();
  void Leave() { leave = true; }
  /// Helpers leave without a word.
  void ShowBye() {}
  void PlayerDead();
  void PlayerRevive();

  void FetchPainting(Object& target);
  void JoinStatue(Object& statue, Object& slot, int slotIndex);
  /// Moves its hands from the gun to its statue.
  void SetHands();
  void SetStatueExport();
  /// Ends its order at the truck. A statue pays and counts itself.
  void ResetExport(bool isStatue);

 private:
  void OnStart() override;
  void OnFrame() override;

  void StepSpecialHelper();
  void Walk();
  void SetRotation();
  void SetAnimation();
  void StandStill();
  void Fall();

  void Fetch();
  void Deliver();
  void TurnToGrab();
  void GrabPainting();
  void GrabStatue();
  void UpdateHoldingStatue();
  void ShowOrder();
  void GiveOrder();
  void PlaceHands(Ref<Object> left, Ref<Object> right, float weight);

  Ref<NavAgent> agent;
  Ref<Object> player;
  Ref<CompanionsManager> cManager;
  Ref<LevelManager> levelManager;
  Formation formation;
  MakeWay makeWay;
  Ragdoll ragdoll;
  StrafeBlend blend;
  SmoothTurn turn;
  /// Its last direction of travel.
  Vec3 normalized{0};
  float startSpeed = 0;
  float randomPitch = 1;
  Ref<Object> leftArm;
  Ref<Object> rightArm;
  bool fallen = false;

  /// The painting of its order, or its slot at a statue.
  Ref<Object> painting;
  Ref<Painting> paintingScript;
  Ref<Object> statuePos;
  Ref<NavAgent> statueAgent;
  size_t statueHandPosIndex = 0;
  bool goToStatue = false;
  bool rotateToPainting = false;

  bool isSpecialHelper = false;
  BoostTimer specialHelperTime;
};

}  // namespace lf
