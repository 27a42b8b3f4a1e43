#pragma once

#include "engine/scene/component.h"

namespace lf {

/// Freezes the game behind a panel while the device is offline. It checks only if the progress has
/// moved on since its scene last started.
class NoInternetController : public Component {
 public:
  /// Its animator has the state "ShowNoInternet".
  Ref<Object> panel;

  /// Starts the checking anew.
  void CallCheckSequence();

 private:
  void OnStart() override;
  Sequence InternetChecker();

  SequenceHandle checkSequence;
};

}  // namespace lf
