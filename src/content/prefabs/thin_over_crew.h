#pragma once

#include "engine/scene/object.h"

namespace lf {

/// Thins a world canvas while, on the screen, it covers one of the crew who are kept in sight.
void ThinWhileOverTheCrew(Object& canvas);

}  // namespace lf
