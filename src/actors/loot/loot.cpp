/*
 * Pays for loose loot in the frame its timer completes, then flies it to the player, where it is
 * destroyed.
 */
#include "actors/loot/loot.h"

#include "actors/crew/companions_manager.h"
#include "frame/sound_controller.h"
#include "heist/level_manager.h"

namespace lf {
namespace {

constexpr float kTagDistance = 5;

}  // namespace

void Loot::OnStart() {
  Valuable::OnStart();
  UnlockOnRevive();
  cManager = CompanionsManager::In(world());
  levelManager = LevelManager::In(world());
}

void Loot::OnFrame() {
  ShowTag(PlayerDistance() < kTagDistance);
  if (picked) return FlyToPlayer();
  // True in one frame only, so payment and count happen once; afterwards the picked branch above
  // returns first.
  if (!StepTimer(!levelManager->Settled())) return;
  cManager->ExportMoney(worth, "MONEY");
  levelManager->StoleImage();
  PlayVariedSound(SoundType::Loot);
}

}  // namespace lf
