#include "engine/render/mesh.h"

#include "engine/render/mesh_builder.h"

namespace lf {

int MeshData::TriangleCount() const {
  size_t indices = 0;
  for (const auto& slot : slots) indices += slot.size();
  return static_cast<int>(indices / 3);
}

const MeshData& Mesh::Data() const {
  if (recipe) {
    // The recipe goes only once it has run, so that one that throws is tried again when next asked.
    MeshBuilder builder;
    recipe(builder);
    data = builder.Finish();
    recipe = nullptr;
  }
  return data;
}

MeshPtr MakeMesh(Mesh::Recipe recipe) { return std::make_shared<Mesh>(std::move(recipe)); }

}  // namespace lf
