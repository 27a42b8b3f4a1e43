/*
 * Assembles the player, the helpers and the enemies from the same steps: MakeActor makes the
 * tagged root with its body, AddFigure the rig below it, and the rest adds rules, health bars and
 * weapons and connects them by reference. Range sensors sit on objects of their own, apart from
 * the actor's layer. Order matters in two places: guns and masks must exist before SeeThrough
 * collects the parts, and AddGun must run before the hand targets are moved. AddTracerPools sets
 * up the stock of shots for both sides.
 */
#include "content/prefabs/people.h"

#include "actors/crew/companion_health.h"
#include "actors/crew/companion_movement.h"
#include "actors/enemies/enemy_health.h"
#include "actors/enemies/enemy_movement.h"
#include "actors/player/player_controller.h"
#include "actors/player/player_health.h"
#include "actors/player/player_input.h"
#include "actors/weapons/companion_shooting.h"
#include "actors/weapons/enemy_shooting.h"
#include "actors/weapons/player_shooting.h"
#include "actors/weapons/target_sensor.h"
#include "actors/weapons/tracer.h"
#include "content/models/palette.h"
#include "content/models/weapons.h"
#include "content/prefabs/effects.h"
#include "content/prefabs/figure.h"
#include "content/screens/game_kit.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "frame/layers.h"
#include "frame/tags.h"

namespace lf {
namespace {

constexpr float kPlayerSpeed = 5;
constexpr float kSeenThroughAlpha = 0.7f;
// The player's shape where something hides them: a cold colour that no warm room wears.
constexpr Color kPlayerSeenThrough = Rgb(0x5CE1FF);
/// What the player's figure covers on the screen, about, in world canvas units.
constexpr Vec2 kPlayerRoom{64, 110};
/// Above the carriers', so that the player's shape shows through a crowd of them.
constexpr int kPlayerSeenThroughRank = 2;
constexpr float kPlayerHealth = 3;
constexpr float kPlayerRange = 7;
constexpr float kHelperSpeed = 5.5f;
constexpr float kHelperRange = 5.5f;
constexpr float kGunnerRange = 7;
constexpr float kGunnerInterval = 0.5f;
constexpr float kBigGuardScale = 1.4f;
// Seconds of the map's reference fire that each enemy withstands.
constexpr float kGuardToughness = 2;
constexpr float kBigGuardToughness = 4.5f;
constexpr float kGunnerToughness = 3;
// Inside the reach of a blow, and far enough off that chasers stand around the player and not in it.
constexpr float kChaserDistance = 1.3f;
constexpr float kTracerSpeed = 42;
constexpr int kPooledTracers = 12;

// Measured from the root, which is 1 above the floor, so this is 2.55 up.
constexpr Vec3 kOverhead{0, 1.55f, 0};
constexpr Vec3 kForegrip{-0.04f, 0.04f, 0.26f};

/// An actor's root, with the body that carries its tag.
Object& MakeActor(World& world, std::string name, std::string_view tag, int layer) {
  Object& actor = world.Create(std::move(name), kUp * kActorHeight);
  actor.tag = tag;
  actor.layer = layer;
  // Twice as high as the root's height and centred on it, so it reaches from the floor to 2.
  actor.Add<CapsuleCollider>(kBodyRadius, 2 * kActorHeight);
  // AddPlayer turns this off again; helpers and enemies, which have a NavAgent, keep it.
  actor.Add<RigidBody>().SetKinematic(true);
  return actor;
}

Object& AddRange(Object& holder, float radius) {
  // This changes the layer of the whole object, so the holder must be a separate object and not
  // the actor itself.
  holder.layer = layers::kSensor;
  holder.Add<SphereCollider>(radius).SetTrigger(true);
  return holder;
}

/// Puts a gun in both hands of a figure.
Object& AddGun(const Figure& figure, std::string name, MeshPtr mesh) {
  // An active mount also makes FigureMotion take up the shooting stance.
  figure.gunMount.SetActive(true);
  // The first gun creates the grips and a second one shares them, so the player's two guns are
  // held alike.
  if (!figure.ik.rightHand.target) {
    figure.ik.rightHand.target = figure.gunMount.AddChild("Right Grip");
    figure.ik.leftHand.target = figure.gunMount.AddChild("Left Grip", kForegrip);
  }
  Object& gun = AddModel(figure.gunMount, std::move(name), std::move(mesh)).object();
  gun.Add<Outline>().width = 0.03f;
  return gun;
}

/// The muzzle hangs on the model and not on the gun, so that aiming does not bob with the stride.
ParticleSystem& AddMuzzle(const Figure& figure, float reach) {
  ParticleSystem& flash = AddMuzzleFlash(figure.modelHolder.AddChild("Muzzle", {0.24f, 0.05f, reach}));
  figure.animator.AddMotion(Recoil(flash, figure.gunMount));
  return flash;
}

void ArmPlayer(PlayerController& controller, const Figure& figure) {
  Object& player = controller.object();
  auto& shooting = player.Add<PlayerShooting>();
  shooting.ak = AddGun(figure, "Rifle", RifleMesh());
  shooting.m249 = AddGun(figure, "Machine Gun", MachineGunMesh());
  shooting.m249->SetActive(false);
  shooting.muzzleFlash = AddMuzzle(figure, 1.15f);
  // The detector is an object of the world and not a child, so it does not move along by
  // parentage; it starts at the player's place and gets a reference to the player.
  AddRange(player.world().Create("Enemy Detector", player.Position()), kPlayerRange)
      .Add<EnemyDetector>()
      .player = player;
}

void AddOrderArrow(CompanionMovement& helper) {
  Object& canvas = AddWorldCanvas(helper.object(), "Order Arrow", kOverhead);
  canvas.Get<Canvas>().crowdRank = crowd::kCrewBadge;
  AddBob(AddIcon(canvas, "arrow-down-bold", At(0, 70, 84, 84), theme::kGold).object(), {0, 12}, 0.5f);
  canvas.SetActive(false);
  helper.arrow = canvas;
}

/// Changes a figure's mesh when its own object is first shown.
class CostumeChange : public Component {
 public:
  Ref<MeshRenderer> figure;
  Costume costume = Costume::Helper;

