/*
 * Builds the raft scene: the sea, the player's raft of nine floors, a second raft of cargo to the
 * north, and the objects that run the mode. Both rafts are laid out from small tables, so their
 * shape is changed there and not in the code. BuildRaftScene makes the world first, then the
 * player and camera, and last the logic object, which needs references to them.
 */
#include <fmt/core.h>

#include "actors/player/player_controller.h"
#include "content/models/palette.h"
#include "content/models/sea.h"
#include "content/prefabs/people.h"
#include "content/prefabs/raft.h"
#include "content/prefabs/stage.h"
#include "content/scenes/side_scenes.h"
#include "content/screens/game_kit.h"
#include "content/screens/raft_hud.h"
#include "content/sounds/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "frame/camera_shake.h"
#include "frame/game_controller.h"
#include "frame/gradual.h"
#include "frame/layers.h"
#include "frame/settings.h"
#include "frame/sound_controller.h"
#include "modes/raft/raft_chunk.h"
#include "modes/raft/raft_controls.h"
#include "modes/raft/raft_manager.h"

namespace lf {
namespace {

constexpr int kFloorsAcross = 3;
constexpr Vec3 kRaftCentre{0, 0, 10};
constexpr Vec3 kCargoCentre{0, 0, 22};

enum class FloorState { Hidden, Pad, Built };

struct FloorPlan {
  int x;
  int z;
  FloorState state;
  int price;
  DoorPosition door;
};

using enum FloorState;
// Covers the whole 3 by 3 grid: four floors stand from the start, three are offered as pads and
// two are hidden at first. A door must name an outer side of its floor; the middle floor has no
// such side and so no door.
constexpr FloorPlan kFloors[] = {
    {2, 2, Built, 0, DoorPosition::none},     {2, 3, Built, 0, DoorPosition::top},
    {1, 2, Built, 0, DoorPosition::left},     {1, 3, Built, 0, DoorPosition::left},
    {3, 2, Pad, 100, DoorPosition::right},    {2, 1, Pad, 200, DoorPosition::bottom},
    {3, 3, Pad, 300, DoorPosition::top},      {1, 1, Hidden, 400, DoorPosition::bottom},
    {3, 1, Hidden, 500, DoorPosition::right},
};

/// Every outer side of the raft has a wall or a door.
void AddFloor(Object& raft, const FloorPlan& plan) {
  RaftFloorData& floor = AddRaftFloor(raft, fmt::format("Floor {}-{}", plan.x, plan.z), plan.x, plan.z);
  floor.canShow = plan.state != Hidden;
  floor.unlocked = plan.state == Built;
  floor.price = plan.price;
  floor.door = plan.door;
  // Listed as top, right, bottom, left, and the index is compared with DoorPosition, so both
  // orders must agree. Floor 1-3 is outer at the top and left: its door is at the left, so it gets
  // a wall at the top and a door at the left.
  const std::array outer = {plan.z == kFloorsAcross, plan.x == kFloorsAcross, plan.z == 1, plan.x == 1};
  for (int side = 0; side < kSides; ++side) {
    (side == static_cast<int>(plan.door) ? floor.doors : floor.walls)[side]->SetActive(outer[side]);
  }
}

void AddRaft(World& world) {
  // Floors count from 1 and the root is scaled by the floor size, so the origin lies two floors
  // back on both axes. That puts floor 2-2 on kRaftCentre.
  Object& raft = world.Create("Raft", kRaftCentre - Vec3(2, 0, 2) * kRaftFloorSize);
  raft.SetLocalScale(Vec3(kRaftFloorSize));
  raft.Add<RaftManager>();
  for (const FloorPlan& plan : kFloors) AddFloor(raft, plan);

  // The player can step onto a pad, but not off the board.
  constexpr float kWidth = kFloorsAcross * kRaftFloorSize;
  // The board spans all nine floors, bought or not, and its top is at height 0. Each edge is a
  // cube as wide as the board, set one full width out, so its inner face meets the board's rim.
  Object& board = world.Create("Board", kRaftCentre);
  board.layer = layers::kBarrier;
  board.Add<BoxCollider>(Vec3(kWidth, 1, kWidth), kUp * -0.5f);
  for (const Vec3& side : kSideDirections)
    board.AddChild("Edge", side * kWidth).Add<BoxCollider>(Vec3(kWidth));
}

void AddCargoRaft(World& world) {
  // From the far row to the near one: a bare piece, Crates, Barrels, Treasure, the Mast, or water.
  constexpr std::array<std::string_view, 3> kRows = {" C.B ", "B.M.C", ".T.T."};
  // A letter's position here is cast to Cargo: C is 0, B is 1, T is 2 and M is 3. The order must
  // follow that enum, and a new letter in kRows needs a place here too.
  constexpr std::string_view kCargoLetters = "CBTM";
  for (int row = 0; row < std::ssize(kRows); ++row) {
    for (int column = 0; column < std::ssize(kRows[row]); ++column) {
      const char letter = kRows[row][column];
      if (letter == ' ') continue;
      const auto cargo =
          letter == '.' ? std::nullopt : std::optional(static_cast<Cargo>(kCargoLetters.find(letter)));
      // Pieces lie 2 apart around the middle of the table. The mast, at row 1 and column 2, lands
      // exactly on kCargoCentre; row 0 and column 1 gives x = -2, z = 24.
      const Vec3 position = kCargoCentre + Vec3(column - 2, 0, 1 - row) * 2.0f;
      // An empty optional differs from Cargo::Mast, so bare pieces can be destroyed as well. The
      // mast alone cannot.
      AddRaftChunk(world, position, cargo).Destructable = cargo != Cargo::Mast;
    }
  }
  world.Create("Raft Chunks").Add<RaftChunksController>().raftLayerMask = MaskOf(layers::kRaftChunk);
  AddPiranhaWaters(world, {-12, 16.5f}, {9, 32});
}

void AddBuoy(Object& sea, Vec3 position, float seconds) {
  auto& bob = AddModel(sea, "Buoy", BuoyMesh(), position).object().Add<Util::GradualMove>();
  bob.maxScale = kUp * 0.2f;
  bob._curve = Curve::EaseInOut();
  bob.lengthInSeconds = seconds;
  // Inverting on each loop sends the motion back the way it came, so it does not jump at the end
  // of a pass.
  bob.loop = bob.invertOnLoop = bob.playAutomatically = true;
  AddLampLight(sea, position, 2.5f, 0.5f);
}

void AddSea(World& world) {
  Object& sea = world.Create("Sea");
  AddScenery(sea, "Water", SeaMesh(), kRaftCentre).castsShadow = false;
  AddModel(sea, "Lighthouse", LighthouseMesh(), {8.5f, 0, 31});
  for (const Vec3& at : {Vec3(-2, 0, 35), Vec3(-19, 0, 15), Vec3(20, 0, 8)})
    AddModel(sea, "Island", PalmIslandMesh(), at, at.x * 9);
  for (const Vec3& at :
       {Vec3(-10.5f, 0, 13), Vec3(11, 0, 16), Vec3(-7, 0, -1), Vec3(24, 0, 26), Vec3(-26, 0, 29)}) {
    // The last argument is worked out from the place, so copies of the same mesh do not all look
    // alike.
    AddModel(sea, "Rocks", RocksMesh(), at, at.z * 40);
  }
  // The three buoys have different lengths, which keeps them from bobbing in step.
  AddBuoy(sea, {7.5f, 0, 2.5f}, 1.3f);
  AddBuoy(sea, {-8.3f, 0, 6}, 1.6f);
  AddBuoy(sea, {10, 0, 23}, 1.45f);

  // At 16 a second and about 2 seconds of life, some 32 ripples are present at a time. The burst
  // of 30 starts the sea near that number instead of letting it fill up slowly. They do not
  // travel, but grow to five times their size.
  const ParticleStyle ripples{.shape = ParticleShape::Ripple,
                              .colors = {kFoam.WithAlpha(0.45f)},
                              .burst = 30,
                              .rate = 16,
                              .duration = kInfinity,
                              .lifetime = {1.6f, 2.4f},
                              .size = {0.3f, 0.5f},
                              .endScale = 5,
                              .speed = {0, 0},
                              .area = {26, 0, 22}};
  sea.AddChild("Ripples", {0, kSeaLevel + 0.01f, 18}).Add<ParticleSystem>(ripples).playOnEnable = true;

  AddNightLighting(world).ambient = {0.62f, 0.68f, 0.92f};
  AddLampLight(sea, kRaftCentre + kForward, 13, 0.7f);
  AddLampLight(sea, kCargoCentre, 9, 0.6f);
  AddLampLight(sea, {8.5f, 0, 30}, 6, 0.6f);
}

}  // namespace

void BuildRaftScene(World& world) {
  AddSea(world);
  AddRaft(world);
  AddCargoRaft(world);

  PlayerController& player = AddPlayer(world, kRaftCentre, false);
  player.joystick = AddJoystick(world);
  AddMainCamera(world);
  Object& view = AddViewCamera(world, "Raft Camera", {0, 0, 12}, 18).object();
  view.Add<CameraNoise>();

  // The entry point holds the references to player, sound and game controller. The shake sits on
  // the raft camera's object, and the game controller is given it from there.
  Object& logic = world.Create("Logic");
  auto& entry = logic.Add<LogicEntryPoint>();
  entry.playerController = player;
  entry.soundController = AddSoundController(world, Music::Bonus);
  entry.gameController = logic.Add<GameController>();
  entry.gameController->cameraShake = view.Add<VirtualCameraShake>();
  auto& settings = logic.Add<SettingsSetter>();
  auto& controls = logic.Add<RaftControls>();
  controls.player = player.object();
  // Comes last, because the HUD is handed the finished controls and settings.
  AddRaftHud(world, controls, settings);
}

}  // namespace lf
