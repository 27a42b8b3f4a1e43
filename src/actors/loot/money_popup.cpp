/*
 * Shows a paid amount as a temporary copy of a prefab and removes it after a delay.
 */
#include "actors/loot/money_popup.h"

#include "engine/ui/label.h"
#include "frame/calc_utils.h"

namespace lf {
namespace {

constexpr float kPopupSeconds = 2;

}  // namespace

Sequence ShowMoneyPopup(Prefab moneyShower, Ref<Object> container, double amount, bool doubled) {
  Object& popup = container->world().Instantiate(moneyShower, *container);
  popup.Child(0).Get<Label>().text = "<color=green>+</color>" + CalcUtils::FormatNumber(amount);
  if (doubled) popup.Child(1).SetActive(true);
  co_await DestroyMoney(popup, kPopupSeconds);
}

Sequence DestroyMoney(Ref<Object> go, float time) {
  co_await Seconds(time);
  // The object may already have been destroyed during the wait, so the reference is tested again
  // here.
  if (go) go->Destroy();
}

}  // namespace lf
