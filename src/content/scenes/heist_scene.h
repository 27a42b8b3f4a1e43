#pragma once

namespace lf {

class LevelManager;
class World;

/// The heist scene and the tutorial's, which share all but their level. The save decides which is
/// built, whichever is asked for: a replayed tutorial would overwrite the player's money.
void BuildHeistScene(World& world);

/// Gives `heist` the tutorial's level, panels and pointers in place of a map.
void AddTutorial(LevelManager& heist);

}  // namespace lf
