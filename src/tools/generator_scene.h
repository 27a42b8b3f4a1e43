#pragma once

#include <string>

#include "tools/level_generator.h"

namespace lf {

/// The map tool's scene: the generator, and the light and the camera to see its work by.
LevelGenerator& BuildGeneratorScene(World& world, const GeneratorSettings& settings);

/// The text of a map file for what has been generated, with a plain theme and nothing in its rooms.
std::string MapFileText(const LevelGenerator& generator);

}  // namespace lf
