/*
 * Builds the dots level: a jeweller's tray on a desk with a random gem in each of its 48 cells, a
 * small HUD, lights and a fixed camera. One colour number ties the pieces of a dot together, since
 * it picks the mesh, the item type and the particle system that bursts in that colour. Chaining is
 * left to `DotConnectController`, which gets its layer masks, reach and line here. The controller
 * and the gems meet through the "Selection" child: while that halo is active, the gem's animator
 * swells the gem.
 */
#include <array>
#include <cmath>

#include "content/models/palette.h"
#include "content/prefabs/stage.h"
#include "content/scenes/side_scenes.h"
#include "content/screens/game_kit.h"
#include "content/sounds/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "frame/layers.h"
#include "frame/scene_id.h"
#include "frame/settings.h"
#include "modes/dots/dot_connect.h"

namespace lf {
namespace {

using namespace paint;

// With 6 columns and 8 rows at a pitch of 1.2, the board measures 7.5 by 9.9, of which 0.3 is a
// margin around the cells.
constexpr int kColumns = 6;
constexpr int kRows = 8;
constexpr float kPitch = 1.2f;
constexpr Vec2 kBoardSize{kColumns * kPitch + 0.3f, kRows* kPitch + 0.3f};
/// Far enough for a diagonal neighbour, and not for the dot beyond the next.
constexpr float kReach = kPitch * 1.42f;
// How high a dot's centre lies above the tray. Gem and halo meshes are lowered by as much again,
// so that they rest on the tray while the collider stays centred on the dot.
constexpr float kDotHeight = 0.3f;
// Indexed by the value of `DotConnectItemType`, in the same order as the meshes in `GemMesh`. A
// further colour needs a mesh too, or `meshes.at` throws when the first dot of that colour is
// dealt.
constexpr std::array kDotColors = {Rgb(0x3DDC68), kOrange, Rgb(0x3AA6FF)};

// Centres the grid on the origin. Column 0 lies at (0 - 2.5) * 1.2 = -3 and column 5 at 3, while
// the rows run from -4.2 to 4.2. The division is by 2.0 because an integer one would lose the half
// and shift the grid.
Vec3 CellCentre(int column, int row) {
  return Vec3(column - (kColumns - 1) / 2.0, 0, row - (kRows - 1) / 2.0) * kPitch;
}

/// Each colour is cut to a shape of its own, for those who cannot tell the colours apart.
MeshPtr GemMesh(DotConnectItemType type) {
  // Makes one gem from a lathe profile of foot, girdle and shoulder, then a paler crown that
  // starts at the shoulder's radius and height, so that no gap shows between them.
  const auto cut = [](int index, int sides, float radius, float turn) {
    return MakeMesh([=](MeshBuilder& b) {
      const Color color = kDotColors[index];
      b.At({kUp * -kDotHeight, {0, turn, 0}}, [&] {
        b.Lathe({}, {{radius * 0.7f, 0}, {radius, 0.18f}, {radius * 0.55f, 0.42f}}, color, sides);
        b.Lathe({}, {{radius * 0.55f, 0.42f}, {0, 0.48f}}, Lerp(color, kWhite, 0.4f), sides);
      });
      // Outside the lowered pose, so its height counts from the dot's centre. The gem's tip is at
      // 0.48 - 0.3 = 0.18, and the glint at 0.19 just clears it.
      b.Glowing([&] { b.Disc({-0.13f, 0.19f, 0.1f}, 0.06f, kSnow, 6); });
    });
  };
  // Built at the first call and shared by the dots of each type.
  static const std::array meshes = {cut(0, 4, 0.55f, 45), cut(1, 12, 0.44f, 0), cut(2, 5, 0.48f, 0)};
  return meshes.at(static_cast<size_t>(type));
}

// The sine and cosine shift each coin a little, by the same amount on every run, so that the stack
// looks hand-made. Glow is a setting of the builder and must go back to 0, or whatever is built
// next would glow too.
void CoinStack(MeshBuilder& b, Vec3 at, int coins) {
  b.glow = 0.6f;
  for (int coin = 0; coin < coins; ++coin) {
    const auto level = static_cast<float>(coin);
    b.Cylinder(at + Vec3(0.04f * std::sin(level * 2), level * 0.1f, 0.04f * std::cos(level * 3)), 0.34f,
               0.09f, kGold, 12);
  }
  b.Ring(at + kUp * (static_cast<float>(coins) * 0.1f), 0.19f, 0.24f, kBrass, 12);
  b.glow = 0;
}

/// A jeweller's velvet tray on a desk.
MeshPtr DeskMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    // The desk's surface lies below zero so that the tray, 0.35 thick, has its top at height 0,
    // where the cells are laid out.
    constexpr float kDesk = -0.35f;
    for (int plank = -20; plank <= 20; ++plank) {
      const Color wood = Lerp(kWalnut, kOak, 0.3f + 0.2f * std::sin(static_cast<float>(plank) * 2.4f));
      b.Block({static_cast<float>(plank) * 1.5f, kDesk - 0.2f, 4}, {1.5f, 0.2f, 40}, wood, 0.03f);
    }
    b.Block(kUp * kDesk, {kBoardSize.x, -kDesk, kBoardSize.y}, Rgb(0x2E3470));
    // The rim's strips are 0.3 wide and centred 0.15 outside the board, so they begin exactly at
    // its edge: 3.75 on the sides, with the strip's middle at 3.9.
    for (const float side : {-1.0f, 1.0f}) {
      b.Block({side * (kBoardSize.x / 2 + 0.15f), kDesk, 0}, {0.3f, 0.6f, kBoardSize.y + 0.6f}, kGold, 0.09f);
      b.Block({0, kDesk, side * (kBoardSize.y / 2 + 0.15f)}, {kBoardSize.x + 0.6f, 0.6f, 0.3f}, kGold, 0.09f);
    }
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column)
        b.Disc(CellCentre(column, row) + kUp * 0.01f, 0.52f, Rgb(0x222756));
    }
    b.Mirrored([&] {
      CoinStack(b, {3.7f, kDesk, -6.3f}, 5);
      CoinStack(b, {3.2f, kDesk, -6.9f}, 2);
      CoinStack(b, {6.2f, kDesk, 2}, 7);
      CoinStack(b, {6.8f, kDesk, 1.3f}, 3);
      b.At({{7.5f, kDesk, -3}, {0, 25, 0}}, [&] {
        b.Block({}, {1.9f, 0.3f, 0.95f}, kLeaf, 0.03f);
        // The paper band is slightly taller and deeper than the wad of notes, or its faces would
        // coincide with those of the notes.
        b.Block({}, {0.4f, 0.32f, 0.98f}, kCream);
      });
    });
  });
  return mesh;
}

