#pragma once

#include "engine/scene/component.h"

namespace lf {

class CompanionsManager;
class GameController;
class PlayerAnimation;
class PlayerController;
class SoundController;
class SwipeJoystick;
class UI_StateController;
class UI_UpdateController;
class UpgradeValuesStore;
class VirtualCamera;

/// The central components of the loaded scene. A slot is empty in a scene that does not fill it.
struct GlobalRef {
  static inline Ref<GameController> gameController;
  static inline Ref<PlayerController> playerController;
  static inline Ref<PlayerAnimation> playerAnimation;
  static inline Ref<VirtualCamera> virtualCamera;
  static inline Ref<SoundController> soundController;
  static inline Ref<SwipeJoystick> swipeJoystick;
  static inline Ref<CompanionsManager> companionsManager;
  static inline Ref<UI_UpdateController> uiUpdateController;
  static inline Ref<UI_StateController> uiStateController;
  static inline Ref<UpgradeValuesStore> upgradesController;
};

/// Publishes its scene's central components in `GlobalRef` before any of them starts.
class LogicEntryPoint : public Component {
 public:
  Ref<GameController> gameController;
  Ref<PlayerController> playerController;
  Ref<SoundController> soundController;
  Ref<SwipeJoystick> swipeJoystick;
  Ref<CompanionsManager> companionManager;

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace lf
