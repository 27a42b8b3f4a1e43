#pragma once

#include "engine/ui/kit.h"
#include "hideout/hideout_manager.h"
#include "hideout/upgrade_data.h"

// The hideout's interface. Each builder wires the rules that it is given or that it makes.
namespace lf {

/// The next map and the play button. The returned animator shows it.
Animator& AddPlayPanel(Object& screen, HideoutManager& hub);
/// What the play panel's map button opens.
void AddTownMap(HideoutManager& hub);
void AddRateQuestion(HideoutManager& hub);
void AddNoInternetGuard(World& world);
/// The item store, and its button on `hud`.
void AddItemStore(Object& hud);

struct ShopLook {
  const char* name;
  const char* icon;
  Color color;
};

const ShopLook& LookOf(GeneralUpgradeType shop);
/// A shop's panel. Its buttons are "Buy" and "Video" followed by the upgrade's name, as in "BuyFireRate".
UpgradeData& AddShopPanel(Object& screen, const ShopTable& table, UpgradesManager& manager);

}  // namespace lf
