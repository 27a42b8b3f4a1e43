#pragma once

#include <memory>

#include "actors/body/nearest.h"
#include "actors/body/ragdoll.h"
#include "actors/body/strafe_blend.h"
#include "engine/animation/hand_ik.h"
#include "engine/navigation/nav_agent.h"
#include "frame/math_helpers.h"

namespace lf {

class CompanionsManager;

/// The helpers that the final battle is out to kill. All its enemies share one list.
using KillList = std::shared_ptr<ObjectList>;

/// An enemy's walking, melee and death. A placed one stands or patrols until something wakes it.
class EnemyMovement : public Component, public Headings {
 public:
  /// Only a gunner, `shooting`, behaves differently: it roams, faces the player and never strikes.
  enum class EnemyType { regular, shooting, tasing };

  EnemyType enemyType = EnemyType::regular;
  Ref<NavAgent> agent;
  Ref<Object> modelHolder;
  Ref<Animator> anim;
  /// Gunners only.
  Ref<HandIk> ik;
  Ref<Object> weapon;
  Ref<MeshRenderer> rend;
  MaterialPtr deadMaterial;
  bool patroling = false;
  /// How far from its start it walks, as the least and the greatest offset.
  Vec2 xBounds{-2, 2};
  Vec2 zBoudns{-2, 2};

  Ref<Object> player;
  Ref<Object> target;
  bool activated = false;
  /// A melee cycle is running.
  bool attacking = false;
  bool finalEnemy = false;
  bool dead = false;

  void Activate() { activated = true; }
  void ActivateWaveSpawned();
  void ActivateFinalEnemy(KillList killList2);
  void DissolveIn();
  void Die();
  void RemoveFromList(Object& t);

 private:
  void OnStart() override;
  void OnFrame() override;

  void StepDissolveIn();
  void Patrol();
  void Roam();
  void Fight();
  Object& ChooseTarget() const;
  void DrawWalkPoint(float spread);
  void WalkTo(Vec3 point);
  void Face(Vec3 point);
  void BlendForward();
  Sequence Wander();
  Sequence MeleeCycle();

  Ref<CompanionsManager> cManager;
  KillList killList;
  Ragdoll ragdoll;
  StrafeBlend blend;
  SmoothTurn turn;
  Vec3 startPos{0};
  Vec3 walkPoint{0};
  /// The dissolve factor, while it is above 0.
  float dissTime = 0;
  /// The strike window of the melee cycle is open.
  bool attack = false;
  bool waveEnemy = false;
  bool firstTime = true;
};

/// A group of placed enemies, its children, who all wake when a thief enters its trigger.
class EnemiesHolder : public Component {
 public:
  void ActivateEnemies();

 private:
  void OnStart() override;
  void OnEnter(Collider& other) override;

  std::vector<Ref<EnemyMovement>> enemies;
};

}  // namespace lf
