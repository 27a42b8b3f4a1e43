/*
 * Loads the maps, bonus maps, waves and shop tables through their readers and drops the results,
 * so a reader's exception reaches the caller.
 */
#include "app/shipped_data.h"

#include "content/prefabs/furniture.h"
#include "content/scenes/map_scene.h"
#include "heist/level_data.h"
#include "hideout/shop_table.h"
#include "hideout/zem_store_library.h"
#include "modes/bonus/bonus_map_file.h"
#include "platform/data_node.h"

namespace lf {

void CheckShippedData() {
  for (const MapInfo& map : Maps()) LoadMap(map.file);
  LoadMap(kTutorialMapFile);
  for (const std::string_view file : kBonusMapFiles) ReadBonusMapFile(DataNode::Load(file), FurnitureNames());
  ReadLevelData(DataNode::Load("waves.json"));
  LoadShopTables();
  // Built for its constructor alone.
  const ZemStoreItemLibrary library;
}

}  // namespace lf
