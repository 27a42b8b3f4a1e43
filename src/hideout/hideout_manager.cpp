/*
 * Carries a visit to the hideout from the saved preferences to the start of the heist. `OnCreate`
 * settles the scene and the bonus flag; `OnStart` reads the progress, collects in `cams` the views
 * to present, and starts the timed sequences that show them and ask for a rating. Those sequences
 * share `touring` and the player's `canMove`, which is how the question comes after the tour.
 * Pressing play works once and ends in loading the heist.
 */
#include "hideout/hideout_manager.h"

#include "actors/crew/companions_manager.h"
#include "actors/player/player_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "frame/ab_testing.h"
#include "frame/parameters.h"
#include "frame/progress.h"
#include "frame/scene_id.h"
#include "frame/sound_controller.h"
#include "frame/tags.h"
#include "hideout/upgrade_data.h"
#include "modes/bonus/bonus_data.h"
#include "publisher/publisher.h"

namespace lf {
namespace {

constexpr int kMapsBeforeBonus = 3;
constexpr int kMapsBetweenRatings = 4;
constexpr float kRateDelaySeconds = 2;
constexpr float kUnlockDelaySeconds = 0.3f;
constexpr float kUnlockViewSeconds = 2.5f;
constexpr float kUnlockReturnSeconds = 1;
constexpr float kDriveOffSeconds = 1.3f;
constexpr float kFadeSeconds = 0.5f;

ShopUnlockState StateOf(const Preferences& prefs, IntKey key) {
  return static_cast<ShopUnlockState>(prefs.Get(key));
}

void MarkShown(Preferences& prefs, IntKey key) { prefs.Set(key, static_cast<int>(ShopUnlockState::Shown)); }

}  // namespace

HideoutManager& HideoutManager::In(World& world) {
  return world.GetByName(names::kHideoutManager).Get<HideoutManager>();
}

// Three maps alone do not earn the bonus: while the attempt is 0 the door stays shut, and a later
// visit that finds it nonzero opens it.
bool HideoutManager::BonusEarned() const {
  return prefs().Get(keys::kMapFake) >= kMapsBeforeBonus && prefs().Get(keys::kAttempt) != 0;
}

void HideoutManager::OnCreate() {
  if (prefs().Get(keys::kTutorial) == 0) scenes().Load(SceneId::Tutorial);
  // On the visit that earns the bonus the key still reads Locked here, since `OnStart` marks it
  // later. The second test keeps the flag from being cleared on that visit.
  if (StateOf(prefs(), keys::kBonusLevel) == ShopUnlockState::Locked && !BonusEarned())
    bData->unlocked = false;
  fade->object().SetActive(true);
  if (const Object* abSwitch = world().FindByTag(tags::kABTest)) abTesting = abSwitch->Find<ABTesting>();
}

void HideoutManager::OnStart() {
  GlobalRef::companionsManager->Init();
  mapIndex = prefs().Get(keys::kMap);
  mapFake = prefs().Get(keys::kMapFake);
  attempt = prefs().Get(keys::kAttempt);
  levelText->text = "Level " + std::to_string(mapFake + 1);
  // `at` throws on a map index outside the list, so the two lines below can index without a check.
  levelName->text = levels.at(mapIndex).name;
  levelDescription->text = levels[mapIndex].description;
  levelIcon->sprite = levels[mapIndex].icon;
  fade->Play("FadeIn");
  pController = player->Get<PlayerController>();

  tutorial = mapFake == 0 && prefs().Get(keys::kHelpers) <= 1 && attempt == 0;
  if (tutorial) arrows.at(0)->SetBool(parameters::kShow, true);

  PresentShops();
  // Comes after `PresentShops`, so that the tour ends at the bonus door. Marking the key as shown
  // keeps the door out of later tours.
  if (StateOf(prefs(), keys::kBonusLevel) == ShopUnlockState::Locked && BonusEarned()) {
    MarkShown(prefs(), keys::kBonusLevel);
    cams.push_back(unlockCams.at(kBonusCamera));
  }

  // Due when `mapFake` is 1, 3, 7, 11 and so on. The attempt must also be 0, so a retry of the
  // same map does not ask.
  const bool ratingDue = (mapFake + 1) % kMapsBetweenRatings == 0 || mapFake == 1;
  if (prefs().Get(keys::kRated) == 0 && attempt == 0 && ratingDue) {
    pController->canMove = false;
    // `touring` is still false when this starts. The delay at the head of `ShowRate` gives
    // `ShowUnlocks`, started below, time to set it.
    StartSequence(ShowRate());
  }
  if (abTesting) LayOutForVersion();
  if (!cams.empty()) {
    pController->canMove = false;
    StartSequence(ShowUnlocks());
  }
  world().Service<Publisher>().GameInteractable();
}

void HideoutManager::PresentShops() {
  // The alarm shop gets a visit to itself: those after it wait for the next.
  bool presenting = true;
  // The index also picks the camera, so `upgrades` and `unlockCams` must keep the same order.
  for (size_t i = 0; i < upgrades.size(); ++i) {
    const UpgradeData& upgrade = *upgrades[i];
    const ShopUnlockState state = StateOf(prefs(), upgrade.UnlockKey());
    // A shop already shown matches neither branch and keeps the look it has in the scene.
    if (state == ShopUnlockState::Unlocked && presenting) {
      MarkShown(prefs(), upgrade.UnlockKey());
      cams.push_back(unlockCams.at(i));
      presenting = upgrade.slots.at(0).type != UpgradeType::alarm;
    } else if (state == ShopUnlockState::Locked || state == ShopUnlockState::Unlocked) {
      // An unlocked shop that was held back looks locked for now, but its saved state is
      // untouched, so the next visit can present it.
      ShowLocked(upgrade);
    }
  }
}

void HideoutManager::ShowLocked(const UpgradeData& upgrade) const {
  for (const Ref<Object>& prop : upgrade.allProps) prop->Get<MeshRenderer>().SetMaterial(darkMaterial);
  for (const Ref<Object>& extra : upgrade.toDisable) extra->SetActive(false);
  upgrade.shopText->text = "<size=35>???";
  upgrade.collider->SetEnabled(false);
}

// Two views hold the player for 0.3 + 2 * 2.5 + 1 = 6.3 seconds. Each camera stays active while
// the next is switched on, and they all go off together at the end.
Sequence HideoutManager::ShowUnlocks() {
  touring = true;
  co_await Seconds(kUnlockDelaySeconds);
  for (const Ref<Object>& camera : cams) {
    camera->SetActive(true);
    co_await Seconds(kUnlockViewSeconds);
  }
  for (const Ref<Object>& camera : cams) camera->SetActive(false);
  co_await Seconds(kUnlockReturnSeconds);
  pController->canMove = true;
  touring = false;
}

// The question waits for the tour of newly opened stalls, which would otherwise pass behind it unseen,
// and then holds the player again until it is answered.
Sequence HideoutManager::ShowRate() {
  co_await Seconds(kRateDelaySeconds);
  co_await Until([this] { return !touring; });
  pController->canMove = false;
  rateScreen->SetActive(true);
}

// A refusal leaves the key at 0, so the question can return on a later visit when it is due.
// Consent is stored before the review flow runs, so an error there does not bring the question
// back.
void HideoutManager::Rated(bool status) {
  pController->canMove = true;
  rateScreen->SetActive(false);
  if (!status) return;
  prefs().Set(keys::kRated, 1);
  StartSequence(ShowAndroidRate());
}

Sequence HideoutManager::ShowAndroidRate() {
  ReviewFlow& review = world().Service<ReviewFlow>();
  const ReviewFlow::Operation request = review.Request();
  // The lambda may refer to `request` because a coroutine's locals live on in its frame while it
  // waits.
  co_await Until([&] { return request.done; });
  if (request.error != ReviewFlow::Error::None) co_return;
  _playReviewInfo = request.info;
  const ReviewFlow::Operation launch = review.Launch(*_playReviewInfo);
  co_await Until([&] { return launch.done; });
  _playReviewInfo.reset();
}

void HideoutManager::ShowNext() {
  arrows.at(0)->SetBool(parameters::kShow, false);
  arrows.at(1)->SetBool(parameters::kShow, true);
}

void HideoutManager::PlayGame(Animator& playButton) {
  // `exchange` returns the old value: false on the first press, true on later ones. A second press
  // therefore cannot start another drive or load the heist twice.
  if (std::exchange(started, true)) return;
  ClosePlay(playButton);
  arrow->SetActive(false);
  truckAnim->Play("TruckOutHideout");
  cManager->HideAll();
  StartSequence(PlayGameIE());
  PlaySound(SoundType::DriveAway);
}

// The heist loads 1.3 + 0.5 = 1.8 seconds after the press, once the fade has had its time.
Sequence HideoutManager::PlayGameIE() {
  co_await Seconds(kDriveOffSeconds);
  fade->Play("FadeOut");
  co_await Seconds(kFadeSeconds);
  scenes().Load(SceneId::Heist);
}

void HideoutManager::ClosePlay(Animator& playButton) { playButton.SetBool(parameters::kShow, false); }

void HideoutManager::ResetProgress() {
  // The starting money lies in the other store, which this call does not clear, so it needs its
  // own reset. At 0 it puts `ShopOffer::Price` back on first-map prices.
  prefs().DeleteAll();
  // Left standing, it would price the first helper out of reach.
  saves().Set(keys::kStartingMoney, 0);
  scenes().Load(SceneId::Hideout);
}

}  // namespace lf
