/*
 * Reads the touch phase in each frame and passes a landing or a lifting on as a global event.
 */
#include "actors/player/player_input.h"

#include "frame/global_events.h"
#include "platform/input.h"

namespace lf {

void PlayerInput::OnFrame() {
  const TouchPhase phase = input().Phase();
  if (phase == TouchPhase::Began) GlobalEvents::onInputDown.Raise();
  if (phase == TouchPhase::Ended) GlobalEvents::onInputUp.Raise();
}

}  // namespace lf
