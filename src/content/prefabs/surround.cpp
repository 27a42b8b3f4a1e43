#include "content/prefabs/surround.h"

#include <stdexcept>

#include "content/models/architecture.h"
#include "content/models/street.h"
#include "content/prefabs/stage.h"
#include "content/textures/coverings.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "frame/layers.h"
#include "frame/parameters.h"
#include "heist/door.h"

namespace lf {
namespace {

constexpr float kDoorSeconds = 0.22f;
constexpr float kLeafTravel = 1.42f;
constexpr Vec3 kDoorReach{3, 2, 5.5f};
constexpr float kPostsApart = 2;
constexpr float kLockWidth = 3;
constexpr float kLockDepth = 0.6f;
constexpr float kSolidHeight = 3;
/// The ground reaches this far beyond the fence, for the guards who come running.
constexpr float kGroundMargin = 2;

Vec3 At(Cell cell, float height = 0) { return {cell.x, height, cell.y}; }

void AddCrossing(Object& background, const char* name, Vec3 position, Vec2 mirror) {
  Object& crossing = background.AddChild(name, position);
  AddPaving(crossing, "Corner", StreetCornerMesh()).SetLocalScale({mirror.x, 1, mirror.y});
  AddScenery(crossing, "Stripes", ZebraMesh()).object().SetLocalScale({mirror.x, 1, mirror.y});
}

/// One side's pieces, in its frame: two sidewalks (`_0` and `_1`), the borders of the way to the door
/// between them (`_Door_0` and `_Door_1`), and the road's centre line (`_2`).
void AddFrontage(Object& side, const std::string& name, float toDoor, float doorDepth, float farEnd,
                 float roadLength) {
  const auto add = [&](const char* suffix, const MeshPtr& mesh, float along, Vec3 scale) {
    AddPaving(side, (name + suffix).c_str(), mesh, {along, 0, -1}).SetLocalScale(scale);
  };
  add("_0", SidewalkMesh(), 1, {toDoor, 1, 1});
  add("_Door_0", PathBorderMesh(), toDoor + 1, {1, 1, doorDepth});
  add("_Door_1", PathBorderMesh(), toDoor + 5, {1, 1, doorDepth});
  add("_1", SidewalkMesh(), toDoor + 6, {farEnd - toDoor - 6, 1, 1});
  AddScenery(side, name + "_2", CentreLineMesh(), {1, 0, -1}).object().SetLocalScale({roadLength, 1, 1});
}

/// The sidewalks and crossings, measured from the cell below and left of the building. A frontage runs
/// along its frame's +x with the road toward its -z. The bottom's frame is the background's own, the
/// right's is turned a quarter at the bottom-right crossing, and the left's is the bottom's mirror image
/// about the diagonal, so that its way to the door is measured up the side as the bottom's is across.
/// The top has no door, and runs from right to left.
void AddSidewalks(Object& background, Vec2 low, Vec2 high, const DoorCells& doors) {
  const Vec2 left = doors.left;
  const Vec2 right = doors.right;
  const Vec2 bottom = doors.bottom;
  const float width = high.x - low.x;
  const float sideLength = high.y + 1 - low.y;
  const auto frame = [&](const char* name, Vec3 origin, float yaw, Vec3 scale) -> Object& {
    Object& side = background.AddChild(name, origin);
    side.SetLocalRotation(FromYaw(yaw));
    side.SetLocalScale(scale);
    return side;
  };

  AddCrossing(background, "Cross 0", {}, {1, 1});
  AddCrossing(background, "Cross 1", {width + 2, 0, 0}, {-1, 1});
  AddCrossing(background, "Cross 2", {0, 0, high.y + 1}, {1, -1});
  AddCrossing(background, "Cross 3", {width + 2, 0, high.y + 1}, {-1, -1});

  AddFrontage(background, "PlocnikBot", bottom.x - 2.5f - low.x, bottom.y - low.y + 1.5f, high.x, width);
  AddFrontage(frame("Right Side", {width + 2, 0, 0}, 270, Vec3(1)), "PlocnikRight", right.y - 2.5f - low.y,
              high.x - right.x + 1.5f, high.y, sideLength);
  AddFrontage(frame("Left Side", {}, 270, {1, 1, -1}), "PlocnikLeft", left.y - 2.5f - low.y,
              left.x - low.x + 1.5f, high.y, sideLength);

  Object& top = frame("PlocnikTop_0", {width + 1, 0, high.y + 1}, 180, Vec3(1));
  AddPaving(top, "Sidewalk", SidewalkMesh(), -kForward).SetLocalScale({width, 1, 1});
  AddScenery(top, "Centre Line", CentreLineMesh(), -kForward).object().SetLocalScale({width, 1, 1});
}

void AddDoorFloor(Object& doors, Cell door, int length, float yaw) {
  AddScenery(doors, "Door Floor", DoorFloorMesh(), At(door, 0.001f), yaw)
      .object()
      .SetLocalScale({1, 1, length});
}

/// What sets the two kinds of door apart. A side door's frame is turned a quarter, so that its way out
/// runs like the bottom door's.
struct DoorKind {
  const char* name;
  bool sideDoor;
  float frameYaw;
  Vec3 lamp;
  float lampRadius;
  float lampStrength;
};
constexpr DoorKind kSideDoor{"Side Door", true, 270, {0, 0, -2.2f}, 3, 0.6f};
constexpr DoorKind kBottomDoor{"Bottom Door", false, 0, {0, 0, -3.6f}, 5, 0.9f};

/// The posts either side of the way out, solid to everyone, and the lamp that lights it.
void AddPosts(Object& frame, const DoorKind& kind, const BuildingMaterials& materials) {
  MeshRenderer& posts = AddScenery(frame, "Posts", DoorPostsMesh(kind.sideDoor));
  posts.SetMaterial(materials.outsideDetail);
  posts.SetMaterial(PlainMaterial(), 1);
  posts.object().layer = layers::kWall;
  for (const float x : {-kPostsApart, kPostsApart}) {
    posts.object().Add<BoxCollider>(Vec3(1, kSolidHeight, 1), Vec3(x, kSolidHeight / 2, 0));
  }
  AddLampLight(frame, kind.lamp, kind.lampRadius, kind.lampStrength);
}

/// A side door is shut to the thieves, so that the crew leaves only by the bottom door.
void AddLock(Object& frame) {
  Object& lock = frame.AddChild("Lock");
  lock.layer = layers::kThievesFence;
  lock.Add<BoxCollider>(Vec3(kLockWidth, kSolidHeight, kLockDepth), kUp * (kSolidHeight / 2));
}

/// Two leaves that slide apart while the bool "Open" is set.
Animator& AddLeaves(Object& frame, const DoorKind& kind) {
  Object& leaves = frame.AddChild("Leaves");
  for (const float leafYaw : {0.0f, 180.0f})
    AddModel(leaves, "Leaf", DoorLeafMesh(kind.sideDoor), {}, leafYaw);
  return leaves.Add<Animator>().AddSwitch(
      std::string(parameters::kOpen), kDoorSeconds, [](Object& both, float t) {
        for (Object* leaf : both.Children())
          leaf->SetLocalPosition(leaf->LocalRotation() * kRight * (EaseInOut(t) * kLeafTravel));
      });
}

/// At yaw 0 the bottom door leads out toward -z, and a side door toward +x. It opens for whoever comes
/// within its reach.
void AddDoor(Object& doors, Cell cell, float yaw, const DoorKind& kind, const BuildingMaterials& materials) {
  Object& door = doors.AddChild(kind.name, At(cell));
  door.SetLocalRotation(FromYaw(yaw));
  Object& frame = door.AddChild("Frame");
  frame.SetLocalRotation(FromYaw(kind.frameYaw));

  AddPosts(frame, kind, materials);
  if (kind.sideDoor) AddLock(frame);
  Animator& leaves = AddLeaves(frame, kind);

  frame.layer = layers::kSensor;
  frame.Add<BoxCollider>(kDoorReach, kUp).SetTrigger(true);
  auto& opener = frame.Add<Door>();
  opener.anim = leaves;
  opener.sideDoor = kind.sideDoor;
}

/// One slab under everything, and an unseen fence that keeps the player to the block and its road.
void AddGround(Object& street, const StreetPlan& plan) {
  const Vec2 low = plan.WalkLow();
  const Vec2 high = plan.WalkHigh();
  const Vec3 centre((low.x + high.x) / 2, 0, (low.y + high.y) / 2);
  const Vec3 size(high.x - low.x, 0, high.y - low.y);

  Object& ground = street.AddChild("Ground", centre);
  ground.layer = layers::kFloor;
  ground.Add<BoxCollider>(size + Vec3(2 * kGroundMargin, 1, 2 * kGroundMargin), kUp * -0.5f);

  Object& fence = street.AddChild("Fence", centre + kUp * (kSolidHeight / 2));
  fence.layer = layers::kBarrier;
  for (const float side : {-0.5f, 0.5f}) {
    fence.Add<BoxCollider>(Vec3(1, kSolidHeight, size.z + 2), kRight * (size.x + 1) * side);
    fence.Add<BoxCollider>(Vec3(size.x + 2, kSolidHeight, 1), kForward * (size.z + 1) * side);
  }
}

}  // namespace

Object& AddPaving(Object& parent, const char* name, const MeshPtr& mesh, Vec3 position, float yaw) {
  static const MaterialPtr paving = FloorMaterial({Pattern::Tiles, Rgb(0xC4C2D4), Rgb(0x9694AE)});
  MeshRenderer& renderer = AddScenery(parent, name, mesh, position, yaw);
  renderer.SetMaterial(paving);
  return renderer.object();
}

void AddSurround(Object& level, const FloorPlan& plan, CellBounds bounds, const DoorCells& doors, Town town,
                 const BuildingMaterials& materials) {
  const auto [low, high] = bounds;
  Object* const doorGroup = level.FindDescendant("Doors");
  if (!doorGroup) throw std::runtime_error("the level \"" + level.name + "\" has no \"Doors\" to frame");
  AddDoorFloor(*doorGroup, doors.left, doors.left.x - low.x + 2, 90);
  AddDoorFloor(*doorGroup, doors.right, high.x - doors.right.x + 2, -90);
  AddDoorFloor(*doorGroup, doors.bottom, doors.bottom.y - low.y + 2, 0);
  AddDoor(*doorGroup, doors.left, 180, kSideDoor, materials);
  AddDoor(*doorGroup, doors.right, 0, kSideDoor, materials);
  AddDoor(*doorGroup, doors.bottom, 0, kBottomDoor, materials);

  Object& background = level.AddChild("Background", At(low - 1));
  AddSidewalks(background, low, high, doors);

  // The block ends where the top crossings stand.
  const StreetPlan streetPlan{.low = low, .high = Cell(high.x, high.y + low.y - 1), .town = town};
  Object& street = background.AddChild("Street", -background.LocalPosition());
  AddGround(street, streetPlan);
  AddPaving(street, "Pavements", MakeMesh([streetPlan](MeshBuilder& b) { BuildPavements(b, streetPlan); }));
  AddScenery(street, "Neighbourhood", MakeMesh([streetPlan, plan](MeshBuilder& b) {
               BuildNeighbourhood(b, streetPlan);
               BuildWindows(b, plan);
             }));
  for (const Vec3& lamp : streetPlan.Lamps()) AddLampLight(street, lamp);
}

}  // namespace lf
