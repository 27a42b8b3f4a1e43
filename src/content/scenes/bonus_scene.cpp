/*
 * Puts together the bonus mode: one player, camera, light and set of screens, shared by a map for
 * each file. Each map is built switched off, with its loot, watchmen, lasers, truck and arrival
 * point beneath it, so that activating its root brings in the whole of it. `BonusManager` is
 * handed the maps, the player and the light, and `LogicEntryPoint` the controllers.
 */
#include "content/scenes/bonus_scene.h"

#include "actors/player/player_controller.h"
#include "content/prefabs/effects.h"
#include "content/prefabs/furniture.h"
#include "content/prefabs/navigation_surfaces.h"
#include "content/prefabs/people.h"
#include "content/prefabs/security.h"
#include "content/prefabs/stage.h"
#include "content/prefabs/truck.h"
#include "content/prefabs/valuables.h"
#include "content/scenes/map_scene.h"
#include "content/screens/bonus_screens.h"
#include "content/screens/game_kit.h"
#include "content/sounds/sounds.h"
#include "frame/sound_controller.h"
#include "frame/tags.h"
#include "modes/bonus/bonus_loot.h"
#include "modes/bonus/bonus_manager.h"
#include "platform/data_node.h"

namespace lf {
namespace {

// The threats have to be seen from further off than a heist's.
constexpr float kUnitsAcross = 18;

/// Brings the player here when its map is activated.
class ArrivalPoint : public Component {
 public:
  Ref<Object> player;

 private:
  // Reads `player` on creation, so the map has to be inactive when this is added, as the field is
  // filled in only afterwards.
  void OnCreate() override { player->SetPosition(object().Position() + kUp * kActorHeight); }
};

BonusMapData AddMap(World& world, const BonusMapFile& file, Object& player) {
  Object& map = BuildMapScenery(world, file.building);
  map.SetActive(false);

  for (const MapValuable& valuable : file.building.valuables) {
    // Relies on the child order that `BuildMapScenery` leaves: the loot goes under the map's
    // second child.
    auto& loot = map.Child(1).AddChild("Loot", valuable.at).Add<BonusLoot>();
    loot.allSides = valuable.allDirections;
    DressAsLoot(loot, valuable.grade, LootKindOf(valuable));
  }
  Object& security = map.AddChild("Security");
  for (const BonusLaser& laser : file.lasers) AddLaser(security, laser);
  for (const std::vector<Vec3>& round : file.rounds) AddWatchman(security, round);

  const FixedPositions& positions = file.building.positions;
  // `AddTruck` makes a root object, so it is moved under the map to be switched on and off with
  // it.
  AddTruck(world, positions.truck, positions.truckYaw).root.SetParent(&map);
  map.AddChild("Arrival", positions.player).Add<ArrivalPoint>().player = player;
  return {map, file.alarmTime};
}

}  // namespace

void BuildBonusScene(World& world) {
  auto& bonus = world.Create(names::kBonusManager).Add<BonusManager>();
  PlayerController& player = AddPlayer(world, {}, /*armed=*/false);
  player.joystick = AddJoystick(world);
  AddCaughtPose(player);
  bonus.pController = player;
  bonus.particles = AddConfetti(player.object());
  AddFollowCamera(world, player.object(), kUnitsAcross);

  // `maps` keeps the order of `kBonusMapFiles`, so a map's index is its file's.
  for (const std::string_view file : kBonusMapFiles) {
    bonus.maps.push_back(
        AddMap(world, ReadBonusMapFile(DataNode::Load(file), FurnitureNames()), player.object()));
  }
  bonus.navmesh = AddNavigationSurface(world, NavKind::General);
  // The light leaves "Rest" for "Alarm" on the animator's bool "Alarm", so whoever holds
  // `lightAnim` can raise it.
  bonus.lightAnim =
      AddAlarmLight(AddNightLighting(world)).AddTransition("Rest", "Alarm", Animator::WhenBool("Alarm"));
  AddBonusScreens(bonus);

  auto& entry = world.Create("Entry Point").Add<LogicEntryPoint>();
  entry.gameController = entry.object().Add<GameController>();
  entry.playerController = player;
  entry.soundController = AddSoundController(world, Music::Bonus);
}

}  // namespace lf
