#pragma once

#include <vector>

#include "frame/sound_controller.h"

namespace lf {

/// One entry for each sound type that the game plays. A clip has the name of its type.
const std::vector<SoundController::SoundEffect>& EffectCatalogue();

}  // namespace lf
