#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace lf {

/// Notes that the publisher's services are up.
class QuelmHelper : public Component {
 public:
  static inline bool initialized = false;

 private:
  void OnStart() override;
};

/// Report entries that send nothing: each mode reports to the publisher itself.
class OmbrelQuelmManager : public Component {
 public:
  static void OnGameStarted(std::string_view /*levelName*/) {}
  static void OnGameFinished(bool /*levelComplete*/, float /*score*/, std::string_view /*levelName*/) {}
  static void onCustomEvent(std::string_view /*eventName*/) {}
};

/// What the privacy button is bound to.
class OQHelper : public Component {
 public:
  void OpenPrivacy();
};

}  // namespace lf