/// Bursts when its object is destroyed.
class Shatter : public Component {
 public:
  Ref<ParticleSystem> shards;

 private:
  // The dots of a colour share one particle system, so it is moved to this dot before it emits.
  // The check skips the burst when that system is already gone or is about to be destroyed as
  // well.
  void OnDisable() override {
    if (!shards || shards->object().Doomed()) return;
    shards->object().SetPosition(object().Position());
    shards->Emit(shards->style.burst);
  }
};

// Lies 0.03 above the tray, over the cell's dark disc at 0.01. Its radius of 0.6 exceeds that of
// each gem, so a rim of it shows around them.
MeshPtr HaloMesh() {
  static const MeshPtr mesh = MakeMesh(
      [](MeshBuilder& b) { b.Glowing([&] { b.Disc(kUp * (0.03f - kDotHeight), 0.6f, kCream, 24); }); });
  return mesh;
}

void AddDot(Object& board, Vec3 cell, DotConnectItemType type, ParticleSystem& shards) {
  Object& dot = board.AddChild("Dot", cell + kUp * kDotHeight);
  dot.layer = layers::kDots;
  dot.Add<SphereCollider>(0.46f);
  dot.Add<Shatter>().shards = shards;
  auto& item = dot.Add<DotConnectItem>();
  item.type = type;
  // Starts hidden. Whether it is active is also the signal that the gem's motion below reads.
  item.selectionEffectItem = AddModel(dot, "Selection", HaloMesh()).object();
  item.selectionEffectItem->SetActive(false);

  // They pop in as a wave from the top, and swell while they are on the chain.
  const float wait = 0.2f + (kBoardSize.y / 2 - cell.z) * 0.04f;
  // The motion scales the gem alone, so the dot's collider keeps its size. Age starts at minus the
  // wait, and the clamp holds the gem at 0.01 until the wait is over; the pop then takes a quarter
  // of a second. The last row, at z = 4.2, waits 0.2 + 0.75 * 0.04 = 0.23 seconds, and the first,
  // at -4.2, about 0.57.
  AddModel(dot, "Gem", GemMesh(type))
      .object()
      .Add<Animator>()
      .AddMotion(
          [halo = item.selectionEffectItem, age = -wait, swell = 0.0f](Animator& animator, float dt) mutable {
            age += dt;
            swell = MoveTowards(swell, halo->ActiveSelf() ? 1.0f : 0.0f, dt * 8);
            animator.object().SetLocalScale(
                Vec3(0.01f + EaseOvershoot(Clamp01(age * 4)) + 0.12f * EaseOvershoot(swell)));
          });
}

