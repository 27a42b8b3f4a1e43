#pragma once

#include "engine/scene/event.h"
#include "engine/scene/world.h"

namespace lf {

/// The gear button at the top left of `hud`, and its panel on a screen of its own: sound, vibration and
/// privacy. Given `reset`, the panel also offers to start over, and asks before it calls that.
void AddSettings(Object& hud, const Callback<>& reset = {});

}  // namespace lf
