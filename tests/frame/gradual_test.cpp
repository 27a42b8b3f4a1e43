/*
 * Runs the gradual move, turn, scale and colour effects against the engine's clock and samples the
 * object between steps. The fixture gives an effect a curve and a length of one second, so elapsed
 * seconds can be read as progress along the curve. The tests look at delays, looping, overshoot,
 * zero length and restarts.
 */
#include "frame/gradual.h"

#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace lf {
namespace {

class Gradual : public EngineTest {
 protected:
  template <class T>
  static T& Add(Object& object, Curve curve = Curve::Linear()) {
    auto& gradual = object.Add<T>();
    gradual._curve = std::move(curve);
    gradual.lengthInSeconds = 1;
    return gradual;
  }

  Object& thing = world.Create("Thing", {10, 0, 0});
};

TEST_F(Gradual, AMoveWaitsThenGoesToAndFroFromWhereItStood) {
  auto& move = Add<Util::GradualMove>(thing);
  move.maxScale = {4, 0, 0};
  move.playAutomatically = move.loop = move.invertOnLoop = true;
  move.startDelay = 0.5f;
  // Sampled each half second: still waiting at 10, halfway at 12, at the end at 14, then back
  // through 12 to 10 and out again. The tolerance of 0.4 is a tenth of a second of travel at 4
  // units per second.
  for (const float x : {10, 12, 14, 12, 10, 12}) {
    Run(0.5f);
    EXPECT_NEAR(thing.Position().x, x, 0.4f);
  }
}

TEST_F(Gradual, ATurnOvershootsWithItsCurveAndAScaleOfNoLengthEndsAtOnce) {
  thing.SetRotation(FromYaw(10));
  // The curve ends at 1.5, so the turn goes past its 40 degrees: 10 + 40 * 1.5 = 70. The component
  // sits on another object and turns its target.
  auto& turn = Add<Util::GradualRotate>(world.Create("Turner"), {{0, 0}, {1, 1.5f}});
  turn.target = thing;
  turn.maxScale = {0, 40, 0};
  turn.playAutomatically = true;
  auto& scale = Add<Util::GradualScale>(thing);
  scale.SetMinScale(Vec3(2));
  scale.SetMaxScale(Vec3(3));
  scale.lengthInSeconds = 0;
  Run(1.1f);
  EXPECT_NEAR(ToEuler(thing.Rotation()).y, 70, 0.01f);

  // With true as the second argument the scale stays at 1. With false a length of zero takes it to
  // the maximum of 3 within the call, without a step, and leaves nothing in progress.
  scale.StartScalling(false, true);
  EXPECT_EQ(thing.LocalScale().x, 1);
  scale.StartScalling(false, false);
  EXPECT_EQ(thing.LocalScale().x, 3);
  EXPECT_FALSE(scale.InProgress());
}

TEST_F(Gradual, AFlashStaysWithinItsColoursOnItsOwnMaterialAndCanBeStartedAgainAfterBeingCutShort) {
  const MaterialPtr shared = MakeMaterial(kBlack);
  auto& renderer = thing.Add<MeshRenderer>(nullptr, shared);
  // The peak of 3 lies far beyond the end of the blend, so the colour must be held at white
  // instead of running past it.
  auto& flash = Add<Util::GradualColorLerp>(thing, {{0, 0}, {0.5f, 3}, {1, 0}});
  flash._targetMaterialAndRenderers = {{renderer}};
  const auto shown = [&] { return renderer.SharedMaterial()->GetColor(kBaseColor); };
  Step();

  flash.StartLerpingColor(true);
  Run(0.5f);
  EXPECT_EQ(shown(), kWhite);
  // The renderer shows the flash on a material of its own, so others that use the shared one stay
  // black.
  EXPECT_EQ(shared->GetColor(kBaseColor), kBlack);
  flash.StartLerpingColor(true);
  Run(0.6f);
  EXPECT_EQ(shown(), kBlack);

  flash.StartLerpingColor(true);
  // Switching the object off cuts the flash short. A start that still counted it as running would
  // refuse the next one.
  thing.SetActive(false);
  thing.SetActive(true);
  flash.StartLerpingColor(true);
  Run(0.5f);
  EXPECT_EQ(shown(), kWhite);
}

}  // namespace
}  // namespace lf