 private:
  void OnCreate() override { figure->mesh = PersonMesh(costume); }
};

void AddSpecialHelperLooks(CompanionMovement& helper) {
  Object& holder = helper.object().AddChild("Special Helper");
  // Must be off before CostumeChange is added: OnCreate waits for the first showing, and on an
  // active holder it would dress every helper in gold at once.
  holder.SetActive(false);
  CostumeChange& change = holder.Add<CostumeChange>();
  change.figure = helper.rend;
  change.costume = Costume::GoldHelper;
  AddGlints(holder, {0.5f, 0.8f, 0.5f}, 5);

  Object& canvas = AddWorldCanvas(holder, "Countdown", kOverhead);
  canvas.Get<Canvas>().crowdRank = crowd::kCrewBadge;
  Object& dial = AddImage(canvas, "Dial", At(0, 30, 62, 62), Sprite::Circle(), theme::kInk).object();
  Image& ring = AddImage(dial, "Ring", Filling(5, 5), Sprite::Ring(12), theme::kGold);
  ring.fill = Image::Fill::Radial;
  helper.specialHelperCountdown = holder;
  helper.specialHelperCountdownImage = ring;
  helper.specialHelperMaterial = MakeMaterial();
}

// Groups what the makers below still need to finish an enemy; its members refer to the parts and
// own nothing.
struct Enemy {
  EnemyMovement& movement;
  Figure figure;
};

Enemy MakeEnemy(World& world, std::string name, Costume costume, float toughness, float scale = 1) {
  Object& enemy = MakeActor(world, std::move(name), tags::kEnemy, layers::kEnemy);
  const Figure figure = AddFigure(enemy, costume, scale);

  auto& agent = enemy.Add<NavAgent>();
  // A wider figure needs wider paths: at scale 1.4 the radius grows by 40 percent.
  agent.radius *= scale;
  auto& movement = enemy.Add<EnemyMovement>();
  movement.agent = agent;
  movement.modelHolder = figure.modelHolder;
  movement.anim = figure.animator;
  movement.rend = figure.renderer;
  movement.deadMaterial = DeadMaterial(paint::kSky);

  auto& health = enemy.Add<EnemyHealth>();
  health.secondsToKill = toughness;
  // The root's own collider, not one of the trigger capsules on the bones.
  health.col = enemy.Get<Collider>();
  // The figure grows from the floor and a body is 2 high, so its top rises by 2 * (scale - 1). At
  // 1.4 the bar moves up by 0.8, from 1.55 to 2.35.
  health.healthBar = AddHealthBar(enemy, kOverhead + kUp * 2.0f * (scale - 1), theme::kAlarm);
  AddHitBlink(figure.renderer, health.onHit);
  return {movement, figure};
}

Object& MakeBrawler(const Enemy& enemy) {
  enemy.movement.weapon = AddBaton(enemy.figure);
  enemy.movement.agent->stoppingDistance = kChaserDistance;
  return enemy.movement.object();
}

template <class TracerType>
void AddTracerPool(World& world, std::string name, Color color) {
  auto& pool = world.Create(std::move(name)).Add<GenericObjectPool<TracerType>>();
  pool.numOfObjectsAtStart = kPooledTracers;
  // The pool may call this after the function here has returned, so the colour is captured by
  // value.
  pool.poolTemplate = [color](World& home) -> Object& {
    Object& tracer = home.Create("Tracer");
    tracer.Add<TracerType>().bulletSpeed = kTracerSpeed;
    auto& streak = tracer.Add<LineRenderer>();
    // In the tracer's own space, so the streak, 1 long and mostly behind the origin, moves and
    // turns with it.
    streak.points = {{0, 0, -0.7f}, {0, 0, 0.3f}};
    streak.worldSpace = false;
    streak.width = 0.34f;
    streak.color = color;
    streak.style = LineRenderer::Style::Beam;
    return tracer;
  };
}

/// Every part of the figure, what it holds and wears included, so that none shades another.
std::vector<SeenThrough*> SeeThrough(const Figure& figure) {
  std::vector<SeenThrough*> parts;
  // Finds just the renderers that exist at this moment; whatever is added to the figure later
  // stays without the effect.
  for (MeshRenderer* part : figure.modelHolder.FindAllBelow<MeshRenderer>())
    parts.push_back(&part->object().Add<SeenThrough>());
  return parts;
}

}  // namespace

PlayerController& AddPlayer(World& world, Vec3 floorPosition, bool armed) {
  Object& player = MakeActor(world, "Player", tags::kPlayer, layers::kPlayer);
  player.SetPosition(floorPosition + kUp * kActorHeight);
  auto& body = player.Get<RigidBody>();
  // Of all the actors made here, the player alone has a body that physics moves; rotation is
  // frozen so that a bump does not tip the capsule over.
  body.SetKinematic(false);
  body.freezeRotation = true;
  const Figure figure = AddFigure(player, Costume::Burglar);
  AddFloorRing(player, kUp * -kActorHeight, kPlayerRingRadius, paint::kSnow);

  auto& controller = player.Add<PlayerController>();
  controller.moveSpeed = kPlayerSpeed;
  controller.modelHolder = figure.modelHolder;
  controller.anim = figure.animator;
  controller.ik = figure.ik;
  controller.weaponsHolder = figure.gunMount;
  controller.rend = figure.renderer;
  controller.damageMaterial = MakeMaterial();
  controller.damageMaterial->SetColor(kCoverColor, theme::kAlarm.WithAlpha(0.6f));
  controller.deadMaterial = DeadMaterial(paint::kRed);
  auto& health = player.Add<PlayerHealth>();
  health.maxHealth = kPlayerHealth;
  health.healthBar = AddHealthBar(player, kOverhead, theme::kGo);
  health.healthBar->object().Parent()->Get<Canvas>().crowdRank = crowd::kPlayersHealthBar;
  // The world's tags, arrows and bars stand clear of the player.
  Object& room = AddWorldCanvas(player, "Player Room", {});
  room.Get<Canvas>().crowdRank = crowd::kPlayer;
  room.Get<Canvas>().keepsPlace = true;
  room.Add<Widget>().size = kPlayerRoom;
  player.Add<PlayerInput>();
  player.Add<PlayerCollisions>();
  // Has to come before SeeThrough, or the guns would not show through the scenery.
  if (armed) ArmPlayer(controller, figure);
  for (SeenThrough* part : SeeThrough(figure)) {
    part->color = kPlayerSeenThrough.WithAlpha(kSeenThroughAlpha);
    part->rank = kPlayerSeenThroughRank;
  }
  return controller;
}

Object& MakeHelper(World& world) {
  Object& helper = MakeActor(world, "Helper", tags::kCompanion, layers::kCompanion);
  const Figure figure = AddFigure(helper, Costume::Helper);
  auto& agent = helper.Add<NavAgent>();
  agent.kind = NavKind::Crew;
  agent.speed = kHelperSpeed;

  auto& movement = helper.Add<CompanionMovement>();
  movement.modelHolder = figure.modelHolder;
  movement.anim = figure.animator;
  movement.ik = figure.ik;
  movement.weaponHolder = figure.gunMount;
  movement.rend = figure.renderer;
  movement.deadMaterial = DeadMaterial(paint::kOrange);
  movement.colliders = {helper.Get<Collider>()};
  // All masks are made and hidden here, so that wearing one only means showing it.
  for (const MeshPtr& mesh : AnimalMaskMeshes()) {
    Object& mask = AddModel(figure.head, "Mask", mesh).object();
    mask.Add<Outline>();
    mask.SetActive(false);
    movement.masks.emplace_back(mask);
  }
  AddOrderArrow(movement);
  AddSpecialHelperLooks(movement);

  auto& health = helper.Add<CompanionHealth>();
  health.healthBar = AddHealthBar(helper, kOverhead, theme::kGold);
  AddHitBlink(figure.renderer, health.onHit);

  // AddGun activates the mount, so a new helper starts in the shooting stance.
  AddGun(figure, "Carbine", CarbineMesh());
  auto& shooting = helper.Add<CompanionShooting>();
  shooting.companion = movement;
  shooting.muzzleFlash = AddMuzzle(figure, 1.05f);
  AddRange(helper.AddChild("Enemy Detector"), kHelperRange).Add<CEnemyDetector>().companion = helper;
  // A helper who carries the take is never lost behind the scenery.
  std::vector<Ref<SeenThrough>> parts;
  for (SeenThrough* part : SeeThrough(figure)) {
    part->color = paint::kGold.WithAlpha(kSeenThroughAlpha);
    parts.emplace_back(part);
  }
  // The effect is set anew each time the motion runs, by what the helper carries at that moment,
  // so picking up or dropping needs no call of its own. The list moves into the motion, which
  // outlives this function.
  figure.animator.AddMotion([parts = std::move(parts), helper = Ref(helper)](Animator&, float) {
    for (const Ref<SeenThrough>& part : parts) part->SetEnabled(KeptInSight(*helper));
  });
  return helper;
}

bool KeptInSight(const Object& actor) {
  // An actor without CompanionMovement, such as a guard, gives null here and is not kept in sight
  // unless it is the player.
  const auto* helper = actor.Find<CompanionMovement>();
  return actor.tag == tags::kPlayer || (helper && helper->Carrying());
}

Object& MakeGuard(World& world) {
  return MakeBrawler(MakeEnemy(world, "Guard", Costume::Guard, kGuardToughness));
}

// Withstands 4.5 seconds of fire against a guard's 2, and its scale also widens its agent and
// lifts its health bar.
Object& MakeBigGuard(World& world) {
  return MakeBrawler(MakeEnemy(world, "Big Guard", Costume::RiotGuard, kBigGuardToughness, kBigGuardScale));
}

Object& MakeGunner(World& world) {
  // The Enemy is a copy, but its members are references, so the settings below reach the real
  // components.
  const auto [movement, figure] = MakeEnemy(world, "Gunner", Costume::Gunner, kGunnerToughness);
  movement.enemyType = EnemyMovement::EnemyType::shooting;
  movement.ik = figure.ik;
  movement.weapon = figure.gunMount;
  // Pistol and right grip get the same offset, so the hand stays on the gun; the left grip lies
  // 0.1 farther left.
  const Vec3 heldOut{-0.1f, 0.12f, 0.14f};
  AddGun(figure, "Pistol", PistolMesh()).SetLocalPosition(heldOut);
  figure.ik.rightHand.target->SetLocalPosition(heldOut);
  figure.ik.leftHand.target->SetLocalPosition(heldOut - kRight * 0.1f);

  // The sensor and the shooting share a child object, so the enemy's root keeps the enemy layer.
  auto& shooting = AddRange(movement.object().AddChild("Gun"), kGunnerRange).Add<EnemyShooting>();
  shooting.companion = movement;
  shooting.fireRate = kGunnerInterval;
  shooting.muzzleFlash = AddMuzzle(figure, 0.95f);
  return movement.object();
}

void AddTracerPools(World& world) {
  // Bullet and EnemyBullet make two separate pool types, so each side has its own 12 tracers at
  // the start.
  AddTracerPool<Bullet>(world, "Bullet Pool", paint::kGold);
  AddTracerPool<EnemyBullet>(world, "Enemy Bullet Pool", paint::kRed);
}

}  // namespace lf
