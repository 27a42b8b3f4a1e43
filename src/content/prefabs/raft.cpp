/*
 * Builds the raft's floors, its chunks and the piranhas' water, and wires their parts to one
 * another. A floor fills one cell of a scaled raft, so its looks hang under holders that undo the
 * scale, while its own colliders stay in cell units. Look, price pad and colliders are added in
 * turn to one RaftFloorData, and a motion on the floor then reads the lock and the pad's Down
 * switch to decide where open water blocks the player. The fish are made by a function handed to
 * their pool, and share a navigation kind with the sea bed.
 */
#include "content/prefabs/raft.h"

#include <algorithm>
#include <cmath>

#include "content/models/palette.h"
#include "content/models/sea.h"
#include "content/prefabs/people.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/kit.h"
#include "frame/gradual.h"
#include "frame/layers.h"
#include "frame/particles_controller.h"
#include "frame/tags.h"
#include "modes/raft/piranha.h"
#include "modes/raft/raft_chunk.h"
#include "modes/raft/raft_props.h"

namespace lf {
namespace {

constexpr int kChunkHealth = 20;
constexpr int kPiranhaHealth = 2;
constexpr int kPiranhasAtStart = 6;
constexpr float kPiranhaSpeed = 4.5f;
/// A floor is a unit square, and what it shows is modelled in world units.
constexpr float kToFloorUnits = 1 / kRaftFloorSize;
constexpr float kSunkDepth = 1.3f;
constexpr std::string_view kDown = "Down";

ParticleStyle Splinters(int count) {
  return {.shape = ParticleShape::Confetti,
          .colors = {paint::kPine, paint::kOak, paint::kCream},
          .burst = count,
          .size = {0.2f, 0.36f},
          .speed = {4, 7},
          .spread = 50,
          .gravity = 18,
          .spin = 500};
}

ParticleStyle Drops(std::vector<Color> colors, float size) {
  return {.shape = ParticleShape::Disc,
          .colors = std::move(colors),
          .lifetime = {0.45f, 0.6f},
          .size = {size / 2, size},
          .endScale = 0.5f,
          .speed = {4, 6.5f},
          .spread = 30,
          .gravity = 16};
}

ParticleStyle Dust() {
  return {.shape = ParticleShape::Disc,
          .colors = {paint::kCream, paint::kStone},
          .burst = 16,
          .size = {0.7f, 1.2f},
          .endScale = 1.6f,
          .speed = {2, 5},
          .spread = 90,
          .drag = 3};
}

// The raft's scale is kRaftFloorSize and this child's is the inverse, so the two multiply to 1 and
// whatever hangs below can use world units. The child's own position is still in cell units.
Object& AddInWorldUnits(Object& floor, std::string name) {
  Object& child = floor.AddChild(std::move(name));
  child.SetLocalScale(Vec3(kToFloorUnits));
  return child;
}

void AddBuiltLook(RaftFloorData& floor) {
  Object& holder = AddInWorldUnits(floor.object(), "Holder");
  // At an eased value of 0 the offset is -kSunkDepth, 1.3 world units under the place of rest, and
  // at 1 it is zero; past 1 the deck stands above its place for a moment. The holder's position is
  // read in the floor's space, outside the holder's own scale, hence the factor kToFloorUnits.
  const auto rise = [](Object& object, float t) {
    object.SetLocalPosition(kUp * (EaseOvershoot(t) - 1) * kSunkDepth * kToFloorUnits);
  };
  holder.Add<Animator>().AddState("Rest", {}).AddState("HolderUp", {0.5f, rise});
  AddModel(holder, "Deck", RaftDeckMesh());
  floor.holder = holder;

  for (int side = 0; side < kSides; ++side) {
    const float yaw = 90 * static_cast<float>(side);
    floor.walls[side] = AddModel(holder, "Wall", RaftRailingMesh(), {}, yaw).object();
    floor.doors[side] = AddModel(holder, "Door", RaftDoorFrameMesh(), {}, yaw).object();
    AddModel(*floor.doors[side], "Leaf", RaftDoorLeafMesh());
    for (Object* piece : {floor.walls[side].Get(), floor.doors[side].Get()}) {
      piece->layer = layers::kWall;
      // The box is 0.3 thick and its centre lies 0.15 inside the edge, so its outer face is flush
      // with the floor's.
      piece->Add<BoxCollider>(Vec3(kRaftFloorSize, 2, 0.3f), Vec3(0, 1, kRaftFloorSize / 2 - 0.15f));
      piece->SetActive(false);
    }
  }
}

void AddPricePad(RaftFloorData& floor) {
  Object& holder = AddInWorldUnits(floor.object(), "Price Holder");
  Object& pad = AddModel(holder, "Pad", RaftPadMesh()).object();
  Object& canvas = AddWorldCanvas(pad, "Price Tag", {0, 0.3f, -0.7f});
  canvas.Get<Canvas>().crowdRank = crowd::kPriceTag;
  Object& tag = AddWidget(canvas, "Tag", Sized(0, 0));
  // Two nested widgets, because Down scales the tag while Interacted scales the chip: on a single
  // widget the two animations would overwrite each other's scale.
  Object& chip = AddWidget(tag, "Chip", Sized(0, 0));
  floor.priceText = AddChip(chip, "Price", Sized(215, 78), "lock", theme::kGold);
  floor.priceHolder = holder;
  floor.priceAnim = pad.Add<Animator>()
                        .AddSwitch(std::string(kDown), 0.5f,
                                   [tag = Ref(tag)](Object& object, float t) {
                                     object.SetLocalPosition(kUp * EaseInOut(t) * (kSeaLevel + 0.14f));
                                     tag->SetLocalScale(Vec3(1 - t));
                                   })
                        .AddSwitch("Interacted", 0.2f, [chip = Ref(chip)](Object&, float t) {
                          chip->SetLocalScale(Vec3(1 + 0.3f * EaseOvershoot(t)));
                        });
  // This sits on the floor object and not under the holder, so its 0.7 is seven tenths of a cell,
  // and it stays in place while the pad sinks.
  floor.priceCollider = floor.object().Add<BoxCollider>(Vec3(0.7f));
  floor.priceCollider->SetTrigger(true);
}

// Sets the player down on the nearest built floor, as near as it can to where they stand.
void StepAboard(const RaftFloorData& floor, Object& player) {
  // The search runs over the raft's children, so the floor must have a parent. Only unlocked
  // floors count, which leaves out the one whose pad has just sunk. At equal distances the earlier
  // child wins, and with no unlocked floor the player stays put.
  const RaftFloorData* nearest = nullptr;
  for (const Object* child : floor.object().Parent()->Children()) {
    const auto* other = child->Find<RaftFloorData>();
    if (!other || !other->unlocked) continue;
    if (!nearest || HorizontalDistance(child->Position(), player.Position()) <
                        HorizontalDistance(nearest->object().Position(), player.Position()))
      nearest = other;
  }
  if (!nearest) return;
  // Half a cell less the body's radius and a margin of 0.2, in cell units. For a floor 5 units
  // wide that would be 0.5 - 0.65 / 5 = 0.37: a player at local x 0.6 is set down at 0.37, and one
  // at 0.1 keeps that x.
  constexpr float kInside = 0.5f - (kBodyRadius + 0.2f) * kToFloorUnits;
  const Vec3 local = nearest->object().ToLocal(player.Position());
  player.SetPosition(nearest->object().ToWorld(
      {std::clamp(local.x, -kInside, kInside), local.y, std::clamp(local.z, -kInside, kInside)}));
}

void AddFloorCollider(RaftFloorData& floor) {
  floor.floorCollider = floor.object().AddChild("Floor Collider");
  floor.floorCollider->Add<BoxCollider>(Vec3(1, 0.1f, 1), kUp * -0.055f);

  // Where a floor is off the board, or its pad has sunk for a battle, there is open water, and the player
  // stops at its edge. A pad that sinks under the player's feet puts them back aboard first.
  Object& water = floor.object().AddChild("Open Water");
  water.layer = layers::kBarrier;
  water.Add<BoxCollider>();
  floor.object().Add<Animator>().AddMotion(
      [water = Ref(water), floor = Ref(floor), wasSunk = false](Animator& animator, float) mutable {
        // An unlocked floor never counts as sunk, whatever its pad does. The last answer is
        // remembered so that the rescue runs only on the change, not in every frame of a battle.
        const bool sunk = !floor->unlocked && floor->priceAnim->GetBool(kDown);
        if (sunk && !wasSunk) {
          Object* player = animator.world().FindByTag(tags::kPlayer);
          // Without a player the infinite position fails both tests below, so StepAboard is never
          // handed a null object.
          const Vec3 local = player ? floor->object().ToLocal(player->Position()) : Vec3(kInfinity);
          if (std::abs(local.x) < 0.5f && std::abs(local.z) < 0.5f) StepAboard(*floor, *player);
        }
        wasSunk = sunk;
        // This comes after the rescue, so that the player is off the cell before its barrier comes
        // up around them.
        water->SetActive(!floor->floorCollider->ActiveSelf() || sunk);
      });
}

void AddBitePoints(RaftChunk& chunk) {
  for (int side = 0; side < kSides; ++side) {
    const Vec3 outward = kSideDirections[side];
    for (int i = 0; i < RaftChunk::kPointsPerSide; ++i) {
      // The next side's direction serves as the axis along this one. Points are 0.4 apart, and
      // subtracting 2 centres a row of five: -0.8, -0.4, 0, 0.4 and 0.8.
      const Vec3 along = kSideDirections[(side + 1) % kSides] * 0.4f * static_cast<float>(i - 2);
      Object& point =
          chunk.object().AddChild("Bite Point", outward * 1.42f + along + kUp * (kSeaLevel + 0.2f));
      point.SetLocalRotation(LookRotation(-outward));
      auto& bitePoint = point.Add<RaftPoint>();
      bitePoint.parentRaftChunk = chunk;
      chunk.AllBitePoints[side * RaftChunk::kPointsPerSide + i] = bitePoint;
    }
  }
}

MeshRenderer& AddLogs(Object& chunk) {
  // The rotator works on a frame that stands on end, so the logs are laid flat again inside it.
  const Quat lengthwise = FromYaw(90) * FromEuler(RaftMeshRotator::kCrosswise);
  Object& frame = chunk.AddChild("Mesh");
  frame.SetLocalRotation(lengthwise);
  frame.Add<RaftMeshRotator>();
  MeshRenderer& logs = AddModel(frame, "Logs", RaftChunkMesh());
  logs.object().SetLocalRotation(glm::inverse(lengthwise));
  return logs;
}

Object& MakePiranha(World& world) {
  Object& root = world.Create("Piranha");
  auto& piranha = root.Add<Piranha>();
  piranha.StartHealth = kPiranhaHealth;
  piranha.meshTransform = AddModel(root, "Fish", PiranhaMesh(), kUp * 1.1f).object();
  piranha.meshTransform->Add<Outline>();
  piranha.jumpCurve = {{0, 0, 4}, {0.5f, 1}, {1, 0, -4}};
  piranha.rotationCurve = Curve::Linear();
  piranha.jumpLengthInSeconds = 0.7f;
  piranha.jumpHeight = 1.5f;
  piranha.maxRotationInJump = 55;
  piranha.biteAngleCurve = {{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, 1}, {1, 0}};
  piranha.bitLengthInSeconds = 0.8f;
  piranha.maxRotationInBite = 22;
  piranha.RaftChunkLayer = MaskOf(layers::kRaftChunk);
  piranha.OverlapSphereRadious = 30;

  // The hit body hangs under the mesh and not the root, so it moves and turns with whatever is
  // done to meshTransform.
  Object& body = piranha.meshTransform->AddChild("Hit Collider");
  body.layer = layers::kEnemy;
  body.Add<SphereCollider>();
  piranha.shootableCollision = body.Add<ShootableCollision>();
  piranha.shootableCollision->shootableScript = piranha;

  auto& agent = root.Add<NavAgent>();
  // This has to agree with the kind of the surface in AddPiranhaWaters, and the radius of 0.25
  // stays within the 0.3 which that surface is set up for.
  agent.kind = NavKind::Crew;
  agent.speed = kPiranhaSpeed;
  agent.radius = 0.25f;
  agent.baseOffset = 0;
  agent.SetEnabled(false);
  piranha.agent = agent;
  root.Add<Animator>().AddMotion([agent = Ref(agent)](Animator& animator, float dt) {
    // A fish at rest keeps its heading, as a zero velocity gives no direction to look along.
    if (agent->Velocity() == Vec3(0)) return;
    Object& fish = animator.object();
    // Each step closes 10 * dt of the remaining turn, about a sixth at 60 frames a second. The
    // clamp holds the share at 1 for steps longer than 0.1 seconds, where slerp would otherwise
    // turn past the target.
    fish.SetRotation(glm::slerp(fish.Rotation(), LookRotation(Flat(agent->Velocity())), Clamp01(10 * dt)));
  });
  return root;
}

}  // namespace

RaftFloorData& AddRaftFloor(Object& raft, std::string name, int x, int z) {
  auto& floor = raft.AddChild(std::move(name), {x, 0, z}).Add<RaftFloorData>();
  AddBuiltLook(floor);
  AddPricePad(floor);
  AddFloorCollider(floor);
  floor.doorParticle = floor.object().AddChild("Splinters", kUp * 0.2f).Add<ParticleSystem>(Splinters(12));
  floor.dust = floor.object().AddChild("Dust", kUp * 0.15f).Add<ParticleSystem>(Dust());

  ParticleStyle splash = Drops({kFoam, paint::kSnow}, 0.7f);
  splash.burst = 40;
  splash.area = {kRaftFloorSize / 2, 0, kRaftFloorSize / 2};
  auto& splashes = floor.object().AddChild("Splash").Add<ParticleSystem>(splash);
  floor.OnUnlock.Listen(splashes, &ParticleSystem::Play);
  return floor;
}

RaftChunk& AddRaftChunk(World& world, Vec3 position, std::optional<Cargo> cargo) {
  Object& root = world.Create("Raft Chunk", position);
  root.layer = layers::kRaftChunk;
  root.Add<BoxCollider>(Vec3(1.9f, 0.8f, 1.9f), kUp * -0.4f);
  root.Add<NavObstacle>().radius = 1;
  auto& chunk = root.Add<RaftChunk>();
  AddBitePoints(chunk);
  if (cargo) AddModel(root, "Cargo", CargoMesh(*cargo));

  auto& flash = root.Add<Util::GradualColorLerp>();
  // Only the logs are listed, so cargo and health ring take no part in the flash. The curve peaks
  // a quarter of the way through, 0.075 of the 0.3 seconds, and takes three times as long to fade.
  flash._targetMaterialAndRenderers = {{AddLogs(root)}};
  flash._curve = {{0, 0}, {0.25f, 1}, {1, 0}};
  flash.lengthInSeconds = 0.3f;

  auto& health = root.Add<RaftChunkHealth>();
  health.HealthAtStart = health.currHealth = kChunkHealth;
  health.raftChunk = chunk;
  health.gradualColorLerp = flash;
  health.maxHPFlashColor = paint::kYellow;
  health.minHPFlashColor = paint::kRed;
  health.healthRenderer = AddModel(root, "Health Ring", HealthRingMesh(), {0, 1.2f, -0.8f});
  health.healthRenderer->SetMaterial(MakeMaterial(theme::kGo, Shading::Unlit, Blend::Alpha));
  chunk.raftChunkHealth = health;
  return chunk;
}

void AddPiranhaWaters(World& world, Vec2 low, Vec2 high) {
  const Vec2 middle = (low + high) / 2.0f;
  Object& bed = world.Create("Sea Bed", {middle.x, Piranha::kSwimHeight, middle.y});
  bed.layer = layers::kSeaBed;
  // The box is 1 thick and lowered by half of that, so its top is at kSwimHeight, the same as
  // floorLevel below. The corners hold x and z, and low must be the smaller in both: (-10, 2) and
  // (10, 14) give a centre of (0, 8) and a bed 20 by 12.
  bed.Add<BoxCollider>(Vec3(high.x - low.x, 1, high.y - low.y), kUp * -0.5f);
  auto& surface = bed.Add<NavSurface>();
  surface.kind = NavKind::Crew;
  surface.layers = MaskOf(layers::kSeaBed);
  surface.floorLevel = Piranha::kSwimHeight;
  surface.agentRadius = 0.3f;
  surface.bakeOnStart = true;

  Object& effects = world.Create("Particles");
  const auto item = [&effects](TypeOfParticleToEmit type, ParticleStyle style) {
    return ParticleItem{type, effects.AddChild("Particles").Add<ParticleSystem>(std::move(style))};
  };
  effects.Add<ParticlesController>()._particleItems = {
      item(TypeOfParticleToEmit::WoodChunks, Splinters(0)),
      item(TypeOfParticleToEmit::WaterSplashPiranha, Drops({kFoam, paint::kSnow}, 0.4f)),
      item(TypeOfParticleToEmit::PiranhaDeathSplash, Drops({paint::kSnow}, 1.3f))};

  auto& pool = world.Create("Piranha Pool").Add<PiranhaPool>();
  pool.poolTemplate = MakePiranha;
  pool.numOfObjectsAtStart = kPiranhasAtStart;
  pool.object().Add<PiranhaSpawner>();
}

}  // namespace lf
