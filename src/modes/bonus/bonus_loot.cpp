/*
 * Lets a piece of bonus loot be taken by a timer while the player is in place, and reports its
 * worth to the BonusManager.
 */
#include "modes/bonus/bonus_loot.h"

#include "engine/scene/world.h"
#include "frame/sound_controller.h"
#include "frame/tags.h"
#include "modes/bonus/bonus_manager.h"

namespace lf {
namespace {

constexpr float kTagDistance = 5;

}  // namespace

void BonusLoot::OnStart() {
  Valuable::OnStart();
  bManager = world().GetByName(names::kBonusManager).Get<BonusManager>();
}

void BonusLoot::OnFrame() {
  ShowTag(PlayerDistance() < kTagDistance);
  // Picked loot leaves here, before the timer, so its worth is not exported again.
  if (picked) return FlyToPlayer();
  if (!StepTimer(true, allSides || PlayerInFront(), SideTest::AlsoWhenFull)) return;
  bManager->ExportMoney(worth);
  PlayVariedSound(SoundType::Loot);
}

}  // namespace lf
