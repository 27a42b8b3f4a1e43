/*
 * Creates the object for a walking surface and picks the layers that shape it.
 */
#include "content/prefabs/navigation_surfaces.h"

#include "engine/scene/world.h"
#include "frame/layers.h"

namespace lf {

NavSurface& AddNavigationSurface(World& world, NavKind kind) {
  auto& surface = world.Create(kind == NavKind::Crew ? "Crew Surface" : "General Surface").Add<NavSurface>();
  surface.kind = kind;
  surface.layers = MaskOf(layers::kFloor, layers::kWall, layers::kFurniture);
  // The thieves' fence counts for the crew's surface alone.
  if (kind == NavKind::Crew) surface.layers |= MaskOf(layers::kThievesFence);
  return surface;
}

}  // namespace lf
