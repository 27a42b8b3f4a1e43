#pragma once

namespace lf {

class LevelManager;

/// Builds the revive offer and the three screens that end a heist, and wires them to `heist`, which
/// must have its crew manager.
void AddHeistResults(LevelManager& heist);

}  // namespace lf
