#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

/// What everything that can be stolen has: a worth from the `ValuablesPrice` beside it, a price tag,
/// a lock, and a timer that fills while the player stands near.
class Valuable : public Component {
 public:
  /// Seconds of standing needed.
  float carryTime = 0.75f;
  /// The horizontal pick-up radius, which reaches through walls.
  float dist = 4;
  Ref<Slider> slider;
  Ref<Label> moneyText;
  /// The price tag, and its animator with the bool "Show".
  Ref<Object> uiElements;
  Ref<Animator> uiAnim;
  /// Optional.
  Ref<Object> lockGO;

  double worth = 0;
  bool canBePicked = true;
  bool picked = false;

  /// Neither changes one that has been taken.
  void Lock() { SetLocked(true); }
  void Unlock() { SetLocked(false); }

 protected:
  /// Copies the worth, and from then on locks with the alarm and the player's death.
  void OnStart() override;
  void UnlockOnRevive();

  float PlayerDistance() const { return HorizontalDistance(player->Position(), object().Position()); }
  /// A one-sided valuable is reached from the side of smaller z.
  bool PlayerInFront() const { return player->Position().z <= object().Position().z; }
  void ShowTag(bool show);

  /// When a one-sided valuable asks for the player's side: only while its timer fills, so that a full one
  /// is taken from anywhere in reach, or also before it takes a full one.
  enum class SideTest { WhileFilling, AlsoWhenFull };

  /// One frame of the timer. It fills while the player is in reach and `allowed`, holds unless
  /// `facing` (when `side` asks), and otherwise drains. True in the one frame in which this is `picked`.
  bool StepTimer(bool allowed = true, bool facing = true, SideTest side = SideTest::WhileFilling);
  /// One frame of loose loot's flight into the player's pocket, where it is destroyed.
  void FlyToPlayer();

  Ref<Object> player;

 private:
  void SetLocked(bool locked);

  float pickFactor = 0;
};

}  // namespace lf
