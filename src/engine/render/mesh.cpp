#include "engine/render/mesh.h"

#include <utility>

#include "engine/render/mesh_builder.h"

namespace lf {

int MeshData::TriangleCount() const {
  size_t indices = 0;
  for (const auto& slot : slots) indices += slot.size();
  return static_cast<int>(indices / 3);
}

const MeshData& Mesh::Data() const {
  if (recipe) {
    MeshBuilder builder;
    std::exchange(recipe, nullptr)(builder);
    data = builder.Finish();
  }
  return data;
}

MeshPtr MakeMesh(Mesh::Recipe recipe) { return std::make_shared<Mesh>(std::move(recipe)); }

}  // namespace lf
