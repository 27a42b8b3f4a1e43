#pragma once

#include "actors/body/nearest.h"
#include "engine/animation/animator.h"
#include "engine/scene/event.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

namespace lf {

class Export;
class LevelManager;

/// Owns the crew: spawns it, hands out its orders, and credits what it delivers. In a heist it also
/// switches the two hints that travel with the player. The hideout needs only the first four fields.
class CompanionsManager : public Component {
 public:
  /// Far more than play can buy; it keeps a damaged save from spawning helpers without end.
  static constexpr int kLargestCrew = 100;

  Prefab companion;
  bool hideout = false;
  /// Where the helpers that join later appear.
  Ref<Object> companionSpawnPoint;
  Ref<Object> companionLeavePosition;
  Ref<LevelManager> levelManager;
  /// The point at the truck that carriers walk to, at the height of their roots.
  Ref<Object> exportPos;
  Ref<Export> exportScript;
  Ref<Object> exportArrow;
  Ref<Object> guide;
  /// The tutorial's pointer at the door.
  Ref<Animator> hand;
  Ref<Label> moneyText;
  Ref<Object> moneyContainer;
  Prefab moneyShower;
  Ref<Object> helperDeadContainer;
  Prefab helperDeadShower;

  /// The helpers without an order.
  ObjectList companions;
  /// Every helper that has not yet fallen, and the player.
  ObjectList allCompanions;
  int companionsAmount = 1;
  double moneyExported = 0;
  bool twoTimesMoney = false;
  /// Something has reached the truck.
  bool depositedImage = false;
  /// The escape is on offer for good.
  bool allOver = false;

  static CompanionsManager& In(World& world);

  /// Spawns the crew around this object and reads the boosts. The scene's controller calls it.
  void Init();
  void SpawnCompanion(bool specialHelper);
  /// The player too.
  void HideAll();
  void MakeThemLeave();
  void EndGame();

  int HelperCount() const;
  /// Without those that are dead but still finishing an order.
  ObjectList LivingHelpers() const;
  /// How many could take an order now.
  int FreeHelperCount() const;
  /// Whether any could; it stops at the first.
  bool AnyFreeHelper() const;

  void FindClosest(Object& painting);
  void FindClosestForStatue(const ObjectList& positions, int amount, Object& statue);
  void AddCompanion(Object& c);
  void RemoveCompanion(Object& c);
  void RemoveCompanionAll(Object& c);

  void ExportMoney(double amount, std::string_view name);
  void CountDeadValuable();

 private:
  enum class Hint { None, ExportArrow, Guide };

  void OnFrame() override;

  void Recruit(Vec3 position, bool specialHelper);
  Hint DueHint() const;
  void Show(Hint hint);

  Ref<Object> player;
  /// Closes the way back once the player is inside.
  Ref<Object> playerCollider;
  bool tutorial = false;
  bool ended = false;
};

}  // namespace lf
