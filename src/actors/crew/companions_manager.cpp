/*
 * Keeps the crew on two lists: `allCompanions` holds the helpers and the player, `companions` only
 * the helpers that can be given an order. An order from FindClosest or FindClosestForStatue takes
 * a helper off the second list, and AddCompanion puts it back. Init must run first, since it fills
 * both lists and finds the player that the hints are worked out from. Each frame of a heist
 * DueHint picks the hint from the level's state and Show switches the arrow and the guide to
 * match.
 */
#include "actors/crew/companions_manager.h"

#include <algorithm>

#include "actors/crew/companion_movement.h"
#include "actors/loot/export.h"
#include "actors/loot/money_popup.h"
#include "actors/loot/painting.h"
#include "frame/calc_utils.h"
#include "frame/global_events.h"
#include "frame/keys.h"
#include "frame/parameters.h"
#include "frame/settings.h"
#include "frame/tags.h"
#include "heist/level_manager.h"

namespace lf {
namespace {

constexpr float kSpawnRadius = 4;
constexpr float kSpawnHeight = 1.68f;
constexpr float kLateSpawnHeight = 1.86f;
constexpr int kHelpersThatSayBye = 3;
constexpr float kWrongSidePenalty = 3;
constexpr float kLostHelperNoticeSeconds = 3;
// The player counts as inside from this far short of the steal position.
constexpr float kInsideMargin = 2;

// The player stands on `allCompanions` too, but is not counted here for want of a
// CompanionMovement.
bool IsLivingHelper(const Ref<Object>& member) {
  const auto* helper = member->Find<CompanionMovement>();
  return helper && !helper->dead;
}

}  // namespace

CompanionsManager& CompanionsManager::In(World& world) {
  return world.GetByTag(tags::kCompanionsManager).Get<CompanionsManager>();
}

void CompanionsManager::Init() {
  player = world().GetByTag(tags::kPlayer);
  const auto recruitNearby = [this](bool specialHelper) {
    // Flattening the random point drops its height, so helpers land within 4 of this object on the
    // ground plane, and all start at the same height.
    const Vec3 spot = Flat(object().Position() + kSpawnRadius * random().InsideUnitSphere());
    Recruit(spot + kUp * kSpawnHeight, specialHelper);
  };
  // A saved count of -5 gives no helpers, and one of 250 gives 100. The special helper below comes
  // on top of this limit.
  companionsAmount = std::clamp(prefs().Get(keys::kHelpers), 0, kLargestCrew);
  for (int i = 0; i < companionsAmount; ++i) recruitNearby(false);
  if (BoostTimer::Resume(world(), keys::kSpecialHelperTime)) {
    recruitNearby(true);
    ++companionsAmount;
  }
  // HelperCount relies on this one entry that is not a helper.
  allCompanions.push_back(player);

  if (hand) hand->SetBool(parameters::kShow, true);
  // The hideout has no money label to write to, so this must stay behind the check.
  if (!hideout) moneyText->text = CalcUtils::FormatNumber(moneyExported);
  GlobalEvents::lockPaintings.Listen(*this, &CompanionsManager::EndGame);
  tutorial = prefs().Get(keys::kTutorial) == 0;
  // Not every scene has this collider. Where there is one it starts switched off, and OnFrame
  // switches it on when the guide first falls due.
  playerCollider = world().FindByTag(tags::kCloseBehind);
  if (playerCollider) playerCollider->SetActive(false);
  twoTimesMoney = BoostTimer::Resume(world(), keys::kTwoTimesEarningsTimer).has_value();
}

// A new helper goes on both lists, so it is ready for an order at once.
void CompanionsManager::Recruit(Vec3 position, bool specialHelper) {
  Object& helper = world().Instantiate(companion, position);
  companions.emplace_back(helper);
  allCompanions.emplace_back(helper);
  if (specialHelper) helper.Get<CompanionMovement>().SpecialHelper();
}

void CompanionsManager::SpawnCompanion(bool specialHelper) {
  Recruit(Flat(companionSpawnPoint->Position()) + kUp * kLateSpawnHeight, specialHelper);
}

void CompanionsManager::HideAll() {
  for (const Ref<Object>& member : allCompanions) member->SetActive(false);
}

void CompanionsManager::MakeThemLeave() {
  int leaving = 0;
  for (const Ref<Object>& member : allCompanions) {
    auto* helper = member->Find<CompanionMovement>();
    if (!helper) continue;
    helper->Leave();
    // Only helpers add to the count, so the player's place on the list does not use up one of the
    // three goodbyes.
    if (++leaving <= kHelpersThatSayBye) helper->ShowBye();
  }
}

void CompanionsManager::EndGame() {
  Show(Hint::ExportArrow);
  ended = true;
}

// Takes off the player's entry. Before Init the list is empty, and the floor of 0 keeps the count
// from being -1.
int CompanionsManager::HelperCount() const { return std::max(static_cast<int>(allCompanions.size()) - 1, 0); }

ObjectList CompanionsManager::LivingHelpers() const {
  ObjectList living;
  std::copy_if(allCompanions.begin(), allCompanions.end(), std::back_inserter(living), IsLivingHelper);
  return living;
}

int CompanionsManager::FreeHelperCount() const {
  return static_cast<int>(std::ranges::count_if(companions, IsLivingHelper));
}

bool CompanionsManager::AnyFreeHelper() const { return std::ranges::any_of(companions, IsLivingHelper); }

// Gives the painting to the free helper with the lowest score, or to nobody if there is none.
void CompanionsManager::FindClosest(Object& painting) {
  const Vec3 spot = painting.Position();
  const bool oneSided = !painting.Get<Painting>().allDirections;
  Object* best = LowestScoring(companions, [&](Object& helper) {
    if (!IsLivingHelper(helper)) return kInfinity;
    // For a one-sided painting, a helper at a greater z has 3 added to its distance. One that is 4
    // away on that side scores 7 and loses to one that is 6 away in front.
    const bool behind = oneSided && helper.Position().z > spot.z;
    return Distance(helper.Position(), spot) + (behind ? kWrongSidePenalty : 0);
  });
  if (!best) return;
  best->Get<CompanionMovement>().FetchPainting(painting);
  // Off the list until AddCompanion returns it, so that the next painting cannot go to the same
  // helper.
  std::erase(companions, Ref(best));
}

// Fills the slots in order, each with the nearest helper still free. `positions` must hold at
// least `amount` entries, or `at` throws. If the helpers run out, those already sent keep their
// slots and the rest stay empty.
void CompanionsManager::FindClosestForStatue(const ObjectList& positions, int amount, Object& statue) {
  for (int i = 0; i < amount; ++i) {
    Object& slot = *positions.at(static_cast<size_t>(i));
    Object* best = LowestScoring(companions, [&](Object& helper) {
      return IsLivingHelper(helper) ? Distance(helper.Position(), slot.Position()) : kInfinity;
    });
    if (!best) return;
    best->Get<CompanionMovement>().JoinStatue(statue, slot, i);
    std::erase(companions, Ref(best));
  }
}

void CompanionsManager::AddCompanion(Object& c) {
  // A helper listed twice would be counted twice by FreeHelperCount.
  if (!Contains(companions, c)) companions.emplace_back(c);
  if (!ended && exportArrow) exportArrow->SetActive(false);
}

void CompanionsManager::RemoveCompanion(Object& c) {
  std::erase(companions, Ref(c));
  if (companions.empty()) Show(Hint::ExportArrow);
}

void CompanionsManager::RemoveCompanionAll(Object& c) {
  // The notice and the vibration depend on something having been erased, so a second call for the
  // same helper does not repeat them. `companions` is left alone here; RemoveCompanion sees to
  // that list.
  if (std::erase(allCompanions, Ref(c)) > 0) {
    if (helperDeadShower) {
      Object& notice = world().Instantiate(helperDeadShower, *helperDeadContainer);
      StartSequence(DestroyMoney(notice, kLostHelperNoticeSeconds));
    }
    VibrationsController::VibrateMedium(world());
  }
  if (HelperCount() == 0) Show(Hint::ExportArrow);
}

void CompanionsManager::ExportMoney(double amount, std::string_view /*name*/) {
  // Once the level has settled, late deliveries no longer change the total.
  if (levelManager && levelManager->Settled()) return;
  // Doubled before it is added, so that the total and the popup agree: with the boost, 500 adds
  // 1000 and pops up as 1000.
  if (twoTimesMoney) amount *= 2;
  moneyExported += amount;
  moneyText->text = CalcUtils::FormatNumber(moneyExported);
  StartSequence(ShowMoneyPopup(moneyShower, moneyContainer, amount, twoTimesMoney));
}

void CompanionsManager::CountDeadValuable() { ++levelManager->destroyedPaintings; }

void CompanionsManager::OnFrame() {
  // The hideout sets no level manager, and DueHint would dereference it.
  if (hideout) return;
  const Hint hint = DueHint();
  // Tests the hint that is due, not the one shown, so the way back closes even while the guide
  // itself is held back below.
  if (hint == Hint::Guide && playerCollider) {
    playerCollider->SetActive(true);
    if (tutorial && hand) hand->SetBool(parameters::kShow, false);
  }
  // Neither is of use to someone who already stands in the export zone.
  Show(allOver || (exportScript && exportScript->standingOnSteal) ? Hint::None : hint);
}

// The order of the checks matters: a final battle or a revive offer silences even the arrow of an
// ended heist, and an ended heist keeps its arrow though everything is stolen.
CompanionsManager::Hint CompanionsManager::DueHint() const {
  if (levelManager->finalBattle || levelManager->reviveAdActive) return Hint::None;
  if (ended) return Hint::ExportArrow;
  if (levelManager->stolenAll) return Hint::None;
  // With the steal position at z 10, the player is inside from z 8 on.
  const bool inside = player->Position().z >= levelManager->steal->Position().z - kInsideMargin;
  return inside && !companions.empty() ? Hint::Guide : Hint::ExportArrow;
}

void CompanionsManager::Show(Hint hint) {
  // Both are set on every call, so the two hints never show together, and Hint::None clears both.
  if (exportArrow) exportArrow->SetActive(hint == Hint::ExportArrow);
  if (guide) guide->SetActive(hint == Hint::Guide);
}

}  // namespace lf
