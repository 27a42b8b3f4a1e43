/*
 * Lays out the surroundings of a building from the rectangle in StreetPlan: the building's own
 * block, a ring of road around it, and eight neighbour blocks beyond. BlockAt turns the plan into
 * block areas, from which the pavements, lamps, parked cars and the Developer take their measures,
 * so that they fit together. The Developer fills the neighbours from one random sequence, so the
 * order of its calls decides what stands where. The small meshes at the end are built once, on
 * first use, and follow the same kerb constants. BuildWindows stands apart and reads a FloorPlan.
 */
#include "content/models/street.h"

#include <cmath>

#include "content/models/furnishing/outdoors.h"
#include "engine/math/random.h"

namespace lf {
namespace {

using namespace paint;

// Outward from a block's outermost cells.
constexpr float kKerb = 3;
// With kKerb at 3 the road is 7 wide, its centre line lies at 6.5, and the neighbours' lots begin
// 2.5 behind their kerb.
constexpr float kFarKerb = 10;
constexpr float kFarLots = 12.5f;
constexpr float kCentreLine = (kKerb + kFarKerb) / 2;
/// What a wide window shows from the edge of the block.
constexpr Vec2 kSeenBelow{48, 28};
// Measured from the plan's outer cells, like the kerbs. Both extents must stay well above
// kFarKerb, or the outer blocks would shrink to nothing or turn inside out.
constexpr Vec2 kSeenAbove{48, 34};

// All ground is level to walk on; these only settle what covers what.
constexpr float kRoadLevel = -0.06f;
// Layers that overlap need different levels, since surfaces in one plane flicker. A new layer
// belongs between what it covers and what covers it.
constexpr float kMarkingLevel = -0.045f;
constexpr float kPavementLevel = -0.03f;
constexpr float kLawnLevel = -0.02f;
constexpr float kSidewalkLevel = -0.01f;

constexpr Vec2 kLotSize{9, 10.5f};
constexpr float kLampSpacing = 12;
constexpr Color kAsphalt = Rgb(0x565B7C);
constexpr Color kLawn = Rgb(0x58B56B);
constexpr Color kSea = Rgb(0x2F8FD0);
constexpr Color kPaving{0.78f, 0.78f, 0.78f};
constexpr Color kCarColors[] = {kRed, kYellow, kTeal, kSnow, kOrange, kPink, kSky};

// A rectangle on the ground whose second coordinate is the world's z. At takes shares of its size:
// 0 is the low edge, 1 the high edge, 0.5 the middle.
struct Area {
  Vec2 low;
  Vec2 high;

  Vec2 Size() const { return high - low; }
  Vec3 At(Vec2 share, float height = 0) const {
    const Vec2 point = low + Size() * share;
    return {point.x, height, point.y};
  }
  // A negative amount shrinks the area: -2.5 moves each edge inward by 2.5, so the area has to be
  // more than 5 across to survive it.
  Area Grown(float by) const { return {low - by, high + by}; }
};

void Lay(MeshBuilder& b, Area area, float level, Color color) {
  b.Tile(area.At(Vec2(0.5f), level), area.Size(), color);
}

// Starts at road level and is 0.12 high, so its top is at 0.06, above both the road and the
// paving.
void AddKerb(MeshBuilder& b, Area area) {
  b.Block(area.At(Vec2(0.5f), kRoadLevel), {area.Size().x, 0.12f, area.Size().y}, kWhite);
}

/// The block that lies -1, 0 or 1 across and up from the building, as far as its kerbs.
Area BlockAt(const StreetPlan& plan, Cell which) {
  Area block;
  for (int axis = 0; axis < 2; ++axis) {
    // Three pairs of edges in rising order, picked by which: -1 takes the first pair, 0 the
    // second, 1 the third. With low.x 0 and high.x 20 the spans in x are -48 to -10, -3 to 23, and
    // 30 to 68. The gaps between them are the roads.
    const float edges[] = {
        plan.low[axis] - kSeenBelow[axis], plan.low[axis] - kFarKerb,  plan.low[axis] - kKerb,
        plan.high[axis] + kKerb,           plan.high[axis] + kFarKerb, plan.high[axis] + kSeenAbove[axis]};
    block.low[axis] = edges[2 * which[axis] + 2];
    block.high[axis] = edges[2 * which[axis] + 3];
  }
  return block;
}

constexpr Cell kNeighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

/// Calls `place` with points along a line, evenly about `spacing` apart and half that from its ends.
template <class Place>
void Along(Vec3 from, Vec3 to, float spacing, const Place& place) {
  // Rounding fits whole steps into the line, and at least one, so a short line still gets a point
  // in its middle. A length of 20 at spacing 6.5 gives 3 points, at 3.33, 10 and 16.67.
  const float count = std::max(std::round(Distance(from, to) / spacing), 1.0f);
  for (int i = 0; i < static_cast<int>(count); ++i)
    place(Lerp(from, to, (static_cast<float>(i) + 0.5f) / count));
}

/// Fills the blocks around the building, the same way every time.
class Developer {
 public:
  // Seeded from plan.high alone, so the same plan repeats its neighbourhood. Adding or removing a
  // draw anywhere changes whatever is drawn after it. The plan is held by reference and must
  // outlive this object.
  Developer(MeshBuilder& b, const StreetPlan& plan)
      : b(b), plan(plan), random(static_cast<uint64_t>(plan.high.x * 131 + plan.high.y)) {}

