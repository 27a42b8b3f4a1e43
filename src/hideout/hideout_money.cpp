/*
 * Switches on a share of the piles, rounded down: 8 maps and 10 piles give 5.
 */
#include "hideout/hideout_money.h"

#include <algorithm>

#include "frame/keys.h"

namespace lf {

void HideoutMoney::OnStart() {
  const size_t map = std::min(prefs().Get(keys::kMapFake), kMapsForAllPiles);
  for (size_t i = 0; i < map * money.size() / kMapsForAllPiles; ++i) money[i]->SetActive(true);
}

}  // namespace lf
