#pragma once

#include "engine/scene/event.h"
#include "engine/scene/world.h"

namespace lf {

/// The gear button at the top left of `hud`, and its panel on a screen of its own: sound, vibration and
/// privacy. Given `reset`, the panel also offers to start over, and asks before it calls that.
void AddSettings(Object& hud, const Callback<>& reset = {});

/// A hidden question on `screen` that calls `reset` only once the player has confirmed that everything
/// may go, and then closes. Activate it to ask.
Object& AddResetQuestion(Object& screen, const Callback<>& reset);

}  // namespace lf
