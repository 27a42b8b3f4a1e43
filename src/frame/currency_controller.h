#pragma once

#include "frame/global_events.h"

namespace lf {

// A ready-made currency for a new mode. The heists keep their money in the save store instead.

struct PlayerDataTemplate {
  int numOfCoins = 0;
};

/// A whole-number currency: a saved total, and the amount of the running level.
class CurrencyController : public Component {
 public:
  /// Listeners that the scene binds hear only the total that is loaded on creation.
  IntEvent onCurrentCurrencyChange;
  IntEvent onTotalCurrencyChange;
  bool startCurrentCurrencyAt0 = false;

  int TotalCurrency() const { return totalCurrency; }
  int CurrCurrency() const { return currCurrency; }
  void SetTotalCurrency(int amount);
  void SetCurrCurrency(int amount);

  /// The current amount takes the total.
  void SetTotalCurrencyToCurrentCurrency() { SetCurrCurrency(totalCurrency); }
  /// The total takes the current amount, and is saved.
  void SetCurrCurrencyToTotalCurrency();
  void ResetCurrLevelCurrency() { SetCurrCurrency(0); }
  void AddToCurrentCurrency(int amount);
  void AddToTotalCurrency(int amount);
  void AddCurrentLevelCurrencyToTotalCurrency();
  void SaveToPrefs();

 private:
  void OnCreate() override;

  int totalCurrency = 0;
  int currCurrency = 0;
};

}  // namespace lf
