/*
 * Makes the small effects that other prefabs attach: particle bursts, rings on the floor, a
 * recoil, a hit blink, a dead look and an alarm light. Most functions add a child or a component
 * to the object they are given and return it, and the caller decides when it plays; the glints
 * start by themselves. Two effects carry state from frame to frame: HitBlink counts down its
 * remaining time, and the motion from Recoil remembers how far the gun is still pushed back.
 */
#include "content/prefabs/effects.h"

#include <cmath>

#include "content/models/palette.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/object.h"

namespace lf {
namespace {

constexpr float kKick = 0.13f;
// From the full kick of 0.13 the gun is back in place after 0.13 / 1.1, or about 0.12 seconds.
constexpr float kKickReturnPerSecond = 1.1f;
constexpr float kBlinkSeconds = 0.14f;
// Above the rugs.
constexpr float kRingHeight = 0.06f;

// Needs a MeshRenderer on its own object, which AddHitBlink ensures by adding it to the model's
// object. A hit during a blink starts the time again at full.
class HitBlink : public Component {
 public:
  void Blink() { left = kBlinkSeconds; }

 private:
  void OnAfterFrame() override {
    // The time is stepped before the colour is set, so the frame that reaches 0 still writes an
    // alpha of 0 and clears the white. After that the material is left alone until the next hit.
    // With 0.105 of 0.14 seconds left, the alpha is 0.75.
    if (left == 0) return;
    left = MoveTowards(left, 0, dt());
    object().Get<MeshRenderer>().OwnMaterial()->SetColor(kCoverColor, kWhite.WithAlpha(left / kBlinkSeconds));
  }

  float left = 0;
};

}  // namespace

ParticleSystem& AddMuzzleFlash(Object& parent) {
  return parent.AddChild("Muzzle Flash")
      .Add<ParticleSystem>(ParticleStyle{.shape = ParticleShape::Star,
                                         .colors = {paint::kYellow, paint::kLamplight, paint::kOrange},
                                         .burst = 3,
                                         .lifetime = {0.06f, 0.1f},
                                         .size = {0.7f, 1.2f},
                                         .endScale = 0.5f,
                                         .speed = {0, 5},
                                         .direction = kForward,
                                         .spread = 15,
                                         .spin = 400});
}

Animator::Motion Recoil(ParticleSystem& flash, Object& gunMount) {
  return [flash = Ref(flash), mount = Ref(gunMount), kick = 0.0f](Animator&, float dt) mutable {
    // Held at full for as long as the flash plays, and eased back to 0 afterwards.
    kick = flash->IsPlaying() ? kKick : MoveTowards(kick, 0, kKickReturnPerSecond * dt);
    // Subtracts from wherever the mount is now, so another motion has to set its position anew
    // before this one runs. Without that, the offsets would add up and the gun would creep
    // backward.
    mount->SetLocalPosition(mount->LocalPosition() - kForward * kick);
  };
}

void AddHitBlink(MeshRenderer& model, Event<>& onHit) {
  onHit.Listen(model.object().Add<HitBlink>(), &HitBlink::Blink);
}

// Sets the colour of the dissolving edge but not how far the dissolve has come; that is left to
// the holder of the material.
MaterialPtr DeadMaterial(Color edge) {
  MaterialPtr material = MakeMaterial(Rgb(0xB4B8D0));
  material->SetColor(kCoverColor, paint::kSlate.WithAlpha(0.3f));
  material->SetColor(kEdgeColor, edge);
  return material;
}

// With no burst and an endless duration, the stars come at a steady rate. They live 0.6 seconds on
// average, so a rate of 5 keeps about 3 in view.
void AddGlints(Object& holder, Vec3 halfSize, float perSecond) {
  holder
      .Add<ParticleSystem>(ParticleStyle{.shape = ParticleShape::Star,
                                         .colors = {kWhite, paint::kLamplight},
                                         .burst = 0,
                                         .rate = perSecond,
                                         .duration = kInfinity,
                                         .lifetime = {0.5f, 0.7f},
                                         .size = {0.45f, 0.75f},
                                         .endScale = 0.2f,
                                         .speed = {0.2f, 0.5f},
                                         .spread = 20,
                                         .area = halfSize,
                                         .spin = 120})
      .playOnEnable = true;
}

ParticleSystem& AddSparkle(Object& parent) {
  return parent.AddChild("Sparkle", kUp * 0.5f)
      .Add<ParticleSystem>(ParticleStyle{.shape = ParticleShape::Star,
                                         .colors = {paint::kGold, paint::kYellow, kWhite},
                                         .burst = 16,
                                         .lifetime = {0.35f, 0.7f},
                                         .size = {0.5f, 0.9f},
                                         .endScale = 0.3f,
                                         .speed = {4, 8},
                                         .spread = 75,
                                         .gravity = 8,
                                         .drag = 3,
                                         .spin = 240});
}

// One ring of radius 1 serves all sizes and is stretched along x and z, so its band widens with
// the radius: at 1.3 it runs from 1.144 to 1.3. White in the mesh leaves the colour to the
// material.
Object& AddFloorRing(Object& parent, Vec3 position, float radius, Color color) {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.glow = 1;
    b.Ring({}, 0.88f, 1, kWhite, 20);
  });
  MeshRenderer& ring = AddModel(parent, "Floor Ring", mesh, position + kUp * kRingHeight);
  ring.SetMaterial(MakeMaterial(color));
  ring.object().SetLocalScale({radius, 1, radius});
  return ring.object();
}

