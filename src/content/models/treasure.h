#pragma once

#include "engine/render/mesh.h"

namespace lf {

/// How precious a thing looks, from 0 up to this.
inline constexpr int kFinestTier = 4;

inline constexpr Vec2 kPictureSize{1.4f, 1.12f};
/// A painting leans back this far on its easel, toward the camera above.
inline constexpr float kEaselLean = 20;
/// The height of the middle of a painting on its easel.
inline constexpr float kPaintingHeight = 1.25f;

/// These two are upright, centred, and face both ways, so that a carried picture shows from any side.
MeshPtr PictureFrameMesh(int tier);
MeshPtr CanvasMesh();
/// Stands on the origin, behind a painting that faces -z.
MeshPtr EaselMesh();

enum class LootKind { Cash, Gems, GoldBars };

/// A heap on the origin, which grows with its tier.
MeshPtr LootMesh(LootKind kind, int tier);

inline constexpr int kStatueShapes = 3;
inline constexpr float kPlinthHeight = 0.5f;
constexpr float PlinthRadius(int carriers) { return 0.3f + 0.16f * static_cast<float>(carriers); }

/// On its plinth and facing -z. Its size follows the carriers, and its material the tier.
MeshPtr StatueMesh(int carriers, int shape, int tier);

}  // namespace lf
