/*
 * Lays out the version of the hideout that has a town map, and opens and closes that map.
 * `LayOutForVersion` picks the panel to show and has `ShowTown` mark the slots once for the visit.
 * Opening the map hides the play panel and holds the player. `OpenMapInfo` stores the chosen
 * mission type, which `PlayFromMap` checks before it hands over to `PlayGame`.
 */
#include <array>

#include "actors/player/player_controller.h"
#include "frame/ab_testing.h"
#include "hideout/hideout_manager.h"
#include "hideout/map_movement.h"
#include "platform/log.h"

namespace lf {
namespace {

constexpr float kNextMapScale = 1.3f;
constexpr float kDoneMapScale = 0.8f;
// Where a town's pieces lie: the slots of its maps in its holder, and in each slot the marker of the
// next map and the badges, one for a map not yet tried and one for a map done.
constexpr int kTownSlots = 1;
constexpr int kNextMarker = 0;
constexpr int kSlotBadges = 1;
constexpr int kUntriedBadge = 0;
constexpr int kDoneBadge = 1;
constexpr std::array kMissionNames{"HEISTING", "GANG WAR", "STEALTHY HEIST", "ASSASSINATION"};

}  // namespace

void HideoutManager::LayOutForVersion() {
  const bool withMap = abTesting->version == ABTesting::ABVersions::withMapsAndGameModes;
  normalPlayBackground->SetEnabled(!withMap);
  normalMapInfo->SetActive(!withMap);
  normalMapPlay->SetActive(!withMap);
  newMapButton->SetActive(withMap);
  if (withMap) ShowTown();
}

void HideoutManager::ShowTown() {
  // Map 7 is in town 7 / 5 = 1, and below it becomes slot 7 - 5 * 1 = 2.
  int townMapIndex = mapIndex / kMapsPerTown;
  if (townMapIndex >= std::ssize(towns)) {
    LogInfo("TOWN MAP ERROR");
    townMapIndex = 0;
  }
  for (int i = 0; i < townsHolder->ChildCount(); ++i) townsHolder->Child(i).SetActive(i == townMapIndex);

  const Object& slots = towns.at(townMapIndex).uiHolder->Child(kTownSlots);
  const int next = mapIndex - kMapsPerTown * townMapIndex;
  for (int k = 0; k < slots.ChildCount(); ++k) {
    Object& slot = slots.Child(k);
    slot.SetActive(k <= next);
    // Slots beyond the next map are hidden just above and need no marks.
    if (k > next) continue;
    const Object& badges = slot.Child(kSlotBadges);
    slot.SetLocalScale(Vec3(k == next ? kNextMapScale : kDoneMapScale));
    slot.Child(kNextMarker).SetActive(k == next);
    if (k < next) {
      slot.Get<Button>().interactable = false;
      badges.Child(kDoneBadge).SetActive(true);
    } else if (attempt == 0) {
      // Badges are only switched on here, so they have to start inactive. On a retry the next map
      // gets no badge.
      badges.Child(kUntriedBadge).SetActive(true);
    }
  }
}

void HideoutManager::SetMapOpen(bool open) {
  playCanvasGroup->interactable = !open;
  playCanvasGroup->alpha = open ? 0 : 1;
  pController->canMove = !open;
  mapScreen->SetActive(open);
}

void HideoutManager::OpenMap() {
  SetMapOpen(true);
  mapScreen->Get<Animator>().Play("ShowMap");
}

void HideoutManager::CloseMap() { SetMapOpen(false); }

void HideoutManager::OpenMapInfo(int type) {
  mapNameForMap->text = levels[mapIndex].name;
  mapIconForMap->sprite = levels[mapIndex].icon;
  // A type outside the names leaves the earlier text standing. It is still stored below, and
  // `PlayFromMap` then does nothing.
  if (type >= 0 && type < std::ssize(kMissionNames)) {
    missionTypeText->text = std::string("<color=#A2A2A2>MISSION TYPE:</color>\n") + kMissionNames[type];
  }
  gameType = type;
  mapInfo->SetActive(true);
  // Holds the map still under the open panel; `CloseMapInfo` must run to let it be dragged again.
  mapMovement->canMove = false;
}

void HideoutManager::CloseMapInfo() {
  mapInfo->SetActive(false);
  mapMovement->canMove = true;
}

void HideoutManager::PlayFromMap() {
  if (gameType != static_cast<int>(GameType::normalHeist)) return;
  CloseMap();
  PlayGame(*playButton2);
}

}  // namespace lf
