#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "hideout/shop_table.h"

namespace lf {

class CompanionsManager;
class HideoutManager;

/// Keeps the balance that the shops compare their prices with, and shows it.
class UpgradesManager : public Component {
 public:
  std::vector<Ref<Object>> enableOnStart;
  Ref<Label> moneyText;
  double money = 0;

  void RefreshMoney();

 private:
  void OnStart() override;
};

/// A shop: prices its slots, offers a video for those that are too dear, and sells. The animator on
/// its object shows its panel.
class UpgradeData : public Component {
 public:
  using GeneralUpgradeType = lf::GeneralUpgradeType;

  struct Slot : ShopOffer {
    Ref<Label> priceText;
    Ref<Label> titleText;
    Ref<Button> buyButton;
    Ref<Image> buyButtonColor;
    /// One of these two is shown.
    Ref<Object> regularBuyGO;
    Ref<Object> adBuyGO;
    Ref<Object> adButtonLoading;
    Ref<Object> adButtonLoaded;

    int level = 1;
    int levelFake = 1;
    /// As last shown.
    double price = 0;
    /// A purchase costs a video instead of money.
    bool buyWithAds = false;
  };

  GeneralUpgradeType generalUpgradeType = GeneralUpgradeType::gunUpgrade;
  std::vector<Slot> slots;
  Ref<UpgradesManager> manager;
  Color avaiableColor;
  Color unavaiableColor;

  // What the hideout darkens, hides, closes and renames while the shop is locked.
  std::vector<Ref<Object>> allProps;
  std::vector<Ref<Object>> toDisable;
  Ref<Collider> collider;
  Ref<Label> shopText;

  IntKey UnlockKey() const { return ShopKey(generalUpgradeType); }

  void Show();
  void Hide();
  /// It does not look at the money: a slot that is too dear cannot be pressed.
  void Buy(UpgradeType bType);
  void WatchRewardedVideo(UpgradeType bType);
  void RewardedVideoCallback(bool complete);
  void PlayHelloSound();

 private:
  void OnStart() override;

  void ShowSlot(Slot& slot);
  static bool BoughtOut(const Slot& slot);
  void SetVideoMode(Slot& slot, bool on);
  void WelcomeHelper();
  Sequence WaitForAdCor(Slot& slot);
  Sequence SayHelloSoon();

  Ref<Animator> anim;
  Ref<CompanionsManager> cManager;
  Ref<HideoutManager> hideoutManager;
  ShopProgress progress;
  std::vector<SequenceHandle> videoWaits;
  /// What the video under way will buy.
  UpgradeType tempType = UpgradeType::helpers;
};

/// Opens a shop while the player stands in its trigger.
class UpgradesShow : public Component {
 public:
  Ref<UpgradeData> upgrade;

 private:
  void OnEnter(Collider& other) override;
  void OnLeave(Collider& other) override;
};

}  // namespace lf
