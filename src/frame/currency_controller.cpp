/*
 * Keeps two amounts whose changes all pass through the two setters, which raise the matching
 * event; only some operations also write the total to the preferences.
 */
#include "frame/currency_controller.h"

#include "frame/keys.h"
#include "frame/math_helpers.h"

namespace lf {

void CurrencyController::OnCreate() {
  SetTotalCurrency(prefs().Get(keys::kCurrency));
  // Clearing comes after the total is raised and before the current amount is set, so bound
  // listeners miss the latter.
  onCurrentCurrencyChange = {};
  onTotalCurrencyChange = {};
  if (!startCurrentCurrencyAt0) SetCurrCurrency(totalCurrency);
}

void CurrencyController::SetTotalCurrency(int amount) {
  totalCurrency = amount;
  onTotalCurrencyChange.Raise(amount);
}

void CurrencyController::SetCurrCurrency(int amount) {
  currCurrency = amount;
  onCurrentCurrencyChange.Raise(amount);
}

void CurrencyController::SetCurrCurrencyToTotalCurrency() {
  SetTotalCurrency(currCurrency);
  SaveToPrefs();
}

void CurrencyController::AddToCurrentCurrency(int amount) {
  SetCurrCurrency(SaturatingSum(currCurrency, amount));
}

void CurrencyController::AddToTotalCurrency(int amount) {
  SetTotalCurrency(SaturatingSum(totalCurrency, amount));
}

// The current amount is kept, so a second call adds it again.
void CurrencyController::AddCurrentLevelCurrencyToTotalCurrency() {
  AddToTotalCurrency(currCurrency);
  SaveToPrefs();
}

void CurrencyController::SaveToPrefs() { prefs().Set(keys::kCurrency, totalCurrency); }

}  // namespace lf
