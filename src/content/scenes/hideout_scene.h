#pragma once

#include "frame/ab_testing.h"

namespace lf {

void BuildHideout(World& world);

/// The A/B switch, on a new root object. The first one made is kept, and stays at `version`.
void AddABSwitch(World& world, ABTesting::ABVersions version = ABTesting::ABVersions::standard);

}  // namespace lf
