/*
 * Copies the references set on a scene's entry point into the shared slots, including empty ones,
 * which clears what an earlier scene left there.
 */
#include "frame/global_ref.h"

#include "engine/scene/world.h"
#include "frame/game_controller.h"

namespace lf {

void LogicEntryPoint::OnCreate() {
  GlobalRef::gameController = gameController;
  GlobalRef::playerController = playerController;
  GlobalRef::soundController = soundController;
  GlobalRef::swipeJoystick = swipeJoystick;
  GlobalRef::companionsManager = companionManager;
}

void LogicEntryPoint::OnStart() { world().targetFrameRate = kTargetFrameRate; }

}  // namespace lf
