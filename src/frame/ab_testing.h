#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace lf {

/// The switch between the versions of the game, and the remote answer for the marked objects. The first
/// one made lasts as long as the process, and later ones remove themselves.
class ABTesting : public Component {
 public:
  enum class ABVersions { standard, withMapsAndGameModes, standardHarderWithEscape, Hideout_RV };

  static inline Ref<ABTesting> Instance;

  bool gameObjectActivation = false;
  bool isInit = false;
  ABVersions version = ABVersions::standard;

  void SetAB();

 private:
  void OnCreate() override;
  void OnStart() override;
};

namespace General {

/// The remote item that says whether the marked objects are shown.
struct GOActivator {
  /// Empty until the publisher has initialised.
  static std::optional<GOActivator> config;

  bool enabled = false;

  static void Init();
  static void GetRemoteValuesAfterSdkInit();
  static const std::optional<GOActivator>& GetConfig() { return config; }
};

}  // namespace General

/// Hides a group of objects unless the remote answer, once it is known, says to show it.
class ABTestObjects : public Component {
 public:
  Ref<Object> root;

 private:
  void OnStart() override;
  Sequence Reveal();
};

}  // namespace lf
