/*
 * Turns map files into worlds and registers one scene for each map. LoadMap reads a file,
 * BuildMapScenery raises the building and its surroundings, and BuildMap adds valuables, enemies
 * and guides on top. The pictures for the map list use the scenery alone. Much of the level is
 * found again by child index, so the order in which objects are added matters.
 */
#include "content/scenes/map_scene.h"

#include <algorithm>
#include <numeric>

#include "actors/enemies/enemy_movement.h"
#include "content/prefabs/furniture.h"
#include "content/prefabs/guides.h"
#include "content/prefabs/people.h"
#include "content/prefabs/stage.h"
#include "content/prefabs/surround.h"
#include "content/prefabs/valuables.h"
#include "content/textures/coverings.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "frame/layers.h"
#include "frame/scene_id.h"
#include "frame/tags.h"
#include "platform/data_node.h"

namespace lf {
namespace {

constexpr int kPictureSide = 256;
constexpr float kPictureMargin = 1.5f;
constexpr float kStealHeight = 0.003f;
// The trigger box is centred one unit above the group's place, so it reaches from 0.5 below it to
// 2.5 above.
constexpr float kWakeHeight = 3;
constexpr float kSpotRadius = 3.4f;
constexpr float kSpotStrength = 0.16f;

// Goes by child index: 0 is the truck, 1 the steal zone, 2 the player, and from 3 on there is one
// child for each spawn pair, with two children of its own. The group must already hold that many.
void PlaceFixedPositions(Object& group, const FixedPositions& positions) {
  group.Child(0).SetPosition(positions.truck);
  group.Child(0).SetRotation(FromYaw(positions.truckYaw));
  group.Child(1).SetPosition(positions.steal + kUp * kStealHeight);
  group.Child(2).SetPosition(positions.player);
  int child = 3;
  for (const auto& [first, second] : positions.spawns) {
    group.Child(child).Child(0).SetPosition(first);
    group.Child(child++).Child(1).SetPosition(second);
  }
}

/// `serial` picks its picture or its shape.
void AddValuable(Object& group, const MapValuable& valuable, int serial) {
  if (valuable.kind == MapValuable::Kind::Painting) {
    AddPainting(group, valuable.at, valuable.grade, serial, valuable.allDirections);
  } else if (valuable.kind == MapValuable::Kind::Statue) {
    AddStatue(group, valuable.at, valuable.grade, valuable.carriers, serial);
  } else {
    AddLoot(group, valuable.at, valuable.grade, LootKindOf(valuable));
  }
}

void AddEnemyGroup(Object& groups, const MapEnemyGroup& group) {
  // Indexed by `member.kind`, so the order has to match that enum.
  static const Prefab kPrefabs[] = {MakeGuard, MakeBigGuard, MakeGunner};
  Object& holder = groups.AddChild("Enemy Group");
  holder.layer = layers::kSensor;
  holder.Add<BoxCollider>(Vec3(group.size.x, kWakeHeight, group.size.y), group.at + kUp).SetTrigger(true);
  holder.Add<EnemiesHolder>();
  for (const MapEnemy& member : group.members) {
    Object& enemy = groups.world().Instantiate(kPrefabs[static_cast<size_t>(member.kind)], holder);
    // Added to the prefab's own offset, which would be lost if the map's place simply replaced it.
    enemy.SetLocalPosition(enemy.LocalPosition() + member.at);
    auto& movement = enemy.Get<EnemyMovement>();
    movement.modelHolder->SetRotation(FromYaw(member.yaw));
    if (!member.patrol) continue;
    movement.patroling = true;
    // The bounds lie evenly around zero: a patrol x of 3 gives -3 to 3.
    movement.xBounds = Vec2(-1, 1) * member.patrol->x;
    movement.zBoudns = Vec2(-1, 1) * member.patrol->y;
  }
}

// Two arrows come first, then the barriers, then the last arrow. The tutorial looks its barriers
// up by child index, so a new guide must not go in front of them. Barriers start switched off.
void AddGuides(Object& level, const MapGuides& guides) {
  Object& group = level.AddChild("Guides");
  AddGuideArrow(group, guides.arrows[0]);
  AddGuideArrow(group, guides.arrows[1]);
  for (const auto& [at, width, yaw] : guides.barriers)
    AddGuideBarrier(group, at, width, yaw).SetActive(false);
  AddGuideArrow(group, guides.arrows[2]);
}

// `file` is copied into the lambda because the picture is drawn later, when the caller's string
// may be gone. The map is read afresh at that time.
TexturePtr PictureOf(const std::string& file) {
  return MakePhoto(kPictureSide, kPictureSide, [file](World& world) {
    const MapFile map = LoadMap(file);
    const auto [low, high] = map.plan.Extent();
    AddNightLighting(world);
    AddOverviewCamera(world, Vec2(low) - kPictureMargin, Vec2(high) + kPictureMargin, 1);
    BuildMapScenery(world, map);
  });
}

std::vector<MapInfo> ListMaps() {
  std::vector<MapInfo> maps;
  for (const DataNode& entry : DataNode::Load("maps/index.json").Items(kMapCount, kMapCount)) {
    const std::string file = "maps/" + entry.Text();
    const DataNode root = DataNode::Load(file);
    maps.push_back({file, root["name"].Text(), root["description"].Text(),
                    static_cast<Town>(root["town"].OneOf(kTownNames)), PictureOf(file)});
  }
  return maps;
}

}  // namespace

// The list is made on the first call and kept, so the reference stays valid. If a file fails to
// load, the exception leaves the static unset and the next call tries again.
const std::vector<MapInfo>& Maps() {
  static const std::vector<MapInfo> maps = ListMaps();
  return maps;
}

// Whatever is neither cash nor gems comes out as gold bars, even a painting or a statue, so
// AddValuable sorts those two out beforehand.
LootKind LootKindOf(const MapValuable& loot) {
  if (loot.kind == MapValuable::Kind::Cash) return LootKind::Cash;
  return loot.kind == MapValuable::Kind::Gems ? LootKind::Gems : LootKind::GoldBars;
}

MapFile LoadMap(std::string_view file) { return ReadMapFile(DataNode::Load(file), FurnitureNames()); }

Object& BuildMapScenery(World& world, const MapFile& map) {
  BuildingMaterials materials;
  // Floor 0 is skipped: a theme of three floors adds two materials here, and a theme of one adds
  // none.
  for (size_t i = 1; i < map.theme.floors.size(); ++i)
    materials.floors.push_back(FloorMaterial(map.theme.floors[i]));

  Object& level = AddBuilding(world, map.plan, materials);
  level.tag = tags::kLevel;
  level.Child(1).name = "Valuables";
  PlaceFixedPositions(level.Child(0), map.positions);
  AddSurround(level, map.plan, map.plan.Extent(), map.doors, map.town, materials);
  ChooseTextures(AddLevelMaterials(level, materials), map.theme);

  Object& furniture = level.AddChild("Furniture");
  for (const MapFurniture& piece : map.furniture) AddFurniture(furniture, piece);
  for (const MapValuable& valuable : map.valuables)
    AddLampLight(furniture, valuable.at, kSpotRadius, kSpotStrength);
  return level;
}

Object& BuildMap(World& world, const MapFile& map) {
  Object& level = BuildMapScenery(world, map);
  // Counted from the map's name, so that no two maps hang the same pictures.
  int serial = std::accumulate(map.name.begin(), map.name.end(), 0, [](int sum, char letter) {
    // The cast keeps bytes above 127 from counting as negative. A map named "AB" starts at 7 * (65
    // + 66) = 917, and its valuables take 917, 918 and so on.
    return sum + 7 * static_cast<unsigned char>(letter);
  });
  for (const MapValuable& valuable : map.valuables) AddValuable(level.Child(1), valuable, serial++);

  Object& enemies = level.AddChild("Level Enemies");
  enemies.tag = tags::kLevelEnemies;
  Object& groups = enemies.AddChild("Groups");
  // The groups are built inactive. The tutorial switches them on itself, reaching this object as
  // child 0 of the tagged parent.
  groups.SetActive(false);
  for (const MapEnemyGroup& group : map.enemies) AddEnemyGroup(groups, group);

  if (map.guides) AddGuides(level, *map.guides);
  return level;
}

void RegisterMapScenes(Scenes& scenes) {
  for (int index = 0; index < kMapCount; ++index) {
    // `index` is captured by value, since the loop is over by the time a scene is built. The map
    // list is also first needed then, not at registration.
    scenes.Register(MapSceneIndex(index), [index](World& world) {
      const std::string& file = Maps()[static_cast<size_t>(index)].file;
      const MapFile map = LoadMap(file);
      // Checked before BuildMap, so a first map without guides leaves no half-built level behind.
      if (index == 0 && !map.guides) throw DataError(file + ": guides: the first map must have them");
      BuildMap(world, map);
    });
  }
}

}  // namespace lf
