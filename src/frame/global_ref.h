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
class VirtualCamera;

/// The one call that the frame makes up into the generic upgrades.
class UpgradeValuesLoader : public Component {
 public:
  virtual void LoadValues() = 0;
};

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
  static inline Ref<UpgradeValuesLoader> upgradesController;
};

inline constexpr int kTargetFrameRate = 60;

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

/// For `Component::StartOrder`: sound can be played, and loot is priced, before the rest starts.
inline constexpr int kStartOrderSound = -2;
inline constexpr int kStartOrderSceneController = -1;

}  // namespace lf
