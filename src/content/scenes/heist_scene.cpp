/*
 * Assembles a heist around one `LevelManager`, which is handed the player, truck, crew, enemy
 * spawner, navigation surfaces, HUD and results as they are made. The order matters, because later
 * steps read what earlier ones stored in it: the crew needs the player and the truck, the spawner
 * needs the crew, and the HUD needs both crew and export zone. `LogicEntryPoint` then receives the
 * player, crew, game controller and sound. When the saved tutorial key is 0, the finished scene is
 * changed into the tutorial at the very end.
 */
#include "content/scenes/heist_scene.h"

#include <cctype>

#include "actors/crew/companions_manager.h"
#include "actors/enemies/enemy_spawner.h"
#include "actors/loot/export.h"
#include "actors/player/player_controller.h"
#include "content/models/palette.h"
#include "content/prefabs/effects.h"
#include "content/prefabs/export_zone.h"
#include "content/prefabs/navigation_surfaces.h"
#include "content/prefabs/people.h"
#include "content/prefabs/stage.h"
#include "content/prefabs/truck.h"
#include "content/scenes/map_scene.h"
#include "content/screens/heist_hud.h"
#include "content/screens/heist_results.h"
#include "content/sounds/sounds.h"
#include "frame/game_controller.h"
#include "frame/keys.h"
#include "frame/sound_controller.h"
#include "frame/tags.h"
#include "heist/level_manager.h"
#include "heist/map_layout.h"

namespace lf {
namespace {

/// A wide window comes halfway nearer, so that the crew on a 1280x720 window stand about as tall as on a
/// 540x960 phone, while as much of the way ahead shows as on a portrait screen three quarters as high.
constexpr float kWideCloseUp = 0.5f;

// Sparkles at the truck whenever the take grows.
void AddDeliverySparkle(CompanionsManager& crew) {
  // Needs `exportPos`, so the crew must have its truck by now. Each frame the exchange stores the
  // current take and returns the last one seen, so that a rise from 0 to 500 plays the sparkle
  // once and not on every frame after.
  ParticleSystem& sparkle = AddSparkle(*crew.exportPos);
  crew.object().Add<Animator>().AddMotion([&crew, &sparkle, seen = 0.0](Animator&, float) mutable {
    if (std::exchange(seen, crew.moneyExported) != crew.moneyExported) sparkle.Play();
  });
}

// Expects `heist.player` to be set. The crew's own object serves as the spawn point, and helpers
// deliver and leave at the same spot by the truck.
CompanionsManager& AddCrew(LevelManager& heist, const Truck& truck, Export& zone) {
  Object& object = heist.world().Create(names::kCompanionsManager);
  object.tag = tags::kCompanionsManager;
  auto& crew = object.Add<CompanionsManager>();
  crew.companion = MakeHelper;
  crew.levelManager = heist;
  crew.exportScript = zone;
  crew.companionSpawnPoint = object;
  crew.exportPos = crew.companionLeavePosition = truck.exportPos;
  AddCrewHints(crew, *heist.player, zone.object());
  AddDeliverySparkle(crew);
  return crew;
}

EnemySpawner& AddSpawner(LevelManager& heist) {
  Object& points = heist.world().Create("Enemy Spawner");
  auto& spawner = points.Add<EnemySpawner>();
  spawner.regularEnemy = MakeGuard;
  spawner.bigEnemy = MakeBigGuard;
  spawner.cManager = heist.cManager;
  // The points are created without positions of their own. Each group gets as many as a
  // `MapLayout` holds for it, so the two counts cannot drift apart.
  for (ObjectList* group : {&spawner.frontSpawners, &spawner.midSpawners, &spawner.topSpawners}) {
    for (int i = 0; i < MapLayout::kPointsPerGroup; ++i) group->emplace_back(points.AddChild("Spawn Point"));
  }
  return spawner;
}

// Adds one icon and one name record per map, both in the order of `Maps()`, so that an index means
// the same map in either list.
void AddMapRecords(LevelManager& heist) {
  for (const MapInfo& map : Maps()) {
    const Sprite picture = Sprite::Picture(map.picture, kPictureRadius);
    heist.mapIcons.push_back(picture);
    // In capitals, like the rest of the title that it goes into.
    std::string name = map.name;
    // `toupper` is undefined for negative values, which a plain `char` may hold, hence the cast to
    // unsigned first.
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    heist.levelNames.push_back({picture, name, map.description});
  }
}

}  // namespace

void BuildHeistScene(World& world) {
  auto& heist = world.Create(names::kLevelManager).Add<LevelManager>();
  heist.levels = ReadLevelData(DataNode::Load("waves.json"));
  AddMapRecords(heist);

  PlayerController& player = AddPlayer(world, {});
  player.joystick = AddJoystick(world);
  player.levelManager = heist;
  heist.playerController = player;
  heist.player = player.object();
  heist.confetti = AddConfetti(player.object());
  AddFollowCamera(world, player.object(), 16, kWideCloseUp);
  heist.lightAnim = AddAlarmLight(AddNightLighting(world));

  const Truck truck = AddTruck(world);
  Export& zone = AddExportZone(world);
  heist.truck = truck.root;
  heist.steal = zone.object();
  // Comes after the player and the truck, which it uses, and before the spawner and the HUD, which
  // take the crew from `heist`.
  heist.cManager = AddCrew(heist, truck, zone);
  heist.enemySpawner = AddSpawner(heist);
  heist.enemySPositions = heist.enemySpawner->object();
  heist.navmesh = AddNavigationSurface(world, NavKind::General);
  heist.companionsNavmesh = AddNavigationSurface(world, NavKind::Crew);
  AddTracerPools(world);

  AddHeistHud(heist, *heist.cManager, zone);
  AddHeistResults(heist);
  heist.fade = AddSceneFade(world);

  auto& entry = world.Create("Entry Point").Add<LogicEntryPoint>();
  entry.gameController = entry.object().Add<GameController>();
  entry.playerController = player;
  entry.soundController = AddSoundController(world, Music::Heist);
  entry.companionManager = heist.cManager;

  // Stays last, so that `heist` already has its crew, spawner and screens when the tutorial alters
  // it.
  if (world.Service<Preferences>().Get(keys::kTutorial) == 0) AddTutorial(heist);
}

}  // namespace lf
