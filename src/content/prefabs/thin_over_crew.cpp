/*
 * Fades a world canvas while it hides part of the crew. Each step of a motion on the canvas boxes
 * its widgets on the screen, boxes each crew member through the main camera, and compares the two.
 * The answer picks a target opacity, toward which the canvas's `Group` eases.
 */
#include "content/prefabs/thin_over_crew.h"

#include "actors/crew/companions_manager.h"
#include "content/prefabs/figure.h"
#include "content/prefabs/people.h"
#include "engine/animation/animator.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/widget.h"
#include "frame/tags.h"

namespace lf {
namespace {

constexpr float kThinAlpha = 0.25f;
constexpr float kFadePerSecond = 10;
/// Less of an actor than this under a canvas leaves it as it is.
constexpr float kCoveredShare = 0.1f;

/// Where a standing actor is drawn, about.
Rect ScreenBoxOf(const Camera& camera, const Object& actor) {
  Rect box{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const float x : {-kBodyRadius, kBodyRadius}) {
    // An actor's root stands `kActorHeight` over the floor, so this reaches from the feet to as
    // far above the root.
    for (const float y : {-kActorHeight, kActorHeight}) {
      for (const float z : {-kBodyRadius, kBodyRadius}) {
        const Vec2 point(camera.WorldToScreen(actor.Position() + Vec3(x, y, z)));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
      }
    }
  }
  return box;
}

/// The crew who are kept in sight; the player alone where there is no crew.
std::vector<const Object*> Crew(World& world) {
  std::vector<const Object*> crew;
  if (const auto* manager = world.Find<CompanionsManager>()) {
    for (const Ref<Object>& member : manager->allCompanions) {
      if (member && KeptInSight(*member)) crew.push_back(member.Get());
    }
  }
  // Also taken when there is a manager but none of its members is kept in sight.
  if (crew.empty()) {
    if (const Object* player = world.FindByTag(tags::kPlayer)) crew.push_back(player);
  }
  return crew;
}

bool CoversTheCrew(const Object& canvas) {
  World& world = canvas.world();
  const Camera* camera = world.Service<Graphics>().MainCamera();
  if (!camera) return false;
  Rect drawn{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Widget* widget : canvas.FindAllBelow<Widget>()) {
    if (const auto rect = widget->ScreenRect(); rect && !rect->Empty())
      drawn = {glm::min(drawn.min, rect->min), glm::max(drawn.max, rect->max)};
  }
  if (drawn.Empty()) return false;
  for (const Object* actor : Crew(world)) {
    const Rect box = ScreenBoxOf(*camera, *actor);
    // The share is of the actor's box, not of the canvas: of 40 by 100 pixels, more than 400 have
    // to be covered.
    if (box.Overlap(drawn).Area() > kCoveredShare * box.Area()) return true;
  }
  return false;
}

}  // namespace

void ThinWhileOverTheCrew(Object& canvas) {
  Group& group = canvas.Add<Group>();
  canvas.Add<Animator>().AddMotion([canvas = Ref(canvas), group = Ref(group)](Animator&, float dt) {
    const float goal = CoversTheCrew(*canvas) ? kThinAlpha : 1;
    // Closes a share of the gap: from 1 toward 0.25, a step of 0.02 s gives 0.85, and the next
    // 0.73. The clamp keeps a step over 0.1 s from overshooting.
    group->alpha += (goal - group->alpha) * Clamp01(kFadePerSecond * dt);
  });
}

}  // namespace lf
