/*
 * Spoils a sound map in one place at a time and expects the reader to refuse it with a DataError
 * that names the file, the place and the reason.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "content/prefabs/furniture.h"
#include "platform/data_node.h"

namespace lf {
namespace {

TEST(MapFile, WhatAHeistCouldNotRelyOnIsRefusedWithThePlaceAndTheReason) {
  // The value is JSON text, so strings carry their own quotes. In the third case the row's index
  // counts from zero but its column from one: the semicolon in "#..;..#" is column 4 of plan[2].
  const struct {
    const char* pointer;
    const char* value;
    const char* message;
  } cases[] = {
      {"/town", R"("Atlantis")", "town: "},
      {"/theme/wallTop", R"("#12345G")", "theme.wallTop: must be a colour"},
      {"/plan/2", R"("#..;..#")", "plan[2]: column 4 is not"},
      {"/doors/bottom", "[10, 1]", "doors.bottom: must be the middle"},
      {"/positions/midSpawns", "[[0, 5]]", "positions.midSpawns: "},
      {"/positions/player", "[1, 1]", "positions.player: must not be in a wall"},
      {"/valuables", "[]", "valuables: "},
      {"/valuables/0/at", "[0, 0]", "valuables[0].at: must be on the building's floor"},
      {"/valuables/0", R"({"kind": "statue", "grade": "statueLow", "at": [5, 5], "carriers": 5})",
       "valuables[0].carriers: "},
      {"/enemies/0/members/0/patroll", "[1, 1]", "patroll"},
      {"/furniture/0/piece", R"("hammock")", "furniture[0].piece: is not a piece of furniture"},
      {"/guides/barriers", "[]", "guides.barriers: "},
  };
  const auto sound = nlohmann::json::parse(ReadGameData("maps/corner_gallery.json"));
  for (const auto& [pointer, value, message] : cases) {
    // A fresh copy for each case keeps one fault from hiding the next, since a single message is
    // expected.
    nlohmann::json broken = sound;
    broken[nlohmann::json::json_pointer(pointer)] = nlohmann::json::parse(value);
    const auto read = [&] { ReadMapFile(DataNode::Parse(broken.dump(), "map.json"), FurnitureNames()); };
    EXPECT_THAT(read, testing::ThrowsMessage<DataError>(
                          testing::AllOf(testing::StartsWith("map.json: "), testing::HasSubstr(message))));
  }
}

}  // namespace
}  // namespace lf
