#pragma once

#include "actors/crew/companions_manager.h"
#include "engine/ui/label.h"
#include "frame/calc_utils.h"
#include "frame/progress.h"

// The video that doubles a heist's take, which both result screens offer.
namespace lf {

inline bool DoublingOffered(const CompanionsManager& crew) {
  constexpr double kSmallestTake = 10;
  return !crew.twoTimesMoney && crew.moneyExported >= kSmallestTake;
}

/// Pays the take once more, and shows the doubled sum for a moment.
inline Sequence GrantDoubling(Ref<CompanionsManager> crew, Ref<Label> reward) {
  constexpr float kSecondsShown = 1;
  reward->text = CalcUtils::FormatNumber(2 * crew->moneyExported);
  PayMoney(crew->world().Service<SaveStore>(), crew->moneyExported);
  co_await Seconds(kSecondsShown);
}

}  // namespace lf
