#pragma once

#include "engine/navigation/nav_surface.h"

namespace lf {

/// A new root object with a surface over all floors, around walls and furniture. It is not baked yet.
/// Enemies walk on the general surface, and helpers and statues on the crew's.
NavSurface& AddNavigationSurface(World& world, NavKind kind);

}  // namespace lf
