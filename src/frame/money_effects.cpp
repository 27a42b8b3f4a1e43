/*
 * Animates money icons that burst out in rings and then gather at an end point, and flies single
 * objects to a corner of the screen. A play creates its icons, gives each a ring position and a
 * gather time, and moves them all outward. Only when every icon has arrived are they handed to the
 * end point and moved again, this time raising events as they land. The corner flight is separate
 * and runs after each frame once started.
 */
#include "frame/money_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/widget.h"
#include "frame/math_helpers.h"
#include "frame/tags.h"
#include "platform/input.h"
#include "platform/log.h"

namespace lf {
namespace {

constexpr int kMorePointsPerRing = 5;
constexpr float kTravelTimeJitter = 0.05f;
constexpr float kBeyondAnyDistance = 10'000;
constexpr float kCornerReach = 2;
constexpr float kTestCubeSmoothTime = 0.05f;

}  // namespace

void CurrencyScatterGatherToPoint::OnCreate() {
  OnObjectGatheredEvent.Listen(*this, &CurrencyScatterGatherToPoint::onSingleGathered);
  OnAllObjectGatheredEvent.Listen(*this, &CurrencyScatterGatherToPoint::onAllGathered);
}

void CurrencyScatterGatherToPoint::onSingleGathered() { LogInfo("singleGathered"); }

void CurrencyScatterGatherToPoint::onAllGathered() { LogInfo("allGathered"); }

Vec2 CurrencyScatterGatherToPoint::PointOnCircle(float radius, float angleInDegrees, Vec2 origin) {
  const double angle = angleInDegrees * kPi / 180;
  return origin + radius * Vec2(std::cos(angle), std::sin(angle));
}

Vec2 CurrencyScatterGatherToPoint::MinMax(std::span<const float> values) {
  // The range starts reversed so that the first value can replace both ends. An empty list returns
  // it still reversed, which callers can detect by comparing the two.
  Vec2 range(kBeyondAnyDistance, -kBeyondAnyDistance);
  for (const float value : values) range = {std::min(range.x, value), std::max(range.y, value)};
  return range;
}

Sequence CurrencyScatterGatherToPoint::PlayC(int count) {
  Icons icons(std::max(count, 0));
  for (Icon& icon : icons) {
    icon.rect = world().Instantiate(iconTemplate, startPosition->object()).Get<Widget>();
    icon.rect->MoveUnder(object());
  }
  SetTargetPositions(icons);
  co_await Move(icons, true);
  ResetPositions(icons);
  // The zero targets set just before are relative to the end point, so the icons must be under it
  // before the second move starts.
  ParentObjectsToEndPoint(icons);
  co_await Move(icons, false);
}

void CurrencyScatterGatherToPoint::SetTargetPositions(Icons& icons) const {
  std::vector<float> distances;
  int ring = 0;
  int place = 0;
  for (Icon& icon : icons) {
    // Rings hold 1, 6, 11 and so on. Icon 0 sits in the centre, icons 1 to 6 stand 60 degrees
    // apart on the first ring, and icon 7 opens the second.
    const int places = 1 + kMorePointsPerRing * ring;
    icon.target = PointOnCircle(static_cast<float>(ring) * layerDistance,
                                360.0f / static_cast<float>(places) * static_cast<float>(place),
                                startPosition->position);
    distances.push_back(glm::distance(icon.target, endPosition->ScreenPosition()));
    place = (place + 1) % places;
    if (place == 0) ++ring;
  }

  const Vec2 range = MinMax(distances);
  for (size_t i = 0; i < icons.size(); ++i) {
    const float shortest = random().Range(travelTimeMin, travelTimeMin + kTravelTimeJitter);
    const float longest = random().Range(travelTimeMax - kTravelTimeJitter, travelTimeMax);
    // Farther icons take longer: for distances from 100 to 300 and times from 0.3 to 0.8, a
    // distance of 200 gives 0.55. With one icon, or equal distances, the range has no width and
    // the remap would divide by zero, so the shortest time is used.
    icons[i].gatherTime = range.x < range.y
                              ? Util::IntervalShift::Shift(distances[i], range.x, range.y, shortest, longest)
                              : shortest;
  }
}

void CurrencyScatterGatherToPoint::ResetPositions(Icons& icons) const {
  for (Icon& icon : icons) icon.target = Vec2(0);
  const Vec2 end = endPosition->ScreenPosition();
  LogInfo("({:.2f}, {:.2f}, 0.00)", end.x, end.y);
}

void CurrencyScatterGatherToPoint::ParentObjectsToEndPoint(const Icons& icons) const {
  for (const Icon& icon : icons) icon.rect->MoveUnder(endPosition->object());
}

Sequence CurrencyScatterGatherToPoint::Move(std::span<Icon> icons, bool spread) {
  for (Icon& icon : icons) icon.arrived = false;
  // With no icons this is satisfied at once, so a play of 0 still raises the event for all
  // gathered.
  while (!std::ranges::all_of(icons, &Icon::arrived)) {
    for (Icon& icon : icons) MoveOne(icon, spread);
    co_await EndOfFrame();
  }
  if (!spread) OnAllObjectGatheredEvent.Raise();
  co_await NextFrame();
}

void CurrencyScatterGatherToPoint::MoveOne(Icon& icon, bool spread) {
  Vec2& position = icon.rect->position;
  const float stopDistance = spread ? spreadPositionDistanceToStop : endPositionDistanceToStop;
  // Testing `arrived` first keeps an icon from raising its events twice while it waits for slower
  // ones.
  if (icon.arrived || glm::distance(position, icon.target) >= stopDistance) {
    position = SmoothDamp(position, icon.target, icon.velocity, spread ? spreadTime : icon.gatherTime, dt());
    return;
  }
  if (!spread) {
    OnObjectGatheredEvent.Raise();
    OnObjectGatheredIntEvent.Raise(1);
    icon.rect->object().SetActive(false);
  }
  icon.arrived = true;
  position = icon.target;
}

void MoveToGenericScreenCorner::OnStart() { cam = world().GetByName(names::kMainCamera).Get<Camera>(); }

void MoveToGenericScreenCorner::stopMove() {
  move = false;
  object().Destroy();
}

Vec3 MoveToGenericScreenCorner::Target() const {
  // On a 1920 by 1080 screen, offsets of 10 give the point (1910, 1070).
  return cam->ScreenToWorld({Vec2(input().ScreenSize()) - Vec2(screenXOffset, screenYOffset), screenZOffset});
}

void MoveToGenericScreenCorner::OnAfterFrame() {
  if (debug)
    testCube->SetPosition(SmoothDamp(testCube->Position(), Target(), refV0, kTestCubeSmoothTime, dt()));
  if (!move) return;
  // Worked out anew each frame, so the flight follows a moving camera.
  const Vec3 target = Target();
  if (Distance(object().Position(), target) <= kCornerReach) return stopMove();

  object().SetPosition(MoveTowards(object().Position(), target, moveSpeed * dt()));
  const Vec3 angles = ToEuler(object().Rotation());
  const float yaw = ToEuler(LookRotation(cam->object().Right())).y;
  // Pitch and roll are their own targets, so only the yaw turns, toward the camera's right.
  object().SetRotation(FromEuler(SmoothDamp(angles, {angles.x, yaw, angles.z}, refV1, damp / 2, dt())));
}

}  // namespace lf
