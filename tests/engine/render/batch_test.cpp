/*
 * Appends one single-triangle batch to another and checks that the added indices are moved past
 * the vertices already there, and that a new run begins when the surface differs or the caller
 * asks for it.
 */
#include "engine/render/drawing/batch.h"

#include <gmock/gmock.h>

namespace lf::drawing {
namespace {

using testing::ElementsAre;

/// One triangle on `surface`.
Batch Triangle(const Surface& surface) {
  Batch batch;
  batch.Use(surface);
  batch.vertices.resize(3);
  batch.indices = {0, 1, 2};
  return batch;
}

TEST(BatchTest, AnAppendedBatchPointsAtItsOwnVerticesAndJoinsALikeRunUnlessKeptApart) {
  const Surface flat{.lit = false, .blended = true};
  for (const bool apart : {false, true}) {
    Batch batch = Triangle(flat);
    batch.Append(Triangle(flat), apart);
    EXPECT_THAT(batch.indices, ElementsAre(0, 1, 2, 3, 4, 5));
    ASSERT_EQ(batch.runs.size(), apart ? 2u : 1u);
    EXPECT_EQ(batch.runs.back().firstIndex, apart ? 3u : 0u);
  }
  // The default surface is not equal to flat, so a second run begins without being asked for.
  Batch mixed = Triangle({});
  mixed.Append(Triangle(flat));
  ASSERT_EQ(mixed.runs.size(), 2u);
  EXPECT_EQ(mixed.runs[1].surface, flat);
  EXPECT_EQ(mixed.runs[1].firstIndex, 3u);
}

}  // namespace
}  // namespace lf::drawing
