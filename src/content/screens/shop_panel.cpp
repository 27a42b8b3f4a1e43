/*
 * Builds a shop's panel from its table of offers. AddShopPanel makes the frame and the
 * UpgradeData, and AddSlot turns each offer into a row and returns a Slot with references to the
 * parts that change. Presses go back to the UpgradeData with the upgrade's type. Names, icons and
 * colours come from two tables indexed by enum value, so their order has to match the enums.
 */
#include <array>

#include "content/screens/game_kit.h"
#include "content/screens/hideout_screens.h"

namespace lf {
namespace {

constexpr float kSlotHeight = 250;
constexpr float kSlotGap = 16;

struct UpgradeLook {
  // A string, because it is joined with "Buy", "Video" and other words to name the row's objects.
  std::string name;
  const char* icon;
  const char* caption;
  // A long title can ask for a smaller size, as StealingSpeed does with 46.
  float titleSize = 80;
};

/// By `GeneralUpgradeType`.
constexpr std::array<ShopLook, 4> kShopLooks{{{"GUNS", "crosshairs-gps", theme::kAlarm},
                                              {"HEALTH", "heart", theme::kGo},
                                              {"CREW", "account-multiple", Rgb(0xFF8A2B)},
                                              {"GADGETS", "alarm", Rgb(0x9B6BF0)}}};

/// By `UpgradeType`.
const std::array<UpgradeLook, 7> kUpgradeLooks{{{"Helpers", "account-plus", "One more helper"},
                                                {"FireRate", "flash", "Shoot faster"},
                                                {"Damage", "crosshairs-gps", "Hit harder"},
                                                {"Alarm", "alarm-plus", "Delay the alarm"},
                                                {"Health", "heart-pulse", "Take more hits"},
                                                {"Speed", "run", "Speed"},
                                                {"StealingSpeed", "truck-delivery", "Load up sooner", 46}}};

UpgradeData::Slot AddSlot(Object& column, UpgradeData& shop, const ShopOffer& offer) {
  // A type outside the table makes at() throw. A new upgrade type needs its entry at the matching
  // position.
  const UpgradeLook& look = kUpgradeLooks.at(static_cast<size_t>(offer.type));
  Object& row = AddWell(column, look.name + " Slot", Sized(920, kSlotHeight));
  AddBadge(row, look.icon, At(anchor::kLeft, 105, 0, 150, 150), LookOf(shop.generalUpgradeType).color);

  // The slot starts from the offer, and the references to its widgets are filled in below. Title
  // and price have no text yet.
  UpgradeData::Slot slot{offer};
  Label& caption =
      AddLabel(row, look.name + " Caption", At(-55, 80, 400, 54), look.caption, 44, theme::kGold);
  slot.titleText = AddLabel(row, look.name + " Title", At(-55, -28, 400, 160), {}, look.titleSize);
  slot.titleText->style.tagScale = 1.15f;
  caption.style.align = slot.titleText->style.align = Align::Left;
  slot.priceText = AddLabel(row, look.name + " Price", At(anchor::kRight, -160, 78, 290, 64), {}, 52);
  slot.priceText->style.icon = "cash-multiple";
  slot.priceText->style.iconColor = theme::kGo;

  // The buy and the video button share this spot, so only one of them should be active.
  const Spot button = At(anchor::kRight, -160, -34, 270, 136);
  // The type is copied for the handlers, which outlive the reference to the offer.
  const UpgradeType type = offer.type;
  slot.buyButton = AddButton(row, "Buy" + look.name, button, theme::kGo, "BUY");
  // The shop has its own colours for what can and cannot be bought and gets the button's image to
  // paint, so the button's own greying is turned off.
  slot.buyButton->greyWhenDisabled = false;
  slot.buyButton->onClick.Listen(shop, [&shop, type] { shop.Buy(type); });
  slot.regularBuyGO = slot.buyButton->object();
  slot.buyButtonColor = slot.regularBuyGO->Get<Image>();

  const VideoButtonLooks video = AddVideoButton(row, "Video" + look.name, button, "FREE");
  video.button.onClick.Listen(shop, [&shop, type] { shop.WatchRewardedVideo(type); });
  slot.adBuyGO = video.button.object();
  // A row starts with the buy button showing and the video button hidden.
  slot.adBuyGO->SetActive(false);
  slot.adButtonLoading = video.loading;
  slot.adButtonLoaded = video.ready;
  return slot;
}

}  // namespace

// Throws for a value outside the table, as at() checks the range.
const ShopLook& LookOf(GeneralUpgradeType shop) { return kShopLooks.at(static_cast<size_t>(shop)); }

UpgradeData& AddShopPanel(Object& screen, const ShopTable& table, UpgradesManager& manager) {
  const ShopLook& look = LookOf(table.generalUpgradeType);
  // Two offers give 2 * (250 + 16) + 110 = 642. The middle is then placed at 642 / 2 + 45 = 366,
  // which keeps the lower edge 45 above the bottom for any number of offers.
  const float height = static_cast<float>(table.offers.size()) * (kSlotHeight + kSlotGap) + 110;
  Object& panel = AddPanel(screen, std::string(look.name) + " Panel",
                           At(anchor::kBottom, 0, height / 2 + 45, 980, height));
  AddShow(panel, Entrance::FromBottom);
  AddBanner(panel, "Shop Name", At(anchor::kTop, 0, 0, 500, 116), look.name, look.color).style.icon =
      look.icon;

  auto& shop = panel.Add<UpgradeData>();
  // This has to be set before the slots are made, because AddSlot takes the badge colour from it.
  shop.generalUpgradeType = table.generalUpgradeType;
  shop.manager = manager;
  shop.avaiableColor = theme::kGo;
  shop.unavaiableColor = theme::kDisabled;
  Object& column = AddColumn(panel, "Slots", Filling(0, 0, -20), kSlotGap);
  // The handlers hold the shop and a type but no address of a slot, so the vector may grow while
  // rows are added.
  for (const ShopOffer& offer : table.offers) shop.slots.push_back(AddSlot(column, shop, offer));
  return shop;
}

}  // namespace lf
