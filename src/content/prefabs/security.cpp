/*
 * Builds the bonus level's lasers and watchmen, and the raised hands of a caught player. A laser
 * is laid out along the +z of a root that is turned from one end to the other, and its bulbs and
 * floor track share one material, which a motion recolours from the detector's state. A watchman's
 * cone and catch zone both hang under the model holder, so that what is seen and what catches turn
 * together.
 */
#include "content/prefabs/security.h"

#include <cmath>

#include "actors/player/player_controller.h"
#include "content/models/palette.h"
#include "content/models/security.h"
#include "engine/physics/collider.h"
#include "frame/layers.h"
#include "modes/bonus/security.h"

namespace lf {
namespace {

constexpr Color kBeamColor = Rgb(0xFF2547);
constexpr Color kSafeColor = Rgb(0x3DDC68);
// The warning blinks between yellow and this, never red: red says that the beam is on.
constexpr Color kDimWarningColor = Rgb(0x9C7A1E);
constexpr Color kConeColor = Rgb(0xFF5A3C);
constexpr float kWarningSeconds = 0.6f;
constexpr float kWarningBlinksPerSecond = 7;
// Above the rugs.
constexpr float kFloorMarkHeight = 0.07f;

// One ball of the catch zone, centred `ahead` of the guard. On the axis the first ends at 0.4 and
// the second begins at 1.1 - 0.3 = 0.8, a gap of 0.4 that a player 0.9 wide cannot stand in
// untouched. The last reaches 2.75 + 0.95 = 3.7.
struct CatchSphere {
  float ahead;
  float radius;
};
// With the player's own width added, these just fill the cone and the guard.
constexpr CatchSphere kCatchZone[] = {{0, 0.4f}, {1.1f, 0.3f}, {1.9f, 0.6f}, {2.75f, 0.95f}};

Animator::Motion SignalLights(LaserDetector& laser, MaterialPtr lights) {
  return [laser = Ref(laser), lights](Animator& animator, float) {
    // The fraction of time * 7 stays under one half for half of each cycle, so the 0.6 seconds of
    // warning hold about four blinks.
    const bool blinkLit = std::fmod(animator.world().Time() * kWarningBlinksPerSecond, 1) < 0.5;
    const Color warning = blinkLit ? paint::kYellow : kDimWarningColor;
    const bool on = laser->enabled;
    lights->SetColor(kBaseColor, on ? kBeamColor : (laser->OnAfter(kWarningSeconds) ? warning : kSafeColor));
    laser->point->SetActive(on);
  };
}

}  // namespace

LineRenderer& AddBeam(Object& holder, float length) {
  auto& beam = holder.Add<LineRenderer>();
  beam.points = {{}, kForward * length};
  beam.worldSpace = false;
  beam.width = 0.55f;
  beam.color = kBeamColor;
  beam.style = LineRenderer::Style::Beam;
  return beam;
}

void AddLaser(Object& parent, const BonusLaser& laser) {
  const float length = Distance(laser.from, laser.to);
  Object& root = parent.AddChild("Laser", laser.from);
  // The ends must not coincide, since the direction comes from their difference.
  root.SetLocalRotation(LookRotation(laser.to - laser.from));

  const MaterialPtr lights = MakeMaterial();
  for (const bool far : {false, true}) {
    Object& post =
        AddScenery(root, "Post", LaserPostMesh(), kForward * (far ? length : 0), far ? 180 : 0).object();
    AddModel(post, "Bulb", BulbMesh(), kUp * 1.42f).SetMaterial(lights);
  }
  AddModel(root, "Track", LaserTrackMesh(length), kUp * kFloorMarkHeight).SetMaterial(lights);

  // It starts clear of the wall that its post stands against.
  Object& emitter = root.AddChild("Beam", {0, kLaserHeight, 0.1f});
  AddBeam(emitter, 0);
  auto& detector = emitter.Add<LaserDetector>();
  detector.layer = MaskOf(layers::kWall, layers::kPlayer);
  detector.startDelay = laser.startDelay;
  detector.upTime = laser.upTime;
  detector.downTime = laser.downTime;
  MeshRenderer& spark = AddModel(emitter, "Point", BulbMesh());
  spark.SetMaterial(MakeMaterial(paint::kPink));
  detector.point = spark.object();
  root.Add<Animator>().AddMotion(SignalLights(detector, lights));
}

Figure AddWatchmanFigure(Object& actor) {
  const Figure figure = AddFigure(actor, Costume::Guard);
  Object& torch = AddModel(figure.modelHolder, "Torch", TorchMesh(), {0.32f, 0, 0.42f}).object();
  figure.ik.rightHand.target = torch;
  // Made once and shared by every watchman, so a change to it shows on all their cones.
  static const MaterialPtr light = MakeMaterial(kConeColor, Shading::Unlit, Blend::Alpha);
  // The holder rides kActorHeight above the floor, and taking that away again leaves the cone just
  // over the ground.
  AddModel(figure.modelHolder, "Cone", SightConeMesh(), kUp * (kFloorMarkHeight - kActorHeight))
      .SetMaterial(light);
  return figure;
}

void AddWatchman(Object& parent, const std::vector<Vec3>& round) {
  // The points belong to the parent and not to the guard, or they would move along as he walks.
  Object& points = parent.AddChild("Round");
  for (const Vec3& point : round) points.AddChild("Point", point);

  Object& guard = parent.AddChild("Watchman", round.back() + kUp * kActorHeight);
  const Figure figure = AddWatchmanFigure(guard);
  // He stands on the last point and faces the first. The round must therefore not be empty, and
  // these two points must differ.
  figure.modelHolder.SetLocalRotation(LookRotation(round.front() - round.back()));
  auto& movement = guard.Add<GuardMovement>();
  movement.agent = guard.Add<NavAgent>();
  movement.modelHolder = figure.modelHolder;
  movement.anim = figure.animator;
  movement.movePositionsHolder = points;

  Object& zone = figure.modelHolder.AddChild("Catch Zone");
  zone.layer = layers::kSensor;
  for (const CatchSphere& sphere : kCatchZone)
    zone.Add<SphereCollider>(sphere.radius, kForward * sphere.ahead).SetTrigger(true);
  zone.Add<TriggerPlayer>();
}

void AddCaughtPose(PlayerController& player) {
  auto& pose = player.object().Add<PlayerBonus>();
  pose.playerScript = player;
  pose.ik = player.ik;
  // At zero weight the raised hands have no pull on the pose yet. The player's ik and modelHolder
  // must be set before this call.
  pose.ik->weight = 0;
  pose.leftHand = player.modelHolder->AddChild("Left Hand Up", {-0.72f, 0.64f, 0.1f});
  pose.rightHand = player.modelHolder->AddChild("Right Hand Up", {0.72f, 0.64f, 0.1f});
}

}  // namespace lf