void AddBoard(World& world) {
  Object& board = world.Create("Board");
  // The finger is followed over the whole desk, which the picking ray does not see.
  board.layer = layers::kFloor;
  // The slab is 1 thick and centred at 0.15 - 0.5 = -0.35, so its top lies at 0.15, under the
  // dots' centres at 0.3.
  board.Add<BoxCollider>(Vec3(80, 1, 80), kUp * (kDotHeight / 2 - 0.5f));
  AddScenery(board, "Desk", DeskMesh()).castsShadow = false;

  // One system per colour, in the order of `kDotColors`, so that a dot's colour number also finds
  // its shards.
  std::vector<ParticleSystem*> shards;
  for (const Color color : kDotColors) {
    const ParticleStyle style{.shape = ParticleShape::Star,
                              .colors = {color, color, kSnow},
                              .burst = 12,
                              .size = {0.4f, 0.8f},
                              .endScale = 0.3f,
                              .speed = {2, 5},
                              .spread = 80,
                              .drag = 4,
                              .spin = 200};
    shards.push_back(&world.Create("Shards").Add<ParticleSystem>(style));
  }
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Both bounds can come up, hence the -1. The number is cast to the item type, so the enum
      // must count its colours from 0.
      const int color = world.RulesRandom().Int(0, std::ssize(kDotColors) - 1);
      AddDot(board, CellCentre(column, row), static_cast<DotConnectItemType>(color), *shards[color]);
    }
  }

  auto& controller = board.Add<DotConnectController>();
  // Two masks, because gems are picked on the dots' layer while the drag is followed on the
  // floor's.
  controller._layerMask = MaskOf(layers::kDots);
  controller.boardLayer = MaskOf(layers::kFloor);
  controller.maxDistanceToRaycastFromAnchor = kReach;
  controller.raycastTargetT = board.AddChild("Marker");
  controller._lineRenderer = board.Add<LineRenderer>();
  controller._lineRenderer->width = 0.26f;
  controller._lineRenderer->color = kCream;
}

void AddDotsScreen(World& world) {
  Object& screen = AddScreen(world, "Dots Screen", order::kHud);
  Object& panel = AddPanel(screen, "Header", At(anchor::kTop, 0, -160, 960, 230));
  AddHeading(panel, "Title", At(0, 45, 880, 100), "LINK THE GEMS");
  AddLabel(panel, "Hint", At(0, -52, 880, 70), "Drag across gems of one colour, then let go.", 40,
           theme::kMuted);
  Button& again = AddButton(screen, "NewBoard", At(anchor::kBottom, 0, 150, 560, 150), theme::kGo,
                            "NEW BOARD", "refresh");
  // Loading the same scene again deals a new random board.
  again.onClick.Listen(again, [&world] { world.Service<Scenes>().Load(SceneId::Dots); });
  AddSceneFade(world);
}

}  // namespace

void BuildDotsScene(World& world) {
  AddBoard(world);
  AddDotsScreen(world);

  Object& lighting = AddNightLighting(world).object();
  AddRoomLight(lighting, {}, kBoardSize + 0.8f);
  AddLampLight(lighting, {}, 11, 0.6f);
  Camera& camera = AddMainCamera(world);
  camera.fieldOfView = 30;
  camera.object().SetRotation(FromEuler({72, 0, 0}));
  // Sets the camera back 29.5 along its own line of sight from a point just beyond the middle. It
  // reads `Forward()`, so the rotation must be set first.
  camera.object().SetPosition(kForward * 0.1f - camera.object().Forward() * 29.5f);
  AddSoundController(world, Music::Hideout);
  world.Create("Settings").Add<SettingsSetter>();
}

}  // namespace lf
