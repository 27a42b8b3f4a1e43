/*
 * Builds a bouncing arrow over a spot and a barrier across the way. The arrow's Animator sits on a
 * root that stays active, and both its switch and its motion act on the model below.
 */
#include "content/prefabs/guides.h"

#include <cmath>

#include "content/models/furnishing/outdoors.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "frame/layers.h"
#include "frame/parameters.h"

namespace lf {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kHoverHeight = 0.3f;
constexpr float kBobHeight = 0.6f;
// The bounce uses the sine without its sign, so one hop lasts pi / 4.5, about 0.7 s, between
// heights 0.3 and 0.9.
constexpr float kBobRate = 4.5f;

const MeshPtr& ArrowMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.glow = 0.6f;
    // Leaning back, to face the camera.
    b.At({.euler = {40, 0, 0}, .scale = Vec3(0.8f)}, [&] {
      b.Extrude(
          {{0, 0}, {-0.8f, 0.9f}, {-0.32f, 0.9f}, {-0.32f, 1.7f}, {0.32f, 1.7f}, {0.32f, 0.9f}, {0.8f, 0.9f}},
          -0.15f, 0.15f, Rgb(0x3DDC68));
    });
  });
  return mesh;
}

}  // namespace

Animator& AddGuideArrow(Object& parent, Vec3 position) {
  Object& root = parent.AddChild("Guide Arrow", position);
  AddModel(root, "Arrow", ArrowMesh()).object().Add<Outline>().width = 0.07f;
  return root.Add<Animator>()
      .AddSwitch(std::string(parameters::kShow), kPopSeconds,
                 [](Object& holder, float t) {
                   // Hiding the child and not the holder keeps the animator running, so that the
                   // arrow can come back.
                   holder.Child(0).SetActive(t > 0);
                   holder.Child(0).SetLocalScale(Vec3(EaseOvershoot(t)));
                 })
      .AddMotion([time = 0.0f](Animator& animator, float dt) mutable {
        time += dt;
        animator.object().Child(0).SetLocalPosition(
            kUp * (kHoverHeight + kBobHeight * std::abs(std::sin(time * kBobRate))));
      });
}

Object& AddGuideBarrier(Object& parent, Vec3 position, float width, float yaw) {
  // The mesh depends on the width, so each barrier builds its own.
  const auto recipe = [width](MeshBuilder& b) { furnishing::Roadblock(b, {paint::kRed, {width, 0.5f}}); };
  Object& barrier = AddModel(parent, "Guide Barrier", MakeMesh(recipe), position, yaw).object();
  barrier.layer = layers::kBarrier;
  // The box is 3 high whatever the bar looks like, standing on the floor.
  barrier.Add<BoxCollider>(Vec3(width, 3, 0.5f), kUp * 1.5f);
  barrier.Add<BlobShadow>().radii = {width / 2, 0.4f};
  return barrier;
}

}  // namespace lf
