/*
 * Puts process-wide statics back to their starting values, so that what one game set does not
 * carry over to the next.
 */
#include "frame/process_state.h"

#include "frame/ab_testing.h"
#include "frame/publisher_helpers.h"
#include "frame/settings.h"

namespace lf {

void ResetProcessState() {
  GameData::jump_force = 0;
  GameData::currency = 0;
  GameData::ombrelInitilized = false;
  VibrationsController::vibrate = false;
  QuelmHelper::initialized = false;
  General::GOActivator::config.reset();
}

}  // namespace lf
