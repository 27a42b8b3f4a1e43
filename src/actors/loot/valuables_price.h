#pragma once

#include "engine/scene/object.h"
#include "frame/game_controller.h"

namespace lf {

/// The worth of one valuable. The scene's controller settles it before the valuable starts.
class ValuablesPrice : public Component {
 public:
  GameController::ValuablesPrice price = GameController::ValuablesPrice::lowMedium;
  double worth = 0;

  /// The grade's own price.
  void CalcPrice() { worth = static_cast<double>(price); }
  /// Scales the worth and rounds it to whole hundreds.
  void SetPrice(double increment);
};

/// Prices every child of `group` at its grade, and then, if `startingMoney` is above 0, scales them
/// all so that together they are worth about `growth` times that. Returns the total it aimed at.
double PriceValuables(Object& group, double startingMoney, double growth);

}  // namespace lf
