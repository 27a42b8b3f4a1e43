#include "frame/process_state.h"

#include "frame/settings.h"

namespace lf {

void ResetProcessState() {
  GameData::jump_force = 0;
  GameData::currency = 0;
  GameData::ombrelInitilized = false;
  VibrationsController::vibrate = false;
}

}  // namespace lf
