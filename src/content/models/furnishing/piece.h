#pragma once

#include <span>
#include <string_view>

#include "content/models/palette.h"
#include "engine/render/mesh_builder.h"

// Furniture stands on its origin and faces -z. It is seen from above, so its tops carry the detail,
// and it stays clear of gilt frames and plinths, which mean something to steal.
namespace lf::furnishing {

using namespace paint;

/// What a map may change about a piece. Not every piece heeds the size.
struct Look {
  Color color;
  Vec2 size{1, 1};

  bool operator==(const Look&) const = default;
};

using Recipe = void (*)(MeshBuilder& b, const Look& look);

enum class Solid { No, Box, Round };

struct Piece {
  std::string_view name;
  Recipe recipe;
  /// Its size is also its collider's.
  Look look;
  Solid solid = Solid::Box;
  /// How far its light falls, if it gives any.
  float lightRadius = 0;
};

std::span<const Piece> RoomPieces();
std::span<const Piece> OrnamentPieces();
std::span<const Piece> OutdoorPieces();
std::span<const Piece> HarbourPieces();
std::span<const Piece> MidtownPieces();
std::span<const Piece> HeightsPieces();
std::span<const Piece> CapitalPieces();

// Parts that many pieces share.

/// Calls `place` with the middle of each of the even steps, about `step` long, that fill `width`.
void Across(float width, float step, const std::function<void(float x, int index)>& place);
/// One at each corner of a rectangle.
void Legs(MeshBuilder& b, Vec2 size, float height, Color color, float thickness = 0.12f);
/// A bright colour for small goods; neighbours differ.
Color Assorted(int index);
/// A cut stone with its point down.
void Jewel(MeshBuilder& b, Vec3 point, float radius, Color color);
void Candle(MeshBuilder& b, Vec3 base);
/// A wheel or a dial whose axle runs along z.
void Wheel(MeshBuilder& b, Vec3 centre, float radius, float thickness, Color color, int sides = 10);
void Chair(MeshBuilder& b, const Look& look);

}  // namespace lf::furnishing
