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

float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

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
  for (const Rect& other : others) covered += Area(rect.Overlap(other));
  return covered / std::max(Area(rect), 1.0f);
}

float OffScreen(const Rect& rect, const Rect& screen) { return Area(rect) - Area(rect.Overlap(screen)); }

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

CrowdLayout::Frame CrowdLayout::Collect(const World& world, float realSeconds) {
  Frame frame{.screen = {{}, world.Service<Input>().ScreenSize()}, .realSeconds = realSeconds};
  std::vector<Frame::Member>& members = frame.members;
  canvases.clear();
  std::unordered_map<const Canvas*, size_t> memberOf;
  for (const Ref<Canvas>& canvas : world.Service<Widgets>().Canvases()) {
    if (canvas->space == Canvas::Space::World && canvas->crowdRank > 0) {
      memberOf.emplace(canvas.Get(), members.size());
      members.push_back({canvas->crowdRank, {}, 0, canvas->crowd});
      canvases.push_back(canvas);
    }
  }

  for (const Shown& shown : Survey(world, false)) {
    if (!shown.inWorld) {
      if (Solid(shown)) frame.taken.push_back(shown.clip.Overlap(shown.box.Bounds()));
      continue;
    }
    const auto at = memberOf.find(shown.root);
    if (at == memberOf.end() || !(FindEnabled<Image>(*shown.object) || FindEnabled<Label>(*shown.object)))
      continue;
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
  std::ranges::stable_sort(
      order, {}, [&](size_t i) { return std::tuple(-frame.members[i].rank, frame.members[i].depth); });

  std::vector<Canvas::Crowding> arranged;
  arranged.reserve(frame.members.size());
  for (const Frame::Member& member : frame.members) arranged.push_back(member.crowd);
  std::vector<Rect> taken = frame.taken;
  const float fade = frame.realSeconds / kFadeSeconds;
  const float slide = std::min(1.0f, frame.realSeconds / kSlideSeconds);
  for (const size_t i : order) {
    const Frame::Member& member = frame.members[i];
    Canvas::Crowding& crowd = arranged[i];
    const std::optional<Vec2> room = RoomFor(member.bounds, crowd.goal, taken, frame.screen);
    crowd.room = room.has_value();
    if (room) {
      // One that shows up in a crowd starts at its place.
      if (crowd.alpha <= 0) crowd.shift = *room;
      crowd.goal = *room;
      taken.push_back(member.bounds.Moved(*room));
    }
    crowd.shift += (crowd.goal - crowd.shift) * slide;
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
