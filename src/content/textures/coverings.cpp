/*
 * Paints repeating floor and wall textures from a pattern and two colours, and shares them among
 * their users. CoveringTexture returns a matching texture that is still in use, or gives
 * MakeTexture a painter that runs a Weaver over the bitmap. The Weaver fills the bitmap, lays out
 * cells with Grid and sends most shapes through Wrapped, so that what crosses one edge comes back
 * at the opposite one. Patterns are measured in units, which become pixels only where a shape is
 * drawn.
 */
#include "content/textures/coverings.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/math/random.h"

namespace lf {
namespace {

constexpr float kSide = 256;
// Pixels in a unit: 256 * 0.25 = 64, so a side of 256 pixels holds the four units after which a
// covering repeats.
constexpr float kUnit = kSide * kCoveringTiling;

/// Paints one covering, in units, so that it repeats without a seam.
class Weaver {
 public:
  Weaver(Bitmap& bitmap, const Covering& covering)
      : bitmap(bitmap), base(covering.base), accent(covering.accent) {}

  void Paint(Pattern pattern) {
    // Patterns that draw only accents rely on this fill. Plain needs nothing more, so its bitmap
    // can be 2 by 2 pixels, while the others draw at 64 pixels a unit.
    bitmap = Bitmap(bitmap.Width(), bitmap.Height(), base);
    switch (pattern) {
      case Pattern::Plain:
        return;
      case Pattern::Planks:
        return Courses({2, 0.5f}, 0.025f, 0.07f);
      case Pattern::Parquet:
        return Parquet();
      case Pattern::Checker:
        return Checker();
      case Pattern::Tiles:
        return Tiles();
      case Pattern::Diamonds:
        return Diamonds();
      case Pattern::Marble:
        return Marble();
      case Pattern::Terrazzo:
        return Terrazzo();
      case Pattern::Flagstones:
        return Courses({4.0f / 3, 1}, 0.05f, 0.06f);
      case Pattern::Carpet:
        return Carpet();
      case Pattern::Stars:
        return Stars();
      case Pattern::Rings:
        return Rings();
      case Pattern::Plate:
        return Plate();
      case Pattern::Bricks:
        return Courses({0.5f, 0.25f}, 0.035f, 0.1f);
      case Pattern::Blocks:
        return Courses({1, 0.5f}, 0.04f, 0.05f);
      case Pattern::Boards:
        return Courses({4, 0.25f}, 0.045f, 0.03f);
      case Pattern::Stripes:
        return Grid({0.5f, 4}, [&](Vec2 at) { Rect(at, {0.25f, 4}, accent); });
      case Pattern::Panels:
        return Panels();
      case Pattern::Damask:
        return Grid({0.5f, 0.5f}, [&](Vec2 at) { Flower(at + 0.25f, 0.15f, accent); });
    }
  }

 private:
  /// Calls `draw` with the corner of each cell of that size.
  template <class Draw>
  static void Grid(Vec2 cell, const Draw& draw) {
    // Cells must divide the four units evenly. Rounding absorbs the float error of sizes such as
    // 4/3, which has to count as 3 cells.
    const glm::ivec2 count = glm::round(Vec2(kSide / kUnit) / cell);
    for (int i = 0; i < count.x * count.y; ++i) draw(Vec2(i % count.x, i / count.x) * cell);
  }

  /// Calls `draw` with a point in pixels, and again a whole texture away on every side.
  template <class Draw>
  static void Wrapped(Vec2 at, const Draw& draw) {
    // Offsets run over -256, 0 and 256 both ways. A disc centred on x = 0 also gets a copy at x =
    // 256, whose left half fills the right edge.
    for (int i = 0; i < 9; ++i) draw(at * kUnit + Vec2(i % 3 - 1, i / 3 - 1) * kSide);
  }

  static bool Odd(float index) { return std::lround(index) % 2 != 0; }
  // Darkens up to twice as far as it lightens: 0.04 gives factors from 0.96 to 1.02. The colour is
  // drawn once per shape, before Wrapped copies it, so both sides of a seam match.
  Color Varied(Color color, float amount) { return color.Shaded(random.Range(1 - amount, 1 + amount / 2)); }

