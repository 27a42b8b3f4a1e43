#pragma once

#include "engine/render/mesh.h"

namespace lf::drawing {

/// The larger solids of a mesh with their seams welded, so that they can swell along their normals
/// without tearing. The inside of that shell, seen around the mesh, is its outline.
MeshData MakeOutlineHull(const MeshData& mesh);

}  // namespace lf::drawing
