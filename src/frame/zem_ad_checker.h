#pragma once

#include "engine/scene/component.h"
#include "frame/global_events.h"

namespace lf {

/// Shows one object until the scene says that an ad is available, and then another. Either may be empty.
class ZemAdChecker : public Component {
 public:
  bool adAvaiable = false;
  Ref<Object> toEnableIfAdAvaiable;
  Ref<Object> toEnableIfAdUnavaiable;
  VoidEvent successEvent;

  /// Does nothing again until `StopChecking`.
  void CheckAd();
  void StopChecking();
  void PlayAd() {}
  void AdSuccessful() { successEvent.Raise(); }
  void AdUnsuccessful() {}

 private:
  Sequence Check();
  void ShowAvailable(bool available) const;

  bool checkingAd = false;
  SequenceHandle check;
};

}  // namespace lf
