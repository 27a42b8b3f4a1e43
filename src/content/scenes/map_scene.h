#pragma once

#include <string>
#include <vector>

#include "content/models/treasure.h"
#include "engine/render/texture.h"
#include "heist/map_file.h"

namespace lf {

class Object;
class Scenes;

/// A heist map as the player is told of it.
struct MapInfo {
  std::string file;
  std::string name;
  std::string description;  ///< Two lines.
  Town town;
  /// Square, and taken of the map itself when it is first drawn.
  TexturePtr picture;
};

/// The `kMapCount` maps in the order they are played.
const std::vector<MapInfo>& Maps();

/// Reads a shipped file such as "maps/pawn_shop.json". Throws `DataError`.
MapFile LoadMap(std::string_view file);

/// The building of the first-run tutorial, which is not one of the `Maps`.
inline constexpr std::string_view kTutorialMapFile = "maps/tutorial.json";

/// The root "Level" with its fixed positions, building, street, lamps and furniture, and nothing to
/// steal or to fear. Its child 1 is the empty group of valuables. The scene brings the night's
/// lighting and the camera.
Object& BuildMapScenery(World& world, const MapFile& map);
/// The whole map as a heist reads it: also its valuables, its enemy groups and its guides.
Object& BuildMap(World& world, const MapFile& map);

LootKind LootKindOf(const MapValuable& loot);

void RegisterMapScenes(Scenes& scenes);

}  // namespace lf