  void Build(Cell which) {
    const Area lots = BlockAt(plan, which).Grown(kFarKerb - kFarLots);
    // Nothing tall stands between the camera and the building.
    const bool inFront = which.y < 0;
    if (plan.town == Town::OldHarbour && inFront) return Harbour(lots);
    Lay(b, lots, kLawnLevel, kLawn);
    // Rounds to whole lots and then stretches them to fill the block. A front corner block leaves
    // 33 by 13 for lots, which gives 4 by 1 lots of 8.25 by 13.
    const Cell count = glm::max(glm::round(lots.Size() / kLotSize), 1.0f);
    const Vec2 size = lots.Size() / Vec2(count);
    for (int i = 0; i < count.x * count.y; ++i) {
      const Vec2 corner = lots.low + size * Vec2(i % count.x, i / count.x);
      const Area lot{corner, corner + size};
      // The condition groups as (in front, or a low draw) ? park : house. Lots in front become
      // parks without a draw, because the test stops at inFront.
      inFront || random.Value() < (plan.town == Town::TheHeights ? 0.4f : 0.14f) ? Park(lot) : House(lot);
    }
  }

  void ParkCars(Vec3 from, Vec3 to, float yaw) {
    Along(from, to, 6.5f, [&](Vec3 at) {
      // The colour is drawn even for a bay that stays empty, so a change to the 0.55 below affects
      // which bays are filled but no colour and no later draw.
      const Color color = random.Pick(kCarColors);
      if (random.Value() < 0.55f) Put(furnishing::Car, at, {color}, yaw);
    });
  }

 private:
  void Put(furnishing::Recipe recipe, Vec3 at, const furnishing::Look& look, float yaw = 0, float scale = 1) {
    b.At({at, {0, yaw, 0}, Vec3(scale)}, [&] { recipe(b, look); });
  }

  void Harbour(Area water) {
    b.At({}, [&] {
      b.glow = 0.15f;
      Lay(b, water, kLawnLevel, kSea);
    });
    Along(water.At({0, 1}), water.At({1, 1}), 3,
          [&](Vec3 at) { Put(furnishing::Bollard, at + kForward * 0.3f, {kCharcoal}); });
    Along(water.At({0, 0.8f}), water.At({1, 0.8f}), 9, [&](Vec3 at) {
      // Drawn in a statement of its own because the order in which a call's arguments are
      // evaluated is unspecified, and the yaw below is a draw too.
      const Color color = random.Pick(kCarColors);
      Put(furnishing::RowingBoat, at, {color}, random.Range(70, 110));
    });
    for (int ripple = 0; ripple < static_cast<int>(water.Size().x); ++ripple) {
      // About one ripple per unit of width. They stop at 0.97 of the depth to stay clear of the
      // quay edge, and lie one level above the water to be seen.
      const float across = random.Value();
      b.Tile(water.At({across, random.Range(0, 0.97f)}, kSidewalkLevel), {1.3f, 0.1f}, kGlass);
    }
  }

  void Park(Area lot) {
    // One plant per quarter of the lot, around shares 0.25 and 0.75. The shift of at most 0.13
    // keeps its position between 0.12 and 0.88.
    for (int i = 0; i < 4; ++i) {
      // One random vector settles everything about a plant: x and y its place, z its kind, x also
      // its yaw and blossom, y also its size, from 0.75 to 1.25.
      const Vec3 chance = random.InsideUnitSphere();
      const Vec3 at = lot.At(Vec2(i % 2, i / 2) * 0.5f + 0.25f + Vec2(chance) * 0.13f);
      const bool pine = plan.town == Town::TheHeights && chance.z > -0.3f;
      const Color blossom = plan.town == Town::TheCapital && chance.x > 0 ? kPink : kLeaf;
      const furnishing::Recipe recipe =
          pine ? furnishing::Pine : (chance.z > -0.3f ? furnishing::Tree : furnishing::Shrub);
      Put(recipe, at, {pine ? kForest : blossom}, chance.x * 180, 1 + chance.y * 0.25f);
    }
  }

