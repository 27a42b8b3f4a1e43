/*
 * Swaps two objects once `adAvaiable` turns true, with a sequence that `CheckAd` starts and
 * `StopChecking` ends.
 */
#include "frame/zem_ad_checker.h"

#include "engine/scene/object.h"

namespace lf {

void ZemAdChecker::CheckAd() {
  if (checkingAd) return;
  checkingAd = true;
  // Starts from the unavailable look even if the flag is already true, and leaves it to `Check` to
  // change it.
  ShowAvailable(false);
  check = StartSequence(Check());
}

void ZemAdChecker::StopChecking() {
  checkingAd = false;
  check.Stop();
}

Sequence ZemAdChecker::Check() {
  co_await Until([this] { return adAvaiable; });
  ShowAvailable(true);
}

void ZemAdChecker::ShowAvailable(bool available) const {
  if (toEnableIfAdAvaiable) toEnableIfAdAvaiable->SetActive(available);
  if (toEnableIfAdUnavaiable) toEnableIfAdUnavaiable->SetActive(!available);
}

}  // namespace lf