  void Rect(Vec2 corner, Vec2 size, Color color) {
    Wrapped(corner, [&](Vec2 at) { bitmap.Rect(at, size * kUnit, color); });
  }
  void Disc(Vec2 centre, float radius, Color color) {
    Wrapped(centre, [&](Vec2 at) { bitmap.Disc(at, radius * kUnit, color); });
  }
  // Corners alternate between tips on the axes and (w, w) on the diagonals. A waist of 0.5 puts
  // the diagonal corners on the straight line between two tips, which makes a diamond; a smaller
  // one pulls them in to a star.
  void Star(Vec2 centre, float radius, float waist, Color color) {
    Wrapped(centre, [&](Vec2 at) {
      const float r = radius * kUnit;
      const float w = r * waist;
      bitmap.Polygon({at + Vec2(r, 0), at + w, at + Vec2(0, r), at + Vec2(-w, w), at - Vec2(r, 0), at - w,
                      at - Vec2(0, r), at + Vec2(w, -w)},
                     color);
    });
  }
  void Diamond(Vec2 centre, float radius, Color color) { Star(centre, radius, 0.5f, color); }
  void Flower(Vec2 centre, float radius, Color color) {
    for (const Vec2& petal : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      Disc(centre + petal * radius * 0.6f, radius * 0.4f, color);
    }
  }
  /// One board or stone, with the accent in the joint around it.
  void Slab(Vec2 corner, Vec2 size, float joint, Color color) {
    // Half the joint comes off each side, so two neighbours leave one whole joint between them. It
    // is not painted here: the ground laid earlier shows through.
    Rect(corner + joint / 2, size - joint, color);
  }
  void Joints() { bitmap = Bitmap(bitmap.Width(), bitmap.Height(), accent); }

  // Odd rows shift by half a length, so the texture must hold an even number of rows for the bond
  // to continue over the seam: 0.25 high makes 16 rows, 1 high makes 4.
  void Courses(Vec2 size, float joint, float variety) {
    Joints();
    Grid(size, [&](Vec2 at) {
      Slab(at + Vec2(Odd(at.y / size.y) ? size.x / 2 : 0, 0), size, joint, Varied(base, variety));
    });
  }

  void Parquet() {
    Joints();
    Grid({1, 1}, [&](Vec2 at) {
      const bool turned = Odd(at.x + at.y);
      const Vec2 step = turned ? Vec2(1.0f / 3, 0) : Vec2(0, 1.0f / 3);
      for (const float i : {0.0f, 1.0f, 2.0f}) {
        // A step of (1/3, 0) makes the size 1 - 2 * step = (1/3, 1), so three boards side by side
        // fill the cell.
        Slab(at + step * i, 1.0f - 2.0f * step, 0.025f, Varied(base.Shaded(turned ? 0.95f : 1), 0.05f));
      }
    });
  }

  void Checker() {
    Grid({1, 1}, [&](Vec2 at) { Rect(at, {1, 1}, Varied(Odd(at.x + at.y) ? accent : base, 0.025f)); });
  }

  void Tiles() {
    Joints();
    Grid({1, 1}, [&](Vec2 at) { Slab(at, {1, 1}, 0.05f, Varied(base, 0.04f)); });
  }

  void Diamonds() {
    Grid({2, 2}, [&](Vec2 at) { Diamond(at + 1.0f, 1, accent); });
  }

