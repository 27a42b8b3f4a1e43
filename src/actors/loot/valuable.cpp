/*
 * Holds what the stealable things share: the worth, the tag, the lock and the pick-up timer. A
 * derived class calls StepTimer each frame and acts when it returns true; from then on picked
 * blocks both the timer and the lock.
 */
#include "actors/loot/valuable.h"

#include <algorithm>

#include "actors/loot/valuables_price.h"
#include "engine/scene/world.h"
#include "frame/calc_utils.h"
#include "frame/global_events.h"
#include "frame/parameters.h"
#include "frame/tags.h"

namespace lf {
namespace {

constexpr float kDrainRate = 3;
constexpr float kFlightSpeed = 10;
constexpr float kInPocket = 0.1f;

}  // namespace

void Valuable::OnStart() {
  player = world().GetByTag(tags::kPlayer);
  if (lockGO) lockGO->SetActive(false);
  slider->maxValue = carryTime;
  worth = object().Get<ValuablesPrice>().worth;
  moneyText->text = CalcUtils::FormatNumber(worth);
  GlobalEvents::lockPaintings.Listen(*this, &Valuable::Lock);
  GlobalEvents::playerDead.Listen(*this, &Valuable::Lock);
}

void Valuable::UnlockOnRevive() { GlobalEvents::playerRevive.Listen(*this, &Valuable::Unlock); }

void Valuable::SetLocked(bool locked) {
  if (picked) return;
  if (lockGO) lockGO->SetActive(locked);
  canBePicked = !locked;
}

void Valuable::ShowTag(bool show) { uiAnim->SetBool(parameters::kShow, show && canBePicked); }

bool Valuable::StepTimer(bool allowed, bool facing, SideTest side) {
  if (picked) return false;
  // Standing at exactly dist counts as out of reach. Draining is three times as fast as filling,
  // so 0.75 s of progress is lost in 0.25 s.
  if (!allowed || !canBePicked || PlayerDistance() >= dist) {
    pickFactor = std::max(pickFactor - kDrainRate * dt(), 0.0f);
  } else if (pickFactor >= carryTime) {
    if (facing || side == SideTest::WhileFilling) {
      picked = true;
      canBePicked = false;
    }
  } else if (facing) {
    pickFactor += dt();
  }
  slider->value = pickFactor;
  return picked;
}

void Valuable::FlyToPlayer() {
  // The step is limited by speed and frame time, so loot chases a moving player until it is within
  // 0.1.
  object().SetPosition(MoveTowards(object().Position(), player->Position(), kFlightSpeed * dt()));
  if (Distance(object().Position(), player->Position()) < kInPocket) object().Destroy();
}

}  // namespace lf
