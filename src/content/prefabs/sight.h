#pragma once

#include "engine/scene/object.h"

// Keeps the hero in sight in the busy moments.
namespace lf {

/// Thins a world canvas while, on the screen, it covers the player or a helper who carries the take.
void ThinWhileOverTheCrew(Object& canvas);

}  // namespace lf