  void House(Area lot) {
    static constexpr Color kFronts[][4] = {{kTerracotta, kCream, kSky, kYellow},
                                           {kTerracotta, kStone, kSteel, kWine},
                                           {kSnow, kCream, kPink, kGlass},
                                           {kCream, kBone, kStone, kSilver}};
    static constexpr furnishing::Recipe kKinds[] = {furnishing::Cottage, furnishing::Tenement,
                                                    furnishing::Cottage, furnishing::Mansion};
    // Indexes both tables above, so their rows must follow the order of Town, and a new town needs
    // an entry in each.
    const auto town = static_cast<size_t>(plan.town);
    const Color color = random.Pick(kFronts[town]);
    Put(kKinds[town], lot.At(Vec2(0.5f)), {color, lot.Size() - Vec2(1.2f, random.Range(2.2f, 3.6f))});
    Put(furnishing::Shrub, lot.At({random.Range(0.1f, 0.3f), 0.07f}), {kLeaf});
  }

  MeshBuilder& b;
  const StreetPlan& plan;
  Random random;
};

}  // namespace

Vec2 StreetPlan::WalkLow() const { return low - Vec2(kKerb - 0.4f, kFarKerb - 2.6f); }

Vec2 StreetPlan::WalkHigh() const { return high + (kKerb - 0.4f); }

// Puts a lamp on each corner of the building's block, then rows 0.6 behind the far kerbs. A row is
// laid out block by block, so no lamp lands in a side road.
std::vector<Vec3> StreetPlan::Lamps() const {
  std::vector<Vec3> lamps;
  const auto add = [&](Vec3 at) { lamps.push_back(at); };
  const Area near = Area{low, high}.Grown(kKerb - 0.25f);
  const Area far = Area{low, high}.Grown(kFarKerb + 0.6f);
  for (const float side : {0.0f, 1.0f}) {
    for (const float end : {0.0f, 1.0f}) add(near.At({side, end}));
    const Area across = BlockAt(*this, {0, 0});
    Along({far.At({side, 0}).x, 0, across.low.y}, {far.At({side, 0}).x, 0, across.high.y}, kLampSpacing, add);
    for (const int column : {-1, 0, 1}) {
      const Area block = BlockAt(*this, {column, 0});
      const float z = far.At({0, side}).z;
      Along({block.low.x, 0, z}, {block.high.x, 0, z}, kLampSpacing, add);
    }
  }
  return lamps;
}

void BuildPavements(MeshBuilder& b, const StreetPlan& plan) {
  Lay(b, BlockAt(plan, {0, 0}), kPavementLevel, kPaving);
  // The building's own block is paved above but gets no kerbs here; SidewalkMesh and
  // StreetCornerMesh carry those.
  for (const Cell& which : kNeighbours) {
    const Area block = BlockAt(plan, which);
    const auto [low, high] = block;
    Lay(b, block, kPavementLevel, kPaving);
    AddKerb(b, {low, {high.x, low.y + 0.3f}});
    AddKerb(b, {{low.x, high.y - 0.3f}, high});
    AddKerb(b, {low, {low.x + 0.3f, high.y}});
    AddKerb(b, {{high.x - 0.3f, low.y}, high});
  }
}

void BuildNeighbourhood(MeshBuilder& b, const StreetPlan& plan) {
  const Area site{plan.low, plan.high};
  const Area all{plan.low - kSeenBelow, plan.high + kSeenAbove};
  Lay(b, all, kRoadLevel, kAsphalt);
  // Plan corners are cell centres, so half a unit more reaches the outer edges of the cells.
  Lay(b, site.Grown(0.5f), kLawnLevel, kLawn);

  // One Developer serves both the blocks and the cars. The blocks come first in the random
  // sequence, so changing them also changes the parked cars.
  Developer developer(b, plan);
  for (const Cell& which : kNeighbours) developer.Build(which);

  const Area middle = site.Grown(kCentreLine);
  const Area parking = site.Grown(kFarKerb - 1.3f);
  for (const float side : {0.0f, 1.0f}) {
    const Vec3 line = middle.At(Vec2(side), kMarkingLevel);
    const Vec3 bay = parking.At(Vec2(side));
    // The x span of a block depends on its column alone and the z span on its row alone, so the
    // diagonal block {away, away} supplies both. Shrinking it by 3 keeps cars and dashes away from
    // the junctions.
    for (const int away : {-1, 0, 1}) {
      const auto [low, high] = BlockAt(plan, {away, away}).Grown(-3);
      developer.ParkCars({low.x, 0, bay.z}, {high.x, 0, bay.z}, 90 + 180 * side);
      developer.ParkCars({bay.x, 0, low.y}, {bay.x, 0, high.y}, 180 * side);
      // Beside the building's own block there are no dashes; CentreLineMesh is the line for that
      // stretch.
      if (away == 0) continue;
      Along({low.x, line.y, line.z}, {high.x, line.y, line.z}, 3, [&](Vec3 at) {
        b.Tile(at, {1.6f, 0.2f}, kSnow);
      });
      Along({line.x, line.y, low.y}, {line.x, line.y, high.y}, 3, [&](Vec3 at) {
        b.Tile(at, {0.2f, 1.6f}, kSnow);
      });
    }
    // Road works mark where the player's part of the road ends.
    const float x = Lerp(plan.WalkLow().x - 0.3f, plan.WalkHigh().x + 0.3f, side);
    // Turned to lie across the road: 3.6 long around 5.3, it spans 3.5 to 7.1 from the plan,
    // nearly all of the road that is open to the player.
    b.At({{x, 0, plan.low.y - 5.3f}, {0, 90, 0}}, [&] { furnishing::Roadblock(b, {kOrange, {3.6f, 0.5f}}); });
  }
  for (const Vec3& lamp : plan.Lamps()) b.At({lamp}, [&] { furnishing::StreetLamp(b, {kCharcoal}); });
}

void BuildWindows(MeshBuilder& b, const FloorPlan& plan) {
  // Pairs of outward direction and yaw. Walls that face +z, the back, get no windows.
  constexpr std::pair<Cell, float> kFacings[] = {{{0, -1}, 0}, {{-1, 0}, 90}, {{1, 0}, 270}};
  for (int i = 0; i < plan.Width() * plan.Height(); ++i) {
    const Cell cell(i % plan.Width(), i / plan.Width());
    for (const auto& [out, yaw] : kFacings) {
      // Swapping the components of out gives the direction along the wall: (0, -1) becomes (1, 0).
      const Cell along = glm::abs(Cell(out.y, out.x));
      const auto outerWall = [&, out = out](Cell at) {
        // The plan is asked for cells one step beyond its border here, so At has to accept those.
        return plan.At(at).IsWall() && plan.At(at + out).type == GridType::none;
      };
      const bool due = (cell.x * along.x + cell.y * along.y) % 3 == 0 && plan.At(cell - out).IsFloor();
      // A window is 1.4 wide on a cell of 1 and overlaps both neighbours by 0.2, so these must be
      // outer wall as well. That rules out corners and ends.
      if (!due || !outerWall(cell) || !outerWall(cell + along) || !outerWall(cell - along)) continue;
      b.At({{cell.x, 0, cell.y}, {0, yaw, 0}}, [&] {
        furnishing::Window(b, {0, 0.78f, -0.5f}, {1.4f, 0.7f}, true);
      });
    }
  }
}

const MeshPtr& SidewalkMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    // The origin is two cells below the building, hence the 2: the strip runs from the kerb, 3
    // out, to the edge of the outermost cells, 0.5 out.
    Lay(b, {{0, 2 - kKerb}, {1, 1.5f}}, kSidewalkLevel, kPaving);
    AddKerb(b, {{0, 2 - kKerb}, {1, 2.3f - kKerb}});
  });
  return mesh;
}

