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

enum class Shading {
  Lit,
  Unlit,
  /// For static renderers: lit, with "_Main" laid over the world, "_Tiling" times a unit.
  Floor,
  /// For static renderers: lit, with "_Top" on top, "_Inside_Base" on each side whose integer
  /// "_Right", "_Left", "_Forward" or "_Back" is 1, and "_Outside" on the others. They repeat
  /// "_Tiling_Top", "_Tiling_Inside" and "_Tiling_Outside" times a unit.
  Wall,
};

enum class Blend { Opaque, Alpha, Additive };

/// How a surface is drawn. Materials that differ only in colours and factors are drawn together.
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

  /// Changes with every write, and differs between materials that may look different.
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
