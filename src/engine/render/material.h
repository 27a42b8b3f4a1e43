#pragma once

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace lf {

/// The name of a material property. Making one looks the name up, so keep those used every frame.
class PropertyId {
 public:
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

  bool operator==(const PropertyId&) const = default;

 private:
  int index;
};

/// Multiplies the mesh's colours. It is the material's main colour.
inline const PropertyId kBaseColor{"_BaseColor"};
/// Multiplies them too. It is the material's main texture.
inline const PropertyId kBaseMap{"_BaseMap"};
/// Covers the lit surface by as much as its alpha: a hit flash, or a locked thing's silhouette.
inline const PropertyId kCoverColor{"_CoverColor"};
/// From 0, solid, to 1, dissolved away behind an edge that glows in `kEdgeColor`.
inline const PropertyId kDissolveFactor{"_Factor"};
inline const PropertyId kEdgeColor{"_EdgeColor"};
/// Degrees cut out of a flat piece, clockwise from the top of its texture.
inline const PropertyId kArc{"_Arc1"};

// What `Shading::Floor` and `Shading::Wall` read. A tiling is how often its texture repeats in a unit.
inline const PropertyId kFloorMap{"_Main"};
inline const PropertyId kFloorTiling{"_Tiling"};
inline const PropertyId kWallInsideMap{"_Inside_Base"};
inline const PropertyId kWallInsideTiling{"_Tiling_Inside"};
inline const PropertyId kWallOutsideMap{"_Outside"};
inline const PropertyId kWallOutsideTiling{"_Tiling_Outside"};
inline const PropertyId kWallTopMap{"_Top"};
inline const PropertyId kWallTopTiling{"_Tiling_Top"};
/// Integers: 1 if that side of the wall faces a room.
inline const PropertyId kWallRight{"_Right"};
inline const PropertyId kWallLeft{"_Left"};
inline const PropertyId kWallForward{"_Forward"};
inline const PropertyId kWallBack{"_Back"};

enum class Shading {
  Lit,
  Unlit,
  /// For static renderers: lit, with its texture laid over the world instead of over the mesh.
  Floor,
  /// The same with three textures: for the top, the sides that face a room, and the others.
  Wall,
};

enum class Blend { Opaque, Alpha, Additive };

/// How a surface is drawn. Materials that differ only in their colours are drawn together.
class Material {
 public:
  explicit Material(Shading shading = Shading::Lit, Blend blend = Blend::Opaque)
      : shading(shading), blend(blend) {}

  const Shading shading;
  const Blend blend;

  void SetFloat(PropertyId id, float value);
  void SetInt(PropertyId id, int value);
  void SetColor(PropertyId id, Color value);
  void SetTexture(PropertyId id, TexturePtr value);

  // What has not been set reads as 0, `missing` or no texture.
  float GetFloat(PropertyId id) const;
  int GetInt(PropertyId id) const;
  Color GetColor(PropertyId id, Color missing = kWhite) const;
  TexturePtr GetTexture(PropertyId id) const;
  /// Every texture it has been given.
  std::vector<const Texture*> Textures() const;

  /// Changes with its properties, and differs between materials that may look different.
  uint64_t Version() const { return version; }

 private:
  using Value = std::variant<float, int, Color, TexturePtr>;

  static uint64_t NextVersion();
  void Set(PropertyId id, Value value);
  template <class T>
  T Get(PropertyId id, T missing) const;

  std::vector<std::pair<PropertyId, Value>> properties;
  uint64_t version = NextVersion();
};

using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr MakeMaterial(Color color = kWhite, Shading shading = Shading::Lit, Blend blend = Blend::Opaque,
                         TexturePtr texture = nullptr);

/// Lit and opaque: shows a mesh in its own colours. Shared by all, so never written to.
const MaterialPtr& PlainMaterial();

}  // namespace lf
