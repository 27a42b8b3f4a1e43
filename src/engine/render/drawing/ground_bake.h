#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/drawing/ground_map.h"

namespace lf::drawing {

/// Takes the map from the disk where it was painted from all the same before, and keeps it there
/// otherwise: the shadows of a whole building take long to paint. With no folder it is only painted.
GroundMap BakedGroundMap(const std::filesystem::path& bakeFolder, const Scenery& scenery,
                         const Lighting& lighting, const std::vector<GroundLight*>& lights);

}  // namespace lf::drawing
