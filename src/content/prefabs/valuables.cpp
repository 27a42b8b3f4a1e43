#include "content/prefabs/valuables.h"

#include <algorithm>
#include <cmath>

#include "actors/loot/loot.h"
#include "actors/loot/painting.h"
#include "actors/loot/statue.h"
#include "actors/loot/valuables_price.h"
#include "content/models/palette.h"
#include "content/prefabs/effects.h"
#include "content/screens/game_kit.h"
#include "content/textures/artworks.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "frame/layers.h"
#include "frame/parameters.h"

namespace lf {
namespace {

constexpr float kModelOutline = 0.035f;

// A price tag floats at a height over its valuable, above a gold ring on the floor, and has its glints
// rise to a share of that height.
struct Lure {
  float tagHeight;
  float ringRadius;
};
constexpr Lure kPaintingLure{1.15f, 1.15f};
constexpr Lure kLootLure{1.3f, 1.05f};
// A statue's tag floats this many plinth radii over the plinth, and its ring reaches this far beyond it.
constexpr float kStatueTagRadii = 2.8f;
constexpr float kStatueRingMargin = 0.45f;
constexpr float kGlintsHeight = 0.55f;
constexpr Vec3 kGlintsSpread{0.6f, 0.3f, 0.5f};
constexpr float kGlintsPerSecond = 2.5f;
constexpr Spot kLockBadge = At(0, 20, 84, 84);

// The carrier count sits over the tag, and shakes red while too few helpers are free.
constexpr Spot kCarrierChip = At(0, 74, 128, 60);
constexpr float kShakeDegrees = 8;
constexpr float kShakeRate = 24;

constexpr float kCarriedOffset = 0.62f;
constexpr float kPaintingMass = 1.5f;
constexpr float kPaintingThickness = 0.2f;
constexpr float kFrameOutline = 0.03f;
/// Degrees, as the easel's lean.
constexpr float kCarriedLean = -40;
// The carrier holds the frame by its sides, below the middle.
constexpr Vec2 kFrameHand{0.5f, -0.4f};

constexpr float kLootShadow = 0.8f;
constexpr float kPocketingPerSecond = 2.5f;
constexpr float kPocketingHop = 0.9f;
constexpr float kPocketedScale = 0.3f;

// The carriers' hands hold the plinth's rim this far apart, a little inside it.
constexpr float kPlinthHandApart = 0.3f;
constexpr float kPlinthHandInset = 0.12f;
constexpr float kStatueShadowRadii = 1.4f;
constexpr float kStatueAcceleration = 20;
constexpr float kBlockHeight = 4;
// The surface's outline is rough, so the blocked disc has to end well short of the slots.
constexpr float kObstacleInset = 0.3f;
constexpr float kStatueLift = 0.5f;
constexpr float kLiftSeconds = 0.3f;
// While it moves, a carried statue bobs and rocks with its carriers' steps.
constexpr float kBobHeight = 0.05f;
constexpr float kBobRate = 18;
constexpr float kRockDegrees = 3;
constexpr float kRockRate = 9;

/// How many of the grades in `steps` this one reaches.
int Tier(Grade grade, std::initializer_list<Grade> steps) {
  return static_cast<int>(std::ranges::count_if(steps, [grade](Grade step) { return grade >= step; }));
}

/// The price, the tag and the lock at `top`, and the ring and the glints that say "take me".
PriceTag Dress(Valuable& valuable, Grade grade, Lure lure) {
  const float top = lure.tagHeight;
  Object& root = valuable.object();
  root.layer = layers::kValuable;
  root.Add<ValuablesPrice>().price = grade;

  const PriceTag tag = AddPriceTag(root, kUp * top);
  valuable.slider = tag.bar;
  valuable.moneyText = tag.price;
  valuable.uiAnim = tag.animator;
  valuable.uiElements = tag.animator.object();

  Object& lock = AddWorldCanvas(root, "Lock", kUp * top);
  lock.Get<Canvas>().crowdRank = crowd::kLock;
  AddEntrance(AddBadge(lock, "lock", kLockBadge, theme::kAlarm).object());
  lock.SetActive(false);
  valuable.lockGO = lock;

  const float height = root.LocalPosition().y;
  Object& ring = root.AddChild("Lure", kUp * -height);
  AddFloorRing(ring, {}, lure.ringRadius, paint::kGold);
  const float reach = top + height;
  AddGlints(ring.AddChild("Glints", kUp * reach * kGlintsHeight), kGlintsSpread * Vec3(1, reach, 1),
            kGlintsPerSecond);
  root.Add<Animator>().AddMotion([valuable = Ref(valuable), ring = Ref(ring)](Animator&, float) {
    ring->SetActive(valuable->canBePicked);
  });
  return tag;
}

void AddCarrierCount(const PriceTag& tag, int carriers) {
  Label& count = AddChip(tag.bubble, "Carriers", kCarrierChip, "account-multiple", paint::kOrange,
                         std::to_string(carriers));
  tag.animator.AddMotion(
      [bubble = Ref(tag.bubble), count = Ref(count), time = 0.0f](Animator& animator, float dt) mutable {
        const bool shaking = animator.GetBool(parameters::kShake);
        time = shaking ? time + dt : 0;
        bubble->SetLocalRotation(FromEuler({0, 0, kShakeDegrees * std::sin(time * kShakeRate)}));
        count->color = shaking ? theme::kAlarm : kWhite;
      });
}

void AddSlots(Statue& statue, Object& lifted) {
  const int carriers = statue.carryAmount;
  const float rim = PlinthRadius(carriers);
  // Nobody stands right behind the statue, where the camera could not see them.
  const float firstAngle = 180.0f / static_cast<float>(carriers);
  for (int i = 0; i < carriers; ++i) {
    const Quat side = FromYaw(firstAngle * static_cast<float>(1 + 2 * i));
    statue.companionPositions.emplace_back(
        statue.object().AddChild("Slot", side * kForward * StatueSlotRadius(carriers)));
    // The carrier faces the middle, so its right hand is on the slot's left.
    for (const float x : {-kPlinthHandApart, kPlinthHandApart}) {
      statue.handPlacements.emplace_back(
          lifted.AddChild("Hand", side * Vec3(x, kPlinthHeight, rim - kPlinthHandInset)));
    }
  }
}

}  // namespace

Object& AddPainting(Object& group, Vec3 position, Grade grade, int picture, bool allDirections) {
  Object& root = group.AddChild("Painting", position + kUp * kPaintingHeight);
  auto& painting = root.Add<Painting>();
  painting.allDirections = allDirections;
  painting.companionsPos = kForward * -kPaintingGrabDistance;
  painting.companionOffset = kCarriedOffset;
  Dress(painting, grade, kPaintingLure);

  auto& body = root.Add<RigidBody>();
  body.SetKinematic(true);
  body.useGravity = false;
  body.mass = kPaintingMass;
  root.Add<BoxCollider>(Vec3(kPictureSize, kPaintingThickness));

  const int tier = Tier(grade, {Grade::lowMedium, Grade::medium, Grade::highMedium, Grade::high});
  Object& frame = AddModel(root, "Frame", PictureFrameMesh(tier)).object();
  frame.SetLocalRotation(FromEuler({kEaselLean, 0, 0}));
  frame.Add<Outline>().width = kFrameOutline;
  // A carrier turns round to walk off, which would tip the easel's lean toward the camera and show the
  // frame edge on. Leaning the other way, the picture faces the camera from either side.
  frame.Add<Animator>().AddMotion([group = Ref(group)](Animator& animator, float) {
    Object& frame = animator.object();
    const bool carried = frame.Parent()->Parent() != group.Get();
    frame.SetLocalRotation(FromEuler({carried ? kCarriedLean : kEaselLean, 0, 0}));
  });
  painting.mat = AddModel(frame, "Canvas", CanvasMesh());
  painting.texture = ArtworkTexture(picture);
  for (const float x : {-kFrameHand.x, kFrameHand.x})
    painting.handPlacements.emplace_back(frame.AddChild("Hand", {x, kFrameHand.y, 0}));

  Object& easel = AddModel(root, "Easel", EaselMesh(), kUp * -kPaintingHeight).object();
  easel.layer = layers::kFurniture;
  easel.Add<BoxCollider>(Vec3(1.5f, 2, 0.8f), Vec3(0, 1, 0.2f));
  easel.Add<BlobShadow>().radii = {1, 0.7f};
  painting.behind = easel;
  return root;
}

void DressAsLoot(Valuable& loot, Grade grade, LootKind kind) {
  Object& root = loot.object();
  Dress(loot, grade, kLootLure);
  Object& heap =
      AddModel(root, "Heap", LootMesh(kind, Tier(grade, {Grade::mediumLoot, Grade::medium}))).object();
  heap.Add<Outline>().width = kModelOutline;
  heap.Add<BlobShadow>(kLootShadow);

  // Once taken, it spins and shrinks on its way into the player's pocket.
  root.Get<Animator>().AddMotion([loot = Ref(loot), heap = Ref(heap), sparkle = Ref(AddSparkle(root)),
                                  t = 0.0f](Animator&, float dt) mutable {
    if (!loot->picked) return;
    if (t == 0) sparkle->Play();
    t = Clamp01(t + kPocketingPerSecond * dt);
    heap->SetLocalPosition(kUp * std::sin(kPi * t) * kPocketingHop);
    heap->SetLocalRotation(FromYaw(360 * t));
    heap->SetLocalScale(Vec3(1 - (1 - kPocketedScale) * t));
  });
}

Object& AddLoot(Object& group, Vec3 position, Grade grade, LootKind kind) {
  Object& root = group.AddChild("Loot", position);
  DressAsLoot(root.Add<Loot>(), grade, kind);
  return root;
}

Object& AddStatue(Object& group, Vec3 position, Grade grade, int carriers, int shape) {
  const float radius = PlinthRadius(carriers);
  Object& root = group.AddChild("Statue", position);
  auto& statue = root.Add<Statue>();
  statue.name = root.name;
  statue.carryAmount = carriers;
  const Lure lure{kPlinthHeight + radius * kStatueTagRadii, radius + kStatueRingMargin};
  AddCarrierCount(Dress(statue, grade, lure), carriers);
  root.Add<BlobShadow>(radius * kStatueShadowRadii);

  const int tier =
      Tier(grade, {Grade::statueLow, Grade::statueMedium, Grade::statueHigh, Grade::statueExtreme});
  Object& model = AddModel(root, "Sculpture", StatueMesh(carriers, shape % kStatueShapes, tier)).object();
  model.Add<Outline>().width = kModelOutline;
  AddSlots(statue, model);

  auto& movement = root.Add<StatueMovement>();
  statue.movement = movement;
  movement.statueScript = statue;
  movement.obstacle = root.Add<NavObstacle>();
  movement.obstacle->radius = radius - kObstacleInset;
  movement.agent = root.Add<NavAgent>();
  movement.agent->kind = NavKind::Crew;
  movement.agent->radius = StatueSlotRadius(carriers);
  movement.agent->baseOffset = 0;
  movement.agent->acceleration = kStatueAcceleration;
  movement.agent->SetEnabled(false);

  Object& block = root.AddChild("Block");
  block.layer = layers::kBarrier;
  block.Add<CapsuleCollider>(radius, kBlockHeight, kUp);
  root.Get<Animator>().AddMotion([agent = movement.agent, model = Ref(model), block = Ref(block),
                                  time = 0.0f](Animator&, float dt) mutable {
    if (!agent->Enabled()) return;
    time += dt;
    block->SetActive(false);
    const float jog = glm::length(agent->Velocity()) / agent->speed;
    model->SetLocalPosition(kUp * (kStatueLift * EaseOvershoot(Clamp01(time / kLiftSeconds)) +
                                   kBobHeight * jog * std::sin(time * kBobRate)));
    model->SetLocalRotation(FromEuler({0, 0, kRockDegrees * jog * std::sin(time * kRockRate)}));
  });
  return root;
}

}  // namespace lf
