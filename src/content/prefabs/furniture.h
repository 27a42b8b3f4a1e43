#pragma once

#include <span>
#include <string_view>

#include "engine/scene/object.h"
#include "heist/map_file.h"

namespace lf {

/// Every piece that a map may name.
std::span<const std::string_view> FurnitureNames();

/// A new child of `parent`: static scenery, with its collider and its lamplight if it has any.
/// Throws for a name that is not listed.
Object& AddFurniture(Object& parent, const MapFurniture& furniture);

}  // namespace lf
