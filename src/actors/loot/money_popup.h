#pragma once

#include "engine/scene/world.h"

namespace lf {

/// Shows an amount that has just been paid, for two seconds, in a copy of `moneyShower`: its first
/// child carries the `Label`, and its second, inactive, is the double-money badge.
Sequence ShowMoneyPopup(Prefab moneyShower, Ref<Object> container, double amount, bool doubled);

/// Destroys a pop-up after `time` seconds.
Sequence DestroyMoney(Ref<Object> go, float time);

}  // namespace lf
