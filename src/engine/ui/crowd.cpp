#include "engine/ui/crowd.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "platform/input.h"

namespace lf {
namespace {

/// What a label may share with what stands before it, as a share of its own area.
constexpr float kRoomyOverlap = 0.04f;
/// Interface that is fainter than this does not stand in the way.
constexpr float kSolidAlpha = 0.5f;
constexpr float kFadeSeconds = 0.15f;
/// How long a label takes to slide to a new place.
constexpr float kSlideSeconds = 0.08f;
/// Places to try, in steps of half the label's height and width from where its object is. Upward
/// first, since a label floats over its object; never so far that it reads as another's.
constexpr std::array<Vec2, 13> kSteps{{{0, 1},
                                       {0, 2},
                                       {0, -1},
                                       {1.2f, 0},
                                       {-1.2f, 0},
                                       {0, 3},
                                       {1.2f, 1},
                                       {-1.2f, 1},
                                       {0, -2},
                                       {1.2f, 2},
                                       {-1.2f, 2},
                                       {0, 4},
                                       {0, 5}}};

bool Solid(const Shown& shown) {
  if (shown.alpha < kSolidAlpha) return false;
  if (const Image* image = FindEnabled<Image>(*shown.object)) {
    const Widget* widget = shown.object->Find<Widget>();
    return image->color.a > kSolidAlpha && !(widget && widget->bleed);
  }
  const Label* label = FindEnabled<Label>(*shown.object);
  return label && !label->text.empty();
}

/// How much of `rect` the others cover, as a share of its area; overlaps are added up.
float Covered(const Rect& rect, const std::vector<Rect>& others) {
  float covered = 0;
  for (const Rect& other : others) covered += rect.Overlap(other).Area();
  return covered / std::max(rect.Area(), 1.0f);
}

float OffScreen(const Rect& rect, const Rect& screen) { return rect.Area() - rect.Overlap(screen).Area(); }

/// Where a label of these bounds finds room, starting from where it stood last; none if nowhere.
std::optional<Vec2> RoomFor(const Rect& bounds, Vec2 last, const std::vector<Rect>& taken,
                            const Rect& screen) {
  const float outside = OffScreen(bounds, screen);
  const auto fits = [&](Vec2 shift) {
    const Rect moved = bounds.Moved(shift);
    return Covered(moved, taken) <= kRoomyOverlap && OffScreen(moved, screen) <= outside + 1;
  };
  if (fits({0, 0})) return Vec2(0);
  if (last != Vec2(0) && fits(last)) return last;
  const Vec2 half = bounds.Size() / 2.0f;
  for (const Vec2& step : kSteps) {
    if (fits(step * half)) return step * half;
  }
  return std::nullopt;
}

}  // namespace

CrowdLayout::Frame CrowdLayout::Collect(const World& world, const UncrowdedSurvey& survey,
                                        float realSeconds) {
  Frame frame{
      .screen = {{}, world.Service<Input>().ScreenSize()}, .realSeconds = realSeconds, .layout = ++layouts};
  std::vector<Frame::Member>& members = frame.members;
  canvases.clear();
  std::unordered_map<const Canvas*, size_t> memberOf;
  for (const Ref<Canvas>& canvas : world.Service<Widgets>().Canvases()) {
    if (canvas->space == Canvas::Space::World && canvas->crowdRank > 0) {
      memberOf.emplace(canvas.Get(), members.size());
      members.push_back({canvas->crowdRank, canvas->keepsPlace, {}, 0, canvas->crowd});
      canvases.push_back(canvas);
    }
  }

  for (const Shown& shown : survey.shown) {
    if (!shown.inWorld) {
      if (Solid(shown)) frame.taken.push_back(shown.clip.Overlap(shown.box.Bounds()));
      continue;
    }
    const auto at = memberOf.find(shown.root);
    if (at == memberOf.end()) continue;
    const bool room = shown.root->keepsPlace && shown.object == &shown.root->object();
    if (!(room || FindEnabled<Image>(*shown.object) || FindEnabled<Label>(*shown.object))) continue;
    Frame::Member& member = members[at->second];
    const Rect bounds = shown.box.Bounds();
    member.depth = shown.depth;
    member.bounds = member.bounds.Empty() ? bounds
                                          : Rect{glm::min(member.bounds.min, bounds.min),
                                                 glm::max(member.bounds.max, bounds.max)};
  }
  return frame;
}

std::vector<Canvas::Crowding> CrowdLayout::Arranged(const Frame& frame) {
  std::vector<size_t> order;
  for (size_t i = 0; i < frame.members.size(); ++i) {
    if (!frame.members[i].bounds.Empty()) order.push_back(i);
  }
  // Of equals, those shown in the last layout keep their turn in it, so that two at nearly one distance
  // do not take each other's place each time the nearer of them changes, and so never settle.
  const std::uint64_t last = frame.layout - 1;
  std::ranges::stable_sort(order, {}, [&](size_t i) {
    const Frame::Member& member = frame.members[i];
    const bool held = member.crowd.laidOutIn == last && member.crowd.room;
    return std::tuple(-member.rank, !held, held ? member.crowd.order : 0, member.depth);
  });

  std::vector<Canvas::Crowding> arranged;
  arranged.reserve(frame.members.size());
  for (const Frame::Member& member : frame.members) arranged.push_back(member.crowd);
  std::vector<Rect> taken = frame.taken;
  // Where those before stand as they are drawn this frame, so that one still sliding to its place
  // fades rather than pass over them.
  std::vector<Rect> drawn = frame.taken;
  const float fade = frame.realSeconds / kFadeSeconds;
  const float slide = std::min(1.0f, frame.realSeconds / kSlideSeconds);
  for (size_t turn = 0; turn < order.size(); ++turn) {
    const Frame::Member& member = frame.members[order[turn]];
    Canvas::Crowding& crowd = arranged[order[turn]];
    // One that was hidden comes back at its own place, not where it had been moved to.
    if (crowd.laidOutIn != last) crowd.shift = crowd.goal = Vec2(0);
    const std::optional<Vec2> room =
        member.keepsPlace ? Vec2(0) : RoomFor(member.bounds, crowd.goal, taken, frame.screen);
    crowd.room = room.has_value();
    crowd.laidOutIn = frame.layout;
    crowd.order = turn;
    if (room) {
      // One that shows up in a crowd starts at its place.
      if (crowd.alpha <= 0) crowd.shift = *room;
      crowd.goal = *room;
      taken.push_back(member.bounds.Moved(*room));
      // On its way there it still stands where it is drawn.
      if (crowd.shift != crowd.goal) taken.push_back(member.bounds.Moved(crowd.shift));
    }
    crowd.shift += (crowd.goal - crowd.shift) * slide;
    const Rect there = member.bounds.Moved(crowd.shift);
    if (crowd.room && !member.keepsPlace) crowd.room = Covered(there, drawn) <= kRoomyOverlap;
    if (crowd.room) drawn.push_back(there);
    crowd.alpha = Clamp01(crowd.alpha + (crowd.room ? fade : -fade));
  }
  return arranged;
}

void CrowdLayout::Apply(const std::vector<Canvas::Crowding>& arranged) {
  for (size_t i = 0; i < canvases.size() && i < arranged.size(); ++i) {
    if (canvases[i]) canvases[i]->crowd = arranged[i];
  }
}

}  // namespace lf