  void Marble() {
    Grid({2, 2}, [&](Vec2 at) {
      Rect(at, {2, 2}, base.Shaded(0.88f));
      Slab(at, {2, 2}, 0.04f, Varied(base, 0.04f));
      for (int vein = 0; vein < 3; ++vein) {
        Vec2 from = at + Vec2(0.1f, random.Range(0.5f, 1.9f));
        // With steps of 0.35 from 0.1, the last one starts at 1.5 and ends at 1.85, short of the
        // slab's side at 1.98.
        while (from.x < at.x + 1.55f && from.y > at.y + 0.4f) {
          const Vec2 to = from + Vec2(0.35f, random.Range(-0.35f, 0.05f));
          bitmap.Line(from * kUnit, to * kUnit, 2, accent.WithAlpha(0.1f));
          from = to;
        }
      }
    });
    // Needs a pass of its own: each diamond covers a corner where four slabs meet, and a slab laid
    // later would paint over it.
    Grid({2, 2}, [&](Vec2 at) { Diamond(at, 0.26f, accent); });
  }

  void Terrazzo() {
    Grid({0.4f, 0.4f}, [&](Vec2 at) {
      const Vec3 chance = random.InsideUnitSphere();
      Disc(at + Vec2(chance) * 0.22f, 0.06f + chance.z * 0.04f,
           random.Int(0, 2) ? accent : base.Shaded(0.85f));
    });
  }

  void Carpet() {
    Grid({1, 1}, [&](Vec2 at) {
      Diamond(at + 0.5f, 0.47f, base.Shaded(0.9f));
      Odd(at.x + at.y) ? Flower(at, 0.17f, accent) : Disc(at, 0.05f, accent);
    });
  }

  void Stars() {
    Grid({1, 1}, [&](Vec2 at) {
      const Vec3 chance = random.InsideUnitSphere();
      Star(at + Vec2(chance) * 0.4f, 0.13f + chance.z * 0.1f, 0.22f, accent);
    });
  }

  void Rings() {
    Grid({2, 2}, [&](Vec2 at) {
      Wrapped(at, [&](Vec2 centre) { bitmap.Ring(centre, 0.8f * kUnit, 0.09f * kUnit, accent); });
      Disc(at, 0.45f, base.Shaded(0.88f));
      Star(at + 1.0f, 0.3f, 0.25f, accent);
    });
  }

  void Plate() {
    Joints();
    Grid({2, 2}, [&](Vec2 at) {
      Slab(at, {2, 2}, 0.06f, Varied(base, 0.05f));
      for (int i = 0; i < 4; ++i) Disc(at + 0.2f + Vec2(i % 2, i / 2) * 1.6f, 0.055f, accent);
    });
  }

  void Panels() {
    constexpr float kDado = 3.25f;
    Rect({0, kDado}, {4, 4 - kDado}, accent);
    Rect({0, kDado}, {4, 0.07f}, accent.Shaded(1.2f));
    Grid({1, 4}, [&](Vec2 at) { Rect({at.x + 0.14f, kDado + 0.18f}, {0.72f, 0.3f}, accent.Shaded(0.82f)); });
  }

  Bitmap& bitmap;
  Color base;
  Color accent;
  // The fixed seed makes a covering look the same whenever it is painted again. Adding or
  // reordering random draws changes the patterns that use them.
  Random random{7};
};

}  // namespace

TexturePtr CoveringTexture(const Covering& covering) {
  // Shared while something shows it; a scene that has ended leaves none behind.
  static std::vector<std::pair<Covering, std::weak_ptr<const Texture>>> made;
  std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
  for (const auto& [known, texture] : made) {
    if (known == covering) return texture.lock();
  }
  const int side = covering.pattern == Pattern::Plain ? 2 : static_cast<int>(kSide);
  // Captures the covering by value, so the painter does not depend on the caller's reference.
  const auto paint = [covering](Bitmap& bitmap) { Weaver(bitmap, covering).Paint(covering.pattern); };
  TexturePtr texture = MakeTexture(side, side, paint, Wrap::Repeat);
  made.emplace_back(covering, texture);
  return texture;
}

MaterialPtr FloorMaterial(const Covering& covering) {
  const auto material = std::make_shared<Material>(Shading::Floor);
  material->SetTexture(kFloorMap, CoveringTexture(covering));
  material->SetFloat(kFloorTiling, kCoveringTiling);
  return material;
}

}  // namespace lf