// Builds a mesh for each call instead of scaling a shared one, so the line stays 0.1 wide at any
// radius.
Object& AddReachRing(Object& parent, float radius, Color color, float frontEdge) {
  constexpr int kDashes = 36;
  constexpr float kDashShare = 0.55f;
  constexpr float kLineWidth = 0.1f;
  constexpr float kFaintness = 0.75f;
  // The recipe is built when first drawn, so it keeps its own copy of the radius.
  const MeshPtr mesh = MakeMesh([radius, frontEdge](MeshBuilder& b) {
    // Each dash fills 0.55 of its share of the circle. At radius 3 a share is 18.85 / 36 = 0.52,
    // and the dash is about 0.29 long.
    const float dash = 2 * kPi * radius / kDashes * kDashShare;
    for (int i = 0; i < kDashes; ++i) {
      const Vec3 turn{0, 360.0f * static_cast<float>(i) / kDashes, 0};
      const Vec3 place = FromEuler(turn) * kForward * radius;
      // Judged by the dash's middle, so a kept dash can reach slightly past the edge. With radius
      // 3 and an edge of -1, the dash at 100 degrees (z -0.52) stays and the one at 110 (z -1.03)
      // goes. The default of minus infinity drops none.
      if (place.z < frontEdge) continue;
      b.At({place, turn}, [&] { b.Tile({}, {dash, kLineWidth}, kWhite); });
    }
  });
  MeshRenderer& ring = AddModel(parent, "Reach Ring", mesh, kUp * kRingHeight);
  ring.SetMaterial(MakeMaterial(color.WithAlpha(kFaintness), Shading::Unlit, Blend::Alpha));
  return ring.object();
}

// The animator goes on the lighting's own object, because the pulse looks up Lighting on the
// object it is given.
Animator& AddAlarmLight(Lighting& lighting) {
  const Pose pulse = [](Object& object, float t) {
    // Rises from 0.12 to 0.42 at the middle and returns to 0.12, so one pulse runs into the next
    // without a jump.
    object.Get<Lighting>().wash = 0.12f + 0.3f * std::sin(kPi * t);
  };
  return lighting.object().Add<Animator>().AddState("Rest", {}).AddState("Alarm", {1.1f, pulse, true});
}

// The burst of 220 and 120 a second for 1.5 seconds make about 400 pieces. They start around a
// point 9 above the player.
ParticleSystem& AddConfetti(Object& player) {
  using namespace paint;
  return player.AddChild("Confetti", {0, 9, -2})
      .Add<ParticleSystem>(ParticleStyle{
          .shape = ParticleShape::Confetti,
          .colors = {kGold, kRed, kSky, kLime, kPink, kSnow},
          .burst = 220,
          .rate = 120,
          .duration = 1.5f,
          .lifetime = {1.6f, 2.4f},
          .size = {0.26f, 0.42f},
          .speed = {2, 6},
          .area = {6, 2, 8},
          .gravity = 9,
          .drag = 1.6f,
          .spin = 420,
      });
}

}  // namespace lf
