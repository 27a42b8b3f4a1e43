/*
 * Builds the van from a body, doors, axles and exhaust under one "Van" object, and poses them from
 * two animator states. Both states hold the same `VanParts` references and compute each pose from
 * `t`, the share of the state that has passed. The drive moves "Van" only, so the root, the
 * collider and the delivery point stay where they were placed.
 */
#include "content/prefabs/truck.h"

#include <array>
#include <cmath>

#include "content/models/palette.h"
#include "content/models/van.h"
#include "content/prefabs/figure.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "frame/layers.h"

namespace lf {
namespace {

constexpr float kOpenDoorAngle = 125;
constexpr float kDriveSeconds = 1.8f;
/// It drives this far ahead, and then turns right onto the road.
constexpr float kDriveway = 7.4f;
constexpr float kTurnRadius = 3.2f;
// Measured along the path: 7.4 ahead, about 5.03 round the quarter turn, and the last 13.57 along
// the road.
constexpr float kDriveDistance = 26;
/// The share of the drive that passes while the doors swing shut.
constexpr float kShutting = 0.14f;
constexpr float kIdlePuffs = 3;
constexpr float kDrivingPuffs = 40;

struct VanParts {
  Ref<Object> body;
  std::array<Ref<Object>, 2> doors;
  std::array<Ref<Object>, 2> axles;
  Ref<ParticleSystem> exhaust;

  void OpenDoors(float amount) const {
    doors[0]->SetLocalRotation(FromYaw(-kOpenDoorAngle * amount));
    doors[1]->SetLocalRotation(FromYaw(kOpenDoorAngle * amount));
  }

  // One whole sine wave per pass, so the loop has no jump where it starts again.
  void Idle(float t) const {
    OpenDoors(1);
    body->SetLocalPosition(kUp * 0.012f * std::sin(2 * kPi * t));
  }

  void DriveOff(Object& van, float t) const {
    // Stays 0 until the doors are shut, about 0.25 s in, then runs to 1 over the rest.
    const float driven = Clamp01((t - kShutting) / (1 - kShutting));
    const float distance = EaseIn(driven) * kDriveDistance;
    OpenDoors(1 - EaseIn(Clamp01(t / kShutting)));
    // The arc driven over its radius is the angle in radians. At distance 10 that is 2.6 / 3.2 =
    // 0.81, which puts the van near x 1.0, z 9.7. At 26 the bend is held at a quarter turn, and
    // `beyond` carries the van on to x 16.8, z 10.6.
    const float bend = std::clamp((distance - kDriveway) / kTurnRadius, 0.0f, kPi / 2);
    const float beyond = std::max(distance - kDriveway - bend * kTurnRadius, 0.0f);
    van.SetLocalPosition({kTurnRadius * (1 - std::cos(bend)) + beyond, 0,
                          std::min(distance, kDriveway) + kTurnRadius * std::sin(bend)});
    van.SetLocalRotation(FromYaw(glm::degrees(bend)));
    // The square root brings the greatest tilt, 4.5 degrees, when `driven` is a quarter, and the
    // body is level again at the end.
    body->SetLocalRotation(FromEuler({-4.5f * std::sin(kPi * std::sqrt(driven)), 0, 0}));
    // The wheels roll without slipping, since the angle is the distance over their radius.
    for (const Ref<Object>& axle : axles)
      axle->SetLocalRotation(glm::angleAxis(distance / kVanWheelRadius, kRight));
    exhaust->style.rate = kDrivingPuffs;
  }
};

ParticleSystem& AddExhaust(Object& van) {
  auto& exhaust = van.AddChild("Exhaust", {0.8f, 0.35f, -2.8f})
                      .Add<ParticleSystem>(ParticleStyle{.shape = ParticleShape::Disc,
                                                         .colors = {paint::kSilver.WithAlpha(0.45f)},
                                                         .burst = 0,
                                                         .rate = kIdlePuffs,
                                                         .duration = kInfinity,
                                                         .lifetime = {0.6f, 0.9f},
                                                         .size = {0.2f, 0.3f},
                                                         .endScale = 3,
                                                         .speed = {0.8f, 1.4f},
                                                         .direction = {0.3f, 0.5f, -1},
                                                         .spread = 25});
  exhaust.playOnEnable = true;
  return exhaust;
}

}  // namespace

Truck AddTruck(World& world, Vec3 position, float yaw) {
  Object& root = world.Create("Truck", position);
  root.SetRotation(FromYaw(yaw));
  Object& van = root.AddChild("Van");
  van.Add<BlobShadow>().radii = {2, 3.6f};
  Object& hull = root.AddChild("Hull");
  hull.layer = layers::kFurniture;
  hull.Add<BoxCollider>(Vec3(2.6f, 2.7f, 5.4f), Vec3(0, 1.35f, 0.1f));

  Object& body = AddModel(van, "Body", VanBodyMesh()).object();
  const VanParts parts{
      .body = body,
      .doors = {AddModel(body, "Right Door", VanDoorMesh(false), kVanHinge).object(),
                AddModel(body, "Left Door", VanDoorMesh(true), kVanHinge * Vec3(-1, 1, 1)).object()},
      .axles = {AddModel(van, "Front Axle", VanAxleMesh(), {0, kVanWheelRadius, 1.6f}).object(),
                AddModel(van, "Rear Axle", VanAxleMesh(), {0, kVanWheelRadius, -1.45f}).object()},
      .exhaust = AddExhaust(van)};

  Animator& animator =
      van.Add<Animator>()
          .AddState("Idle", {0.16f, [parts](Object&, float t) { parts.Idle(t); }, true})
          .AddState("TruckOutHideout",
                    {kDriveSeconds, [parts](Object& self, float t) { parts.DriveOff(self, t); }});
  return {root, animator, root.AddChild("Export Position", {0, kActorHeight, -3.4f})};
}

}  // namespace lf
