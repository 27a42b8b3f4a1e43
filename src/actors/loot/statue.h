#pragma once

#include "actors/body/nearest.h"
#include "actors/crew/formation.h"
#include "actors/loot/valuable.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"

namespace lf {

class CompanionsManager;
class Statue;

/// Moves a lifted statue, on the statue's own object: after the player, and then to the truck.
class StatueMovement : public Component {
 public:
  /// Starts disabled.
  Ref<NavAgent> agent;
  Ref<NavObstacle> obstacle;
  Ref<Statue> statueScript;

  bool move = false;
  bool exporting = false;
  /// Delivered, or lost with all its carriers.
  bool dead = false;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<CompanionsManager> cManager;
  Ref<Object> player;
  Formation formation;
};

/// A statue, which several helpers lift together. It walks by its own agent, with its carriers
/// pinned to its slots.
class Statue : public Valuable {
 public:
  std::string name;
  int carryAmount = 1;
  /// One slot for each carrier.
  ObjectList companionPositions;
  /// For each slot, the right hand and then the left.
  ObjectList handPlacements;
  Ref<StatueMovement> movement;

  /// The carrier in each slot; empty until it has joined, and again once it has died.
  ObjectList companions;
  int companionAmount = 0;
  int deadCompanions = 0;
  bool dead = false;

  void CountCompanion() { ++companionAmount; }
  /// It counts joins, so a statue stays filled when carriers die: the rest carry it on.
  bool Filled() const { return companionAmount >= carryAmount; }
  void ExportStatue();
  void RemoveCompanion(Object& c);
  /// At the truck: frees the carriers, pays, and counts as one valuable.
  void FreeCompanions();
  void LockPainting() { Lock(); }
  void UnlockPainting() { Unlock(); }
  bool CheckCompanions() const { return false; }
  /// A statue is not dropped when one carrier dies.
  void PopUp() {}

 private:
  void OnStart() override;
  void OnFrame() override;

  void Carry();
  void JoinEnemies();
  void SetCompanionHands();

  Ref<CompanionsManager> cManager;
  int framesFilled = 0;
  bool exported = false;
  bool freed = false;
};

}  // namespace lf