const MeshPtr& CentreLineMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    for (const float aside : {-0.14f, 0.14f})
      b.Tile({0.5f, kMarkingLevel, 2 - kCentreLine + aside}, {1, 0.12f}, kYellow);
  });
  return mesh;
}

const MeshPtr& PathBorderMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    Lay(b, {{0, 0}, {1, 1}}, kSidewalkLevel, kWhite);
  });
  return mesh;
}

const MeshPtr& StreetCornerMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    // The origin is one cell out on both axes, so the kerb, 3 out, is at -2 here.
    constexpr float kEdge = 1 - kKerb;
    AddKerb(b, {Vec2(kEdge), {1, kEdge + 0.3f}});
    AddKerb(b, {Vec2(kEdge), {kEdge + 0.3f, 1}});
  });
  return mesh;
}

const MeshPtr& ZebraMesh() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    for (int stripe = 0; stripe < 6; ++stripe) {
      // Stripes lie 3.75 to 9.25 out from the building, 1.1 apart, which leaves 0.75 from the
      // outer stripes' middles to either kerb.
      const float out = 1 - kKerb - 0.75f - 1.1f * static_cast<float>(stripe);
      b.Tile({-0.4f, kMarkingLevel, out}, {2.2f, 0.55f}, kSnow);
      b.Tile({out, kMarkingLevel, -0.4f}, {0.55f, 2.2f}, kSnow);
    }
  });
  return mesh;
}

}  // namespace lf
