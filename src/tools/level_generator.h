#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "content/prefabs/building.h"

namespace lf {

class LevelBackgroundGenerator;

/// What the author chooses. Sizes are in cells.
struct GeneratorSettings {
  Vec2 size{30, 50};
  int roomCount = 4;
  /// Half its width is also how far apart rooms are kept.
  Vec2 maxRoomSize{16, 16};
  Vec2 minRoomSize{9, 9};
  /// 0 draws one.
  int seed = 0;
  bool spawnDoors = true;
};

/// The map tool: as it starts it lays out rooms and halls from a seed, walls them in, cuts three
/// doors, and builds the result. The order of its random draws is what makes a seed repeatable.
class LevelGenerator : public Component, public GeneratorSettings {
 public:
  using GridType = lf::GridType;
  using GridItem = lf::GridItem;

  struct Room {
    /// The drawn centre less half the size. The room's cells lie around this point.
    int xPos = 0;
    int yPos = 0;
    int xSize = 0;
    int ySize = 0;
    std::vector<Cell> positions;
    /// The rooms it touches; later all of its cluster, with itself last.
    std::vector<int> roomIndexes;
    /// Where its halls start and end.
    int midX = 0;
    int midY = 0;

    Room() = default;
    Room(int xpos, int ypos, int xsize, int ysize) : xPos(xpos), yPos(ypos), xSize(xsize), ySize(ysize) {}
  };

  /// A cluster of rooms that touch.
  struct RoomFinal {
    std::vector<Room> roomGroup;
    /// The clusters that it laid a hall to.
    std::vector<int> connectionsIndexes;

    /// Whether these are the rooms of this cluster.
    bool IsCorrect(const std::vector<int>& intList) const;
    float MinimumDistance(const std::vector<Room>& others) const;
  };

  BuildingMaterials materials;

  FloorPlan grid;
  std::vector<Room> rooms;
  std::vector<RoomFinal> finalRooms;
  int highestY = 0;
  Ref<Object> holder;
  Ref<LevelBackgroundGenerator> backgroundGenerator;
  /// Why there is no map, with the seed and what to change. Empty if there is one.
  std::string failure;

  explicit LevelGenerator(const GeneratorSettings& settings = {}) : GeneratorSettings(settings) {}

  void GenerateGrid();
  void GenerateRooms();
  void PlaceRoomsOnGrid(int index);
  /// Adds to room `index` every room that can be reached from room `checker`.
  void UpdatePovezave(int index, int checker);
  void JoinRooms();
  /// Three cells wide, with one bend, and the longer leg first.
  void GenerateHall(int x, int y, int x2, int y2);
  /// Three cells wide and straight, at any angle.
  void line(int x, int y, int x2, int y2);

  void GenerateWalls();
  void GenerateDoors();
  /// Whether nothing lies in the row from that cell on: to the left for -1, otherwise to the right.
  bool CheckDoor(int x1, int y1, int direction) const;
  void SpawnObjects();

 private:
  /// Its message says what to change.
  struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  void OnStart() override;
  void OnFrame() override;

  void CheckSettings() const;
  Cell DrawCentre();
  Cell SpacedOut(Cell centre);
  void GatherClusters();
  void JoinClosestRooms(const RoomFinal& from, const RoomFinal& to);

  bool Is(int x, int y, GridType type) const { return grid.At(x, y).type == type; }
  void LayFloor(int x, int y) { grid.Set(x, y, {GridType::floor}); }
  bool IsCorner(int x, int y) const;
  /// `outward` is -1 for the left door and 1 for the right.
  void CutSideDoor(int firstRow, int endRow, int outward);
  void CutBottomDoor();
  void CutDoor(Cell middle, Cell along);

  std::vector<int> foundIndexes;
};

}  // namespace lf
