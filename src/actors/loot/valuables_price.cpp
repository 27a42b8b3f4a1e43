/*
 * Prices a group of valuables by grade, then scales them together towards a target total.
 */
#include "actors/loot/valuables_price.h"

#include <algorithm>

#include "frame/math_helpers.h"
#include "platform/log.h"

namespace lf {

void ValuablesPrice::SetPrice(double increment) { worth = RoundToHundreds(worth * increment); }

double PriceValuables(Object& group, double startingMoney, double growth) {
  double sum = 0;
  for (Object* valuable : group.Children()) {
    auto& price = valuable->Get<ValuablesPrice>();
    price.CalcPrice();
    sum += price.worth;
  }
  LogInfo("FIRST MONEY: {}", sum);
  if (startingMoney <= 0) return sum;

  // Beyond this a doubled take would no longer be a finite number.
  constexpr double kMostStartingMoney = 1e300;
  // With a sum of 2000, startingMoney 1000 and growth 1.5, the factor is 0.75 and the result 1500.
  // Each worth is rounded separately, so their real sum can differ from that result.
  const double increment = std::min(startingMoney, kMostStartingMoney) * growth / sum;
  LogInfo("INCREMENT{}", increment);
  for (Object* valuable : group.Children()) valuable->Get<ValuablesPrice>().SetPrice(increment);
  return RoundHalfEven(sum * increment);
}

}  // namespace lf
