/*
 * Makes a building from a seed: rooms at drawn places, clusters of touching rooms, halls that join
 * the clusters, then walls, doors and objects. The steps share the grid and the lists of rooms,
 * and later ones read what earlier ones left, so their order in OnStart matters. A step that
 * cannot go on throws a Refusal, which ends as text in `failure`. The draws come from one random
 * sequence, so adding or moving a draw changes the map that a seed gives.
 */
#include "tools/level_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scenes.h"
#include "platform/input.h"
#include "platform/log.h"
#include "tools/level_background_generator.h"

namespace lf {
namespace {

constexpr int kHighestDrawnSeed = 99'999;
constexpr float kSmallestSize = 10;
constexpr float kLargestSize = 200;
constexpr float kSmallestRoom = 3;
constexpr int kMostRooms = 100;
constexpr int kMostSpacingPasses = 1000;
/// Rooms keep this many cells from the grid's edge, for their halls and walls.
constexpr int kBorder = 2;
// More than any distance between two cells: the largest map, 200 by 200, has a diagonal of about
// 283.
constexpr float kFar = 99'999;

bool Holds(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

void AddOnce(std::vector<int>& list, int value) {
  if (!Holds(list, value)) list.push_back(value);
}

// True for a cell inside the room or sharing an edge with it, but not for one that meets only a
// corner. For a room from (3, 3) to (6, 8), the cell (7, 8) has a gap of 1 and touches, while (7,
// 9) has 2 and does not.
bool Touch(const LevelGenerator::Room& room, Cell cell) {
  if (room.positions.empty()) return false;
  // A room is a filled rectangle, listed from one corner to the opposite one.
  const Cell gap = glm::abs(cell - glm::clamp(cell, room.positions.front(), room.positions.back()));
  return gap.x + gap.y <= 1;
}

}  // namespace

// Equal length and membership mean equal sets here, because the lists hold no duplicates. Order
// may differ: {1, 2, 0} matches {0, 2, 1}. The group must already have a room.
bool LevelGenerator::RoomFinal::IsCorrect(const std::vector<int>& intList) const {
  const std::vector<int>& own = roomGroup.front().roomIndexes;
  return intList.size() == own.size() && std::ranges::all_of(intList, [&](int i) { return Holds(own, i); });
}

float LevelGenerator::RoomFinal::MinimumDistance(const std::vector<Room>& others) const {
  float nearest = kFar;
  for (const Room& other : others) {
    for (const Room& own : roomGroup) {
      nearest = std::min(nearest, glm::distance(Vec2(other.xPos, other.yPos), Vec2(own.xPos, own.yPos)));
    }
  }
  return nearest;
}

void LevelGenerator::OnStart() {
  backgroundGenerator = object().Get<LevelBackgroundGenerator>();
  // Never 0, which could not be entered to get the same map again.
  const int drawn = random().Int(1, kHighestDrawnSeed);
  if (seed == 0) {
    seed = drawn;
    LogInfo("{}", seed);
  }
  // Seeding follows the draw above, so a given seed starts the same sequence whatever was drawn
  // before it.
  random().Seed(static_cast<uint64_t>(seed));

  try {
    // Checked first because the draws rely on these limits. The background comes last because it
    // measures the spawned objects.
    CheckSettings();
    GenerateGrid();
    GenerateRooms();
    JoinRooms();
    GenerateWalls();
    GenerateDoors();
    SpawnObjects();
    if (spawnDoors) backgroundGenerator->SpawnBackground(size);
  } catch (const Refusal& refusal) {
    failure = fmt::format("seed {}: {}", seed, refusal.what());
  }
}

void LevelGenerator::OnFrame() {
  if (input().KeyPressed(Key::Space)) scenes().Load(0);
}

void LevelGenerator::CheckSettings() const {
  for (int axis = 0; axis < 2; ++axis) {
    // Written so that what is not a number is refused too.
    if (!(size[axis] >= kSmallestSize && size[axis] <= kLargestSize) ||
        size[axis] != std::trunc(size[axis])) {
      throw Refusal(fmt::format("make the size whole numbers from {} to {}", kSmallestSize, kLargestSize));
    }
    if (!(minRoomSize[axis] >= kSmallestRoom && minRoomSize[axis] <= maxRoomSize[axis])) {
      throw Refusal(
          fmt::format("make the smallest room at least {} cells each way, and no larger than the largest",
                      kSmallestRoom));
    }
    // Keeps the range in DrawCentre from turning round: its low end, half the largest room, cannot
    // pass its high end.
    if (maxRoomSize[axis] > size[axis]) throw Refusal("make the largest room no larger than the map's size");
  }
  if (roomCount < 1 || roomCount > kMostRooms)
    throw Refusal(fmt::format("ask for 1 to {} rooms", kMostRooms));
}

void LevelGenerator::GenerateGrid() { grid = FloorPlan(static_cast<int>(size.x), static_cast<int>(size.y)); }

// Stays half the largest room away from each edge: on a map 40 wide with rooms up to 10, x lies
// between 5 and 35.
Cell LevelGenerator::DrawCentre() {
  const float x = random().Range(maxRoomSize.x / 2, size.x - maxRoomSize.x / 2);
  const float y = random().Range(maxRoomSize.y / 2, size.y - maxRoomSize.y / 2);
  return {x, y};
}

// A new centre may be too close to a room that this pass has already checked, so only a full pass
// without a move is accepted. Just the centres are kept apart, by half the largest width; the
// rooms themselves may still touch or overlap and so form clusters.
Cell LevelGenerator::SpacedOut(Cell centre) {
  for (int pass = 0; pass < kMostSpacingPasses; ++pass) {
    bool moved = false;
    for (const Room& room : rooms) {
      if (glm::distance(Vec2(centre), Vec2(room.xPos, room.yPos)) >= maxRoomSize.x / 2) continue;
      centre = DrawCentre();
      moved = true;
    }
    if (!moved) return centre;
  }
  throw Refusal(fmt::format("room {} finds no place: ask for fewer or smaller rooms, or a larger size",
                            rooms.size() + 1));
}

void LevelGenerator::GenerateRooms() {
  rooms.clear();
  for (int index = 0; index < roomCount; ++index) {
    const Cell drawn = DrawCentre();
    const auto width = static_cast<int>(random().Range(minRoomSize.x, maxRoomSize.x));
    const auto height = static_cast<int>(random().Range(minRoomSize.y, maxRoomSize.y));
    const Cell centre = SpacedOut(drawn);
    rooms.emplace_back(centre.x - width / 2, centre.y - height / 2, width, height);
    PlaceRoomsOnGrid(index);
  }

  for (int index = 0; index < roomCount; ++index) {
    // The walks wait until all rooms are placed, since a later room can link two earlier ones. A
    // room that touches nothing needs no walk.
    if (rooms[static_cast<size_t>(index)].roomIndexes.empty()) continue;
    foundIndexes = {index};
    UpdatePovezave(index, index);
  }
  // Each room joins its own list only now, after the walks, so that all rooms of a cluster hold
  // the same set for IsCorrect. Added earlier, it would defeat the test for an empty list above.
  for (int index = 0; index < roomCount; ++index)
    rooms[static_cast<size_t>(index)].roomIndexes.push_back(index);
}

void LevelGenerator::PlaceRoomsOnGrid(int index) {
  Room& room = rooms.at(static_cast<size_t>(index));
  const Cell limit = Cell(grid.Width(), grid.Height()) - kBorder - 1;
  const Cell half = Cell(room.xSize, room.ySize) / 2;
  // The end is exclusive. On a grid 40 wide the limit is 37, so a room at x 36 with size 8 runs
  // from column 32 to 36, and its middle is 34 and not 36.
  const Cell first = glm::clamp(Cell(room.xPos, room.yPos) - half, Cell(kBorder), limit);
  const Cell end = glm::clamp(Cell(room.xPos, room.yPos) + half, Cell(kBorder), limit);
  room.midX = (first.x + end.x) / 2;
  room.midY = (first.y + end.y) / 2;

  for (int x = first.x; x < end.x; ++x) {
    for (int y = first.y; y < end.y; ++y) {
      LayFloor(x, y);
      room.positions.emplace_back(x, y);
      // Only earlier rooms are compared, and the link is written on both sides, so each pair is
      // dealt with once, when its later room is placed.
      for (int otherIndex = 0; otherIndex < index; ++otherIndex) {
        Room& other = rooms[static_cast<size_t>(otherIndex)];
        if (!Touch(other, {x, y})) continue;
        AddOnce(room.roomIndexes, otherIndex);
        AddOnce(other.roomIndexes, index);
      }
    }
  }
}

// Walks depth first through touching rooms and adds each one reached to the list of `index`;
// `checker` is the room being visited. If 0 touches 1 and 1 touches 2, room 0 ends with 1 and 2.
// `foundIndexes` stops the walk from going round in circles, so it must be reset for each starting
// room.
void LevelGenerator::UpdatePovezave(int index, int checker) {
  if (checker != index) AddOnce(rooms.at(static_cast<size_t>(index)).roomIndexes, checker);
  foundIndexes.push_back(checker);
  // By index, because the walk may add to this very list.
  const std::vector<int>& neighbours = rooms.at(static_cast<size_t>(checker)).roomIndexes;
  for (size_t k = 0; k < neighbours.size(); ++k) {
    if (!Holds(foundIndexes, neighbours[k])) UpdatePovezave(index, neighbours[k]);
  }
}

// Puts each room in the cluster whose set of indexes equals its own, or starts a new one. The
// clusters hold copies, so later changes to `rooms` do not reach them.
void LevelGenerator::GatherClusters() {
  finalRooms.clear();
  for (const Room& room : rooms) {
    const auto own =
        std::ranges::find_if(finalRooms, [&](const RoomFinal& c) { return c.IsCorrect(room.roomIndexes); });
    (own == finalRooms.end() ? finalRooms.emplace_back() : *own).roomGroup.push_back(room);
  }
}

// Tries every pair and joins the two nearest middles. Given the same cluster twice, it finds a
// room at distance 0 from itself and lays just one block there.
void LevelGenerator::JoinClosestRooms(const RoomFinal& from, const RoomFinal& to) {
  float nearest = kFar;
  Cell start(0);
  Cell end(0);
  for (const Room& a : from.roomGroup) {
    for (const Room& b : to.roomGroup) {
      const float distance = glm::distance(Vec2(a.midX, a.midY), Vec2(b.midX, b.midY));
      if (distance >= nearest) continue;
      nearest = distance;
      start = {a.midX, a.midY};
      end = {b.midX, b.midY};
    }
  }
  GenerateHall(start.x, start.y, end.x, end.y);
}

void LevelGenerator::JoinRooms() {
  GatherClusters();
  for (RoomFinal& cluster : finalRooms) {
    float nearest = kFar;
    const RoomFinal* chosen = nullptr;
    for (const RoomFinal& other : finalRooms) {
      // A cluster that has chosen is no longer on offer, so each one links to a later one and all
      // of them end up connected. With three, 0 may choose 2, then 1 must choose 2, and 2 finds
      // none left.
      if (&other == &cluster || !other.connectionsIndexes.empty()) continue;
      const float distance = other.MinimumDistance(cluster.roomGroup);
      if (distance >= nearest) continue;
      nearest = distance;
      chosen = &other;
    }
    if (!chosen) continue;
    // The pointer gives the index only while `finalRooms` keeps its storage, so the list must not
    // grow in this loop.
    cluster.connectionsIndexes.push_back(static_cast<int>(chosen - finalRooms.data()));
    JoinClosestRooms(cluster, *chosen);
  }

  // One more hall from the lowest cluster to the highest gives most buildings a loop.
  const auto lowestRow = [](const RoomFinal& c) {
    return std::ranges::min(c.roomGroup, {}, &Room::midY).midY;
  };
  const auto highestRow = [](const RoomFinal& c) {
    return std::ranges::max(c.roomGroup, {}, &Room::midY).midY;
  };
  JoinClosestRooms(*std::ranges::min_element(finalRooms, {}, lowestRow),
                   *std::ranges::max_element(finalRooms, {}, highestRow));
  LogInfo("Sob: {}", finalRooms.size());
}

// Lays a hall three cells wide in two straight legs, the longer first: from (2, 2) to (5, 10) it
// bends at (2, 10).
void LevelGenerator::GenerateHall(int x, int y, int x2, int y2) {
  const auto layLeg = [this](Cell at, Cell end) {
    // Each leg must run along one axis, or the steps could miss its end. When both ends are the
    // same the step is 0, and one block is laid before the return.
    for (const Cell step = glm::sign(end - at);; at += step) {
      for (int i = 0; i < 9; ++i) LayFloor(at.x + i % 3 - 1, at.y + i / 3 - 1);
      if (at == end) return;
    }
  };
  const Cell bend = std::abs(x2 - x) < std::abs(y2 - y) ? Cell(x, y2) : Cell(x2, y);
  layLeg({x, y}, bend);
  layLeg(bend, {x2, y2});
}

void LevelGenerator::line(int x, int y, int x2, int y2) {
  const Cell span(x2 - x, y2 - y);
  const Cell diagonal = glm::sign(span);
  const bool alongX = std::abs(span.x) > std::abs(span.y);
  const int longer = std::abs(alongX ? span.x : span.y);
  const int shorter = std::abs(alongX ? span.y : span.x);

  Cell at(x, y);
  // Steps along the longer axis and moves on the shorter one whenever the counter fills up. From
  // (0, 0) to (4, 2) it visits (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
  for (int step = 0, counter = longer / 2; step <= longer; ++step) {
    const bool left = at.x >= 1;
    const bool right = grid.Width() - 2 > at.x;
    const bool down = at.y >= 1;
    const bool up = grid.Height() - 2 > at.y;
    LayFloor(at.x, at.y);
    if (left) LayFloor(at.x - 1, at.y);
    if (right) LayFloor(at.x + 1, at.y);
    if (down) LayFloor(at.x, at.y - 1);
    if (up) LayFloor(at.x, at.y + 1);
    // A hall from a cell to itself is one block of three by three, laid only where all four
    // neighbours passed the edge checks.
    if (left && right && down && up) GenerateHall(at.x, at.y, at.x, at.y);

    counter += shorter;
    const bool bothAxes = counter >= longer;
    if (bothAxes) counter -= longer;
    // The flags act as 1 and 0, so a single step keeps only the longer axis of the diagonal.
    at += bothAxes ? diagonal : diagonal * Cell(alongX, !alongX);
  }
}

}  // namespace lf
