#pragma once

#include <cstdlib>

namespace lf {

/// How often a trial is repeated: a few times in every check, and in full under `scripts/soak`.
inline int Rounds(int usual, int soak) { return std::getenv("LIGHTFINGER_SOAK") ? soak : usual; }

}  // namespace lf
