/*
 * Works out where each shown object lies on the screen, and lists them from back to front with the
 * alpha, clip and touch state they inherit. `PlaceRoot` fits a root canvas to the safe area or to
 * its place in the world, `PlaceChild` derives a child's box from its parent's, and `Collect`
 * carries both down the tree. `SurveyUncrowded` does this before the crowd has moved anything, and
 * `Crowded` then redoes just the canvases that were moved or faded. `ScreenBoxOf` follows the same
 * path for a single object.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "platform/input.h"

namespace lf {
namespace {

constexpr float kFaintest = 0.01f;
constexpr float kLeastDensity = 1e-3f;
constexpr float kPressedScale = 0.95f;
constexpr float kPressedShareOfLip = 0.7f;
/// How far off the screen a world canvas may stand and still reach into it, in its own units.
constexpr float kWorldCanvasReach = 600;

Rect ScreenOf(const World& world) { return {{}, world.Service<Input>().ScreenSize()}; }

// Climbs to the top and keeps the last canvas met, so the outermost one wins over those nested in
// it.
const Canvas* RootCanvasOf(const Object& object) {
  const Canvas* root = nullptr;
  for (const Object* above = &object; above; above = above->Parent()) {
    if (const Canvas* canvas = above->Find<Canvas>()) root = canvas;
  }
  return root;
}

using Root = UncrowdedSurvey::Root;

/// Keeps a thing `half` wide whole at the left edge of the screen while `centre`, its place, is near
/// it. Once its place has gone past the edge, it stays whole and fades, and it is gone when its place
/// is `half` beyond: a sign cut by the edge would read as a different word.
struct EdgeHold {
  float centre;
  float alpha;
};

// With `half` at 50, a centre of 30 is held at 50 with full alpha, -20 is held at 50 with alpha
// 0.6, and -50 gives 0. `half` must be above zero, as it divides.
EdgeHold HoldAtLeftEdge(float centre, float half) {
  if (centre >= half) return {centre, 1};
  return {half, centre >= 0 ? 1 : Clamp01(1 + centre / half)};
}

/// Moves and fades a world canvas as the crowd has arranged it.
void PutInCrowd(Root& root) {
  if (root.canvas->space != Canvas::Space::World) return;
  root.box.center += root.canvas->CrowdShift();
  root.alpha *= root.canvas->CrowdAlpha();
}

std::optional<Root> PlaceRoot(const Canvas& canvas, bool crowded = true) {
  const World& world = canvas.world();
  if (canvas.space == Canvas::Space::Screen) {
    const ScreenRect area = world.Service<Input>().SafeArea();
    const Rect safe{area.corner, area.corner + area.size};
    if (safe.Empty()) return std::nullopt;
    // The smaller ratio makes the whole nominal canvas fit. If the safe area is 2 times as wide
    // and 3 times as high as the canvas, the density is 2 and the canvas gets 1.5 times its
    // nominal height to fill the rest.
    const float density = std::min(safe.Size().x / kScreenCanvasSize.x, safe.Size().y / kScreenCanvasSize.y);
    const float width = canvas.spansWideWindow ? safe.Size().x / density : kScreenCanvasSize.x;
    return Root{&canvas, {safe.Center(), glm::mat2(density), {width, safe.Size().y / density}}};
  }

  const Camera* camera =
      canvas.eventCamera ? canvas.eventCamera.Get() : world.Service<Graphics>().MainCamera();
  if (!camera) return std::nullopt;
  const Object& object = canvas.object();
  Vec3 center = camera->WorldToScreen(object.Position());
  if (center.z < camera->nearPlane) return std::nullopt;
  // A point one world unit to the camera's right tells how many pixels a unit takes at this depth.
  // If it lands 80 pixels away and `unitSize` is 0.01, a canvas unit is 0.8 pixels. The object's
  // rotation is not used, so the canvas always faces the screen upright.
  const Vec3 beside = camera->WorldToScreen(object.Position() + camera->object().Right());
  const Vec2 density = (beside.x - center.x) * canvas.unitSize * Vec2(object.Scale());
  const float half = canvas.keepWholeWidth / 2 * std::abs(density.x);
  const float width = ScreenOf(world).max.x;
  float alpha = 1;
  // A canvas wider than the screen cannot be whole at both edges, so it is left where it is.
  if (half > 0 && 2 * half < width) {
    const EdgeHold left = HoldAtLeftEdge(center.x, half);
    // The right edge is handled as a mirrored left one. On a screen 1000 wide with `half` at 50, a
    // centre of 990 becomes 10, is held at 50, and returns as 950.
    const EdgeHold right = HoldAtLeftEdge(width - left.centre, half);
    center.x = width - right.centre;
    alpha = left.alpha * right.alpha;
  }
  const Widget* widget = object.Find<Widget>();
  Root root{
      &canvas, {center, {density.x, 0, 0, density.y}, widget ? widget->size : Vec2(0)}, center.z, alpha};
  if (crowded) PutInCrowd(root);
  return root;
}

/// Whether a root canvas stands near enough to the screen to reach into it.
bool InReach(const Root& root, const Rect& screen) {
  return screen.Grown(kWorldCanvasReach * root.box.Density()).Contains(root.box.center);
}

// Gives the member's centre, measured from the row's centre. Only `size` is added up, so members
// should have no stretch from their anchors.
Vec2 SlotInRow(const Row& row, const Widget& member) {
  const int axis = row.vertical ? 1 : 0;
  // Starts one gap short, as each member adds a gap before itself. Widths of 100 and 200 with a
  // spacing of 20 make 320, with the centres at -110 and 60.
  float length = -row.spacing;
  float middle = 0;
  for (const Object* child : row.object().Children()) {
    const Widget* widget = child->Find<Widget>();
    // Inactive members take no room, except the one asked about, which still needs a slot to be
    // measured.
    if (!widget || (!child->ActiveSelf() && widget != &member)) continue;
    length += row.spacing;
    if (widget == &member) middle = length + widget->size[axis] / 2;
    length += widget->size[axis];
  }
  // With y up, the sign is turned so that the first member of a column is at the top.
  return row.vertical ? Vec2(0, length / 2 - middle) : Vec2(middle - length / 2, 0);
}

ScreenBox PlaceChild(const ScreenBox& parent, const Object& child) {
  const Widget* widget = child.Find<Widget>();
  if (widget && widget->bleed) {
    const Rect screen = ScreenOf(child.world());
    // Only the parent's density is kept, so units stay the same size while the box covers the
    // screen wherever the parent is. The floor prevents a division by zero under a parent scaled
    // to nothing.
    const float density = std::max(parent.Density(), kLeastDensity);
    return {screen.Center(), glm::mat2(density), screen.Size() / density};
  }

  Vec2 size = parent.size;
  Vec2 pivot{child.LocalPosition()};
  Vec2 pivotToCenter{0};
  if (widget) {
    // Anchors that lie apart add their share of the parent: in a parent 300 wide, a full stretch
    // with a size of -20 gives 280.
    size = widget->size + parent.size * (widget->anchorMax - widget->anchorMin);
    pivotToCenter = (anchor::kCenter - widget->pivot) * size;
    pivot += widget->position;
    if (const Row* row = FindEnabled<Row>(*child.Parent())) {
      // The slot is for the centre but `pivot` is the pivot's place, so the way between them is
      // taken off. In a row the anchors no longer place the widget, though its `position` still
      // shifts it.
      pivot += SlotInRow(*row, *widget) - pivotToCenter;
    } else {
      pivot +=
          (glm::mix(widget->anchorMin, widget->anchorMax, widget->pivot) - anchor::kCenter) * parent.size;
    }
  }
  // The second axis is the first turned by a quarter, so only rotation in the plane of the screen
  // is supported.
  const Vec2 right{child.LocalRotation() * kRight};
  const Vec3 scale = child.LocalScale();
  const glm::mat2 basis = parent.basis * glm::mat2(right * scale.x, Vec2(-right.y, right.x) * scale.y);
  // The way from pivot to centre goes through the child's own basis, so scaling and turning happen
  // about the pivot.
  return {parent.ToScreen(pivot) + basis * pivotToCenter, basis, size};
}

// Climbs to the root first and places the boxes on the way back down. `root` must be `object`
// itself or above it, or the climb would run out of parents.
std::optional<ScreenBox> PlaceBelow(const Canvas& root, const Object& object) {
  if (&object == &root.object()) {
    const auto placed = PlaceRoot(root);
    return placed ? std::optional(placed->box) : std::nullopt;
  }
  const auto parent = PlaceBelow(root, *object.Parent());
  return parent ? std::optional(PlaceChild(*parent, object)) : std::nullopt;
}

void ShowButtonState(const Button& button, Shown& shown) {
  shown.grey = shown.grey || (!button.interactable && button.greyWhenDisabled);
  if (!button.Held()) return;
  const Image* image = shown.object->Find<Image>();
  // A lip of 16 sinks by 11.2 units. Without an image or a lip there is nothing to sink into, so
  // the button shrinks to 95% with all its children.
  shown.sink = image ? image->lip * kPressedShareOfLip : 0;
  if (shown.sink == 0) shown.box.basis *= kPressedScale;
}

// `shown` is a copy, so what an object changes reaches its own subtree and not its siblings.
// Returning early drops the whole subtree.
void Collect(Shown shown, bool isRoot, std::vector<Shown>& all) {
  const Object& object = *shown.object;
  if (const Group* group = FindEnabled<Group>(object)) {
    shown.alpha *= Clamp01(group->alpha);
    shown.interactable = shown.interactable && group->interactable;
    shown.takesTouch = shown.takesTouch && group->takesTouch;
  }
  if (shown.alpha < kFaintest || shown.box.Density() < kLeastDensity) return;
  if (const Canvas* canvas = object.Find<Canvas>()) {
    if (!canvas->Enabled()) return;
    // A root's own order is compared among the roots in `SurveyUncrowded`; here only nested
    // canvases set one, for all that is under them.
    if (!isRoot) shown.sortingOrder = canvas->sortingOrder;
    if (const Raycaster* caster = FindEnabled<Raycaster>(object))
      shown.priority = caster->SortOrderPriority();
  }
  if (FindEnabled<Clipper>(object)) shown.clip = shown.clip.Overlap(shown.box.Bounds());
  if (const Button* button = FindEnabled<Button>(object)) ShowButtonState(*button, shown);
  // Parents go in before their children, so children lie over them.
  all.push_back(shown);

  // The children move down with the pressed face, while the button's own box stays where it was.
  // Clearing `sink` then keeps them from sinking a second time.
  ScreenBox face = shown.box;
  face.center = face.ToScreen({0, -shown.sink});
  shown.sink = 0;
  for (Object* child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    shown.object = child;
    shown.box = PlaceChild(face, *child);
    Collect(shown, false, all);
  }
}

void CollectRoot(const Root& root, const Rect& screen, std::vector<Shown>& all) {
  // An index and not an iterator, since the vector may move its elements as it grows.
  const auto first = static_cast<ptrdiff_t>(all.size());
  Collect({.object = &root.canvas->object(),
           .box = root.box,
           .clip = screen,
           .alpha = root.alpha,
           .inWorld = root.canvas->space == Canvas::Space::World,
           .root = root.canvas,
           .depth = root.depth},
          true, all);
  // Sorts only this root's part, so a nested canvas never mixes with another root's. Being stable,
  // it keeps the tree's order among equals.
  std::ranges::stable_sort(all.begin() + first, all.end(), {}, &Shown::sortingOrder);
}

}  // namespace

Vec2 ScreenBox::FromScreen(Vec2 pixels) const {
  // A basis scaled to almost nothing has no usable inverse. `Contains` checks the density itself,
  // because the zero returned here would count as a hit at the centre.
  return Density() < kLeastDensity ? Vec2(0) : glm::inverse(basis) * (pixels - center);
}

// The geometric mean of the two scales: 2 by 8 gives 4. The absolute value allows for mirrored
// boxes.
float ScreenBox::Density() const { return std::sqrt(std::abs(glm::determinant(basis))); }

Rect ScreenBox::Bounds() const {
  // The upright rectangle around a turned box: a square of 100 pixels turned by 45 degrees needs
  // about 141 each way.
  return Rect::Around(center, glm::abs(basis[0] * size.x) + glm::abs(basis[1] * size.y));
}

bool ScreenBox::Contains(Vec2 pixels) const {
  return Density() >= kLeastDensity && Own().Contains(FromScreen(pixels));
}

std::optional<ScreenBox> ScreenBoxOf(const Object& object) {
  const Canvas* root = RootCanvasOf(object);
  return root ? PlaceBelow(*root, object) : std::nullopt;
}

UncrowdedSurvey SurveyUncrowded(const World& world) {
  UncrowdedSurvey survey{.screen = ScreenOf(world)};
  for (const Ref<Canvas>& canvas : world.Service<Widgets>().Canvases()) {
    // Nested canvases are reached through their root in `Collect`, and would be listed twice if
    // taken here.
    if (RootCanvasOf(canvas->object()) != canvas.Get()) continue;
    if (const auto root = PlaceRoot(*canvas, false)) survey.roots.push_back(*root);
  }
  // World canvases come before screen ones, then lower orders before higher, then farther before
  // nearer.
  std::ranges::stable_sort(survey.roots, {}, [](const Root& root) {
    return std::tuple(root.canvas->space == Canvas::Space::Screen, root.canvas->sortingOrder, -root.depth);
  });
  for (Root& root : survey.roots) {
    // A root out of reach stays in `roots`, since the crowd's shift may still bring it within
    // reach for `Crowded`.
    if (!InReach(root, survey.screen)) continue;
    root.first = survey.shown.size();
    CollectRoot(root, survey.screen, survey.shown);
    root.count = survey.shown.size() - root.first;
  }
  return survey;
}

std::vector<Shown> Crowded(const UncrowdedSurvey& survey) {
  std::vector<Shown> all;
  all.reserve(survey.shown.size());
  for (const Root& root : survey.roots) {
    Root crowded = root;
    PutInCrowd(crowded);
    // Where the crowd left a canvas as it was, all that it shows was placed already.
    if (crowded.box.center == root.box.center && crowded.alpha == root.alpha) {
      const auto first = survey.shown.begin() + static_cast<ptrdiff_t>(root.first);
      all.insert(all.end(), first, first + static_cast<ptrdiff_t>(root.count));
    } else if (InReach(crowded, survey.screen)) {
      CollectRoot(crowded, survey.screen, all);
    }
  }
  return all;
}

std::vector<Shown> Survey(const World& world, bool crowded) {
  UncrowdedSurvey survey = SurveyUncrowded(world);
  return crowded ? Crowded(survey) : std::move(survey.shown);
}

}  // namespace lf
