/*
 * Runs the hideout's boosts that are offered for a rewarded video. Distance to the player opens a
 * panel, a completed video calls `Activate`, and that starts a timer under the boost's key, which
 * `OnStart` resumes on a later visit. A boost spot either counts down or makes its offer in a
 * frame, while the helper removes itself once hired. `BoostOffer::OnStart` has to run first in
 * each subclass, since it finds the player that all distances are measured to.
 */
#include "hideout/boosts.h"

#include <algorithm>

#include "actors/crew/companions_manager.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/particle_system.h"
#include "frame/global_events.h"
#include "frame/keys.h"
#include "frame/parameters.h"
#include "frame/sound_controller.h"
#include "frame/tags.h"
#include "frame/video_offer.h"
#include "hideout/play_position.h"
#include "hideout/upgrade_data.h"

namespace lf {
namespace {

// Larger than `kPanelDistance`, so the boost pops up before its panel opens.
constexpr float kRevealDistance = 7;
constexpr float kPiggyChance = 0.4f;
constexpr float kPiggyChancePerAttempt = 0.15f;

constexpr int kMapsBeforeSpecialHelper = 2;
constexpr float kGreetDistance = 8;
constexpr float kPatrolSpeed = 2;
constexpr float kArrivalDistance = 0.2f;
constexpr float kTurnSeconds = 0.15f;
constexpr float kStridePerSpeed = 0.25f;

}  // namespace

void BoostOffer::OnStart() {
  player = world().GetByTag(tags::kPlayer);
  for (const UpgradeData* shop : world().FindAll<UpgradeData>())
    padPanels.emplace_back(const_cast<Object&>(shop->object()).Get<Animator>());
  for (const PlayPosition* play : world().FindAll<PlayPosition>()) padPanels.push_back(play->playButton);
  for (BoostOffer* other : world().FindAll<BoostOffer>()) {
    if (other != this) others.emplace_back(*other);
  }
}

bool BoostOffer::AnotherOffers() const {
  const auto open = [](const Ref<Animator>& panel) { return panel->GetBool(parameters::kShow); };
  // The reference is tested because a hired helper destroys itself. Of two open offers at
  // distances 2 and 3, the farther one gives way.
  const auto nearer = [&](const Ref<BoostOffer>& other) {
    return other && other->isShowing && other->DistanceToPlayer() < DistanceToPlayer();
  };
  return std::ranges::any_of(padPanels, open) || std::ranges::any_of(others, nearer);
}

float BoostOffer::DistanceToPlayer() const { return Distance(object().Position(), player->Position()); }

void BoostOffer::OpenWhileNear(Animator& panel) {
  const bool near = DistanceToPlayer() <= kPanelDistance && !AnotherOffers();
  // `exchange` stores the new state and returns the old one, so the rest runs only on a change:
  // one sound and one sequence for each opening.
  if (std::exchange(isShowing, near) == near) return;
  panel.SetBool(parameters::kShow, near);
  if (!near) return StopAllSequences();
  PlaySound(SoundType::AdPanel);
  StartSequence(WaitForVideo(adButtonLoading, adButtonLoaded));
}

void BoostOffer::WatchRewardedVideo() {
  PlayVideo(world(), placement, {*this, &BoostOffer::RewardedVideoCallback});
}

void BoostOffer::RewardedVideoCallback(bool complete) {
  if (complete) Activate();
}

void BoostSpot::OnStart() {
  BoostOffer::OnStart();
  // Settled once per visit. `Offered` is not even asked before enough maps are done.
  canShow = prefs().Get(keys::kMapFake) >= kMapsBeforeOffer && Offered(prefs().Get(keys::kAttempt));
  twoTimesEarningsTime = BoostTimer::Resume(world(), key);
  twoTimesMoneyUI->SetActive(twoTimesEarningsTime.has_value());
}

void BoostSpot::OnFrame() {
  if (twoTimesEarningsTime) return CountDown();
  if (!canShow) return;
  if (!triggeredParticles && DistanceToPlayer() < kRevealDistance) {
    triggeredParticles = true;
    particles->Play();
    piggy->SetActive(true);
    PlaySound(SoundType::SpecialPopIn);
  }
  OpenWhileNear(*anim);
}

void BoostSpot::CountDown() {
  twoTimesMoneyImageFill->fillAmount = Clamp01(twoTimesEarningsTime->ShareLeft(world()));
  if (!twoTimesEarningsTime->Expired(world())) return;
  prefs().Set(key, "");
  twoTimesEarningsTime.reset();
  twoTimesMoneyUI->SetActive(false);
  // Lets the boost pop up again in the same visit if `canShow` holds; the chance is not drawn
  // anew.
  triggeredParticles = false;
  OnExpired();
}

void BoostSpot::Activate() {
  twoTimesMoneyUI->SetActive(true);
  twoTimesEarningsTime = BoostTimer::Start(world(), key);
  piggy->SetActive(false);
  // Closed here because `OnFrame` now only counts down and no longer reaches `OpenWhileNear`.
  anim->SetBool(parameters::kShow, false);
}

TwoTimesMoney::TwoTimesMoney() : BoostSpot(keys::kTwoTimesEarningsTimer, "HideoutMultiplyMoney") {}

bool TwoTimesMoney::Offered(int attempts) {
  // The threshold is 0.4 without attempts, 0.55 after one and 0.7 after two.
  return random().Value() < kPiggyChance + kPiggyChancePerAttempt * static_cast<float>(attempts);
}

BetterWeapon::BetterWeapon() : BoostSpot(keys::kBetterWeaponTimer, "HideoutSpecialWeapon") {}

void BetterWeapon::Activate() {
  BoostSpot::Activate();
  // Raised after the base call, so the timer already runs when listeners respond.
  GlobalEvents::changeWeapon.Raise();
}

void BetterWeapon::OnExpired() {
  ak->SetActive(true);
  m249->SetActive(false);
}

SpecialHelper::SpecialHelper() : BoostOffer(keys::kSpecialHelperTime, "HideoutSpecialHelper") {}

void SpecialHelper::OnStart() {
  BoostOffer::OnStart();
  const bool hired = BoostTimer::Resume(world(), key).has_value();
  // No offer while an earlier hire still runs, or before two maps are done.
  if (hired || prefs().Get(keys::kMapFake) < kMapsBeforeSpecialHelper) object().Destroy();
  cManager = CompanionsManager::In(world());
  agent->speed = kPatrolSpeed;
}

void SpecialHelper::OnFrame() {
  SetRotation();
  SetAnimation();
  playerClose = DistanceToPlayer() < kGreetDistance;
  agent->stopped = playerClose;
  if (playerClose) {
    // The panel closes beyond 4 but this branch holds up to 8, so a player walking away has the
    // panel closed before the patrol resumes.
    OpenWhileNear(*adAnim);
  } else {
    Patrol();
  }
}

void SpecialHelper::SetRotation() {
  const Vec3 facing =
      Normalized(Flat(playerClose ? player->Position() - object().Position() : agent->Velocity()));
  // With no direction to face, as when the agent stands still, the model turns back to the
  // object's own rotation.
  turn.Toward(*modelHolder, facing == Vec3(0) ? object().Rotation() : LookRotation(facing), kTurnSeconds);
}

void SpecialHelper::SetAnimation() {
  // At the patrol speed of 2 this gives 0.5.
  anim->SetFloat(parameters::kMoveForward, glm::length(agent->Velocity()) * kStridePerSpeed);
  anim->SetFloat(parameters::kMoveSide, 0);
}

void SpecialHelper::Patrol() {
  const Vec3 goal = movePositionsHolder->Child(moveIndex).Position();
  agent->SetDestination(goal);
  if (HorizontalDistance(object().Position(), goal) >= kArrivalDistance) return;
  const int next = moveIndex + movePosition;
  // Clamping detects the end of the path. With three points, going from 2 to 3 is clamped to 2,
  // which differs from `next` and turns the direction to -1; the following frame then moves on to
  // point 1.
  moveIndex = std::clamp(next, 0, movePositionsHolder->ChildCount() - 1);
  if (moveIndex != next) movePosition = -movePosition;
}

void SpecialHelper::Activate() {
  BoostTimer::Start(world(), key);
  cManager->SpawnCompanion(true);
  // Detached so that the effect can play on after the helper is destroyed below.
  particles->object().SetParent(nullptr);
  particles->Play();
  PlaySound(SoundType::Hello);
  object().Destroy();
}

}  // namespace lf
