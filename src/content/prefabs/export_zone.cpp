/*
 * Builds the loading zone as one root object and gives the player two arrows to follow.
 * AddExportZone hands the signs, the slider and the animators to the zone's Export component; the
 * kExporting switch tints the floor, and the bar shows or hides itself by its own value.
 * AddCrewHints leaves both arrows hidden and stores them in the CompanionsManager. One gets the
 * zone as its target, while the other searches the level's valuables again each time its motion
 * runs.
 */
#include "content/prefabs/export_zone.h"

#include <cmath>

#include "actors/crew/companions_manager.h"
#include "actors/crew/hints.h"
#include "actors/loot/export.h"
#include "actors/loot/loot.h"
#include "actors/loot/statue.h"
#include "content/prefabs/people.h"
#include "content/prefabs/thin_over_crew.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/kit.h"
#include "frame/parameters.h"
#include "heist/level_manager.h"

namespace lf {
namespace {

constexpr Vec2 kZoneSize{4.6f, 3.4f};
constexpr float kHintHeight = 0.12f;
constexpr float kHintDistance = 1.9f;
constexpr float kPopSeconds = 0.2f;

void BuildMarking(MeshBuilder& b) {
  const Vec2 half = kZoneSize / 2.0f;
  // Each layer lies 0.01 above the one before, as tiles in one plane would flicker. The inner tile
  // is 0.36 smaller, which leaves a border 0.18 wide on each side, just the width of the white
  // corner strips.
  b.Tile({0, 0.03f, 0}, kZoneSize, Rgb(0x1E9E55));
  b.Tile({0, 0.04f, 0}, kZoneSize - 0.36f, Rgb(0x3DDC68));
  b.Mirrored([&] {
    for (const float z : {-1.0f, 1.0f}) {
      b.Tile({half.x - 0.5f, 0.05f, z * (half.y - 0.09f)}, {1, 0.18f}, kWhite);
      b.Tile({half.x - 0.09f, 0.05f, z * (half.y - 0.5f)}, {0.18f, 1}, kWhite);
    }
    // Each quad is one arm, and its mirror image completes a chevron. The middle lies 0.6 farther
    // toward -z than the outer ends, so the tips point to the edge where the signs stand.
    for (const float z : {-0.75f, 0.05f, 0.85f}) {
      b.Quad({0, 0.05f, z - 0.45f}, {0, 0.05f, z - 0.1f}, {0.95f, 0.05f, z + 0.5f}, {0.95f, 0.05f, z + 0.15f},
             Rgb(0xD8FFE2));
    }
  });
}

Object& AddSign(Object& canvas, std::string name, std::string text, std::string icon, Color color) {
  Label& label = AddBanner(canvas, std::move(name), At(0, -36, 320, 76), std::move(text), color);
  label.style.icon = std::move(icon);
  label.style.size = 36;
  label.style.wrap = false;
  Object& sign = *label.object().Parent();
  AddEntrance(sign);
  return sign;
}

MeshPtr MakeArrow(Color color) {
  return MakeMesh([color](MeshBuilder& b) {
    b.glow = 0.8f;
    b.Prism({{0, 0.72f}, {0.68f, -0.34f}, {0, -0.1f}, {-0.68f, -0.34f}}, 0, 0.04f, theme::kInk);
    b.Prism({{0, 0.52f}, {0.44f, -0.16f}, {0, 0.01f}, {-0.44f, -0.16f}}, 0, 0.09f, color);
  });
}

// A marker that stays with the player, and whose arrow nudges along its +z.
Object& AddHint(Object& player, std::string name, const MeshPtr& arrow) {
  Object& hint = player.world().Create(std::move(name));
  auto& guide = hint.Add<Guide>();
  guide.player = player;
  guide.yPos = kHintHeight;
  const Pose nudge = [](Object& object, float t) {
    // The sine is zero at both ends of the loop, so the arrow goes from 1.9 to 2.2 and back
    // without a jump.
    object.SetLocalPosition(kForward * (kHintDistance + 0.3f * std::sin(kPi * t)));
  };
  AddModel(hint, "Arrow", arrow).object().Add<Animator>().AddState("Nudge", {0.7f, nudge, true});
  hint.SetActive(false);
  return hint;
}

// Turns the hint toward the nearest valuable that the crew could take, and hides it while that is in reach.
void PointAtLoot(Object& hint, const CompanionsManager& crew) {
  const int freeHelpers = crew.FreeHelperCount();
  // A valuable that cannot be taken now scores infinity: with 3 free helpers, a statue that needs
  // 4 is passed over. If nothing is found, the way is zero, which hides the arrow below.
  const Object* nearest = LowestScoring(crew.levelManager->valuables, [&](const Object& object) {
    const auto* statue = object.Find<Statue>();
    const bool takeable =
        object.Get<Valuable>().canBePicked && (!statue || statue->carryAmount <= freeHelpers);
    return takeable ? HorizontalDistance(object.Position(), hint.Position()) : kInfinity;
  });
  const Vec3 way = nearest ? Flat(nearest->Position() - hint.Position()) : Vec3(0);
  // Only the child is switched, because the motion that must show it again runs on the hint
  // itself. The limit is 1.9 + 1 = 2.9.
  hint.Child(0).SetActive(glm::length(way) > kHintDistance + 1);
  // At 60 frames a second this closes a fifth of the remaining angle per frame; the clamp keeps a
  // long frame from turning past the goal.
  hint.SetRotation(glm::slerp(hint.Rotation(), LookRotation(way), Clamp01(12 * hint.world().DeltaTime())));
}

}  // namespace

Export& AddExportZone(World& world) {
  Object& root = world.Create("Export Zone");
  // The box is 2 high and centred 1 above the root, so it stands on the floor, and it reaches
  // kRingReach beyond the paint on each side.
  root.Add<BoxCollider>(Vec3(kZoneSize.x + 2 * kRingReach, 2, kZoneSize.y + 2 * kRingReach), kUp)
      .SetTrigger(true);
  auto& zone = root.Add<Export>();

  static const MeshPtr marking = MakeMesh(BuildMarking);
  MeshRenderer& floor = AddModel(root, "Marking", marking);
  Object& canvas = AddWorldCanvas(root, "Signs", {0, 0, -kZoneSize.y / 2});
  canvas.Get<Canvas>().crowdRank = crowd::kSign;
  zone.stealSign = AddSign(canvas, "Steal Sign", "DROP OFF", "truck", theme::kPanel);
  zone.escapeSign = AddSign(canvas, "Escape Sign", "ALL IN", "check", theme::kPanel);
  zone.fightSign = AddSign(canvas, "Fight Sign", "FIGHT!", "sword", theme::kAlarm);
  // The three signs share one place on the canvas, so two of them start hidden.
  zone.escapeSign->SetActive(false);
  zone.fightSign->SetActive(false);
  ThinWhileOverTheCrew(canvas);

  zone.stealSlider = AddBar(canvas, "Hand Over", At(0, 28, 300, 40), theme::kGold);
  zone.stealSlider->easeSeconds = 0;
  zone.anim = root.Add<Animator>().AddSwitch(
      std::string(parameters::kExporting), kPopSeconds,
      [&floor](Object&, float t) { floor.OwnMaterial()->SetColor(kCoverColor, kWhite.WithAlpha(0.3f * t)); });
  // The bar stays up while the timer drains, so that a player who steps out sees the hand-over slip back.
  const Ref<Slider> bar = zone.stealSlider;
  // The bar watches its own value, so whoever moves the slider need not show or hide it: above 0
  // it pops in, and at 0 it shrinks away.
  bar->object()
      .Add<Animator>()
      .AddSwitch(std::string(parameters::kShow), kPopSeconds,
                 [](Object& object, float t) { object.SetLocalScale(Vec3(EaseOvershoot(t))); })
      .AddMotion([bar](Animator& animator, float) { animator.SetBool(parameters::kShow, bar->value > 0); });

  Object& pointer = AddWidget(AddWorldCanvas(root, "Arrow Hint", {0, 2.4f, 0}), "Pointer", Sized(0, 0));
  AddBob(AddIcon(pointer, "arrow-down-bold", Sized(150, 150), theme::kGo).object(), {0, 24}, 0.6f);
  zone.arrowAnim = AddShow(pointer);
  return zone;
}

void AddCrewHints(CompanionsManager& crew, Object& player, Object& zone) {
  static const MeshPtr green = MakeArrow(theme::kGo);
  static const MeshPtr gold = MakeArrow(theme::kGold);
  crew.exportArrow = AddHint(player, "Export Arrow", green);
  crew.exportArrow->Add<ExportArrow>().target = zone;
  crew.guide = AddHint(player, "Guide", gold);
  // The motion keeps a plain reference to the crew, so the manager must outlive this animator.
  crew.guide->Add<Animator>().AddMotion(
      [&crew](Animator& animator, float) { PointAtLoot(animator.object(), crew); });
}

}  // namespace lf
