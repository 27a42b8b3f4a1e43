#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/mesh.h"

namespace lf {
namespace {

// A solid's volume comes out right only if it has no hole and every face is wound outward. The
// open undersides lie at y = 0, where they would add nothing.
TEST(MeshBuilder, SolidsAreWholeAndFaceOutward) {
  const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const struct {
    const char* name;
    Mesh::Recipe recipe;
    float volume;
  } cases[] = {
      {"box",
       [](auto& b) {
         b.Box({3, 2, 1}, {1, 2, 3}, kWhite);
       },
       6},
      {"bevelled box",
       [](auto& b) {
         b.Box({3, 2, 1}, {2, 2, 2}, kWhite, 0.3f);
       },
       7.064f},
      {"block",
       [](auto& b) {
         b.Block({3, 0, 1}, {2, 1, 2}, kWhite, 0.1f);
       },
       3.96f},
      {"cone",
       [](auto& b) {
         b.Cone({1, 1, 1}, 1, 0, 3, kWhite, 48);
       },
       kPi},
      {"rod",
       [](auto& b) {
         b.Rod({1, 1, 1}, {1, 1, 3}, 1, kWhite, 48);
       },
       2 * kPi},
      {"capsule",
       [](auto& b) {
         b.Capsule({1, 1, 1}, {2, 1, 1}, 1, kWhite, 48);
       },
       kPi * 7 / 3},
      {"dome",
       [](auto& b) {
         b.Dome({1, 0, 1}, {1, 2, 3}, kWhite, 48);
       },
       4 * kPi},
      {"torus",
       [](auto& b) {
         b.Torus({1, 1, 1}, 2, 1, kWhite, 48, 48);
       },
       4 * kPi * kPi},
      {"concave prism", [&](auto& b) { b.Prism(ell, 1, 3, kWhite); }, 6},
      {"extruded",
       [&](auto& b) {
         b.Extrude({ell.rbegin(), ell.rend()}, 1, 2, kWhite);
       },
       3},
      {"mirrored", [](auto& b) { b.Mirrored([&] {
                                   b.Sphere({2, 1, 0}, 1, kWhite, 48);
                                 }); }, kPi * 8 / 3},
  };
  for (const auto& [name, recipe, expected] : cases) {
    for (const bool smooth : {false, true}) {
      SCOPED_TRACE(testing::Message() << name << (smooth ? ", smooth" : ""));
      MeshBuilder builder;
      builder.smooth = smooth;
      recipe(builder);
      const MeshData mesh = builder.Finish();
      float volume = 0;
      int inwardNormals = 0;
      for (size_t i = 0; i < mesh.slots[0].size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.slots[0][i + k]]; };
        const Vec3 a = corner(0).position;
        const Vec3 facing = glm::cross(corner(1).position - a, corner(2).position - a);
        volume += glm::dot(a, facing) / 6;
        inwardNormals += glm::dot(facing, corner(0).normal) <= 0;
      }
      EXPECT_NEAR(volume, expected, expected * 0.01f);
      EXPECT_EQ(inwardNormals, 0);
    }
  }
}

// A grid tile must meet a tile per cell corner to corner: a corner of one lying on the edge of another
// leaves cracks. It must cover its cells once, facing up as a tile does, and take fewer triangles.
TEST(MeshBuilder, GridTilesMeetTheGridAtEveryCornerOfTheirRim) {
  for (const glm::ivec2& cells : {glm::ivec2(1, 4), glm::ivec2(2, 2), glm::ivec2(5, 3)}) {
    SCOPED_TRACE(testing::Message() << cells.x << " by " << cells.y);
    const Vec3 centre = Vec3(cells.x - 1, 0, cells.y - 1) * 0.5f + Vec3(3, 0, 7);
    MeshBuilder builder;
    builder.GridTile(centre, cells, kWhite);
    const MeshData mesh = builder.Finish();

    float area = 0;
    for (size_t i = 0; i < mesh.slots[0].size(); i += 3) {
      const auto corner = [&](size_t k) { return mesh.vertices[mesh.slots[0][i + k]].position; };
      // Wound as the faces of the solids above are, with up as their outside.
      area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
    }
    EXPECT_FLOAT_EQ(area, static_cast<float>(cells.x * cells.y));
    EXPECT_LE(mesh.TriangleCount(), 2 * cells.x * cells.y);

    const auto has = [&](Vec3 point) {
      return std::ranges::any_of(mesh.vertices,
                                 [&](const Vertex& vertex) { return vertex.position == point; });
    };
    int missing = 0;
    for (int x = 0; x <= cells.x; ++x) {
      for (int z = 0; z <= cells.y; ++z) {
        const bool rim = x == 0 || z == 0 || x == cells.x || z == cells.y;
        if (rim) missing += !has(Vec3(x + 2.5f, 0, z + 6.5f));
      }
    }
    EXPECT_EQ(missing, 0);
  }
}

// A recipe that fails, as one whose data is not there yet may, is tried again rather than leaving the
// mesh empty for good.
TEST(Mesh, ARecipeThatThrowsIsRunAgainWhenTheMeshIsNextAskedFor) {
  int runs = 0;
  const MeshPtr mesh = MakeMesh([&runs](MeshBuilder& builder) {
    if (++runs == 1) throw std::runtime_error("not yet");
    builder.Box({}, Vec3(1), kWhite);
  });
  EXPECT_THROW(mesh->Data(), std::runtime_error);
  EXPECT_FALSE(mesh->Built());
  EXPECT_EQ(mesh->Data().TriangleCount(), 12);
  EXPECT_TRUE(mesh->Built());
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace lf
