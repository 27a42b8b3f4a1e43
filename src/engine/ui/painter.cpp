#include "engine/ui/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace lf {
namespace {

using Polygon = DrawList::Polygon;
using Shader = DrawList::Shader;

constexpr float kSolid = 1e5f;
/// Cover gained per pixel across an edge. The shader's easing makes up for it being under 1.
constexpr float kSharpness = 0.75f;
/// In pixels. Larger insides are worth a draw call of their own with the flat shader.
constexpr float kLargeArea = 30'000;
/// In pixels. A larger hidden inside, or a larger hole in a ring, is worth the four pieces drawn around it
/// in place of one.
constexpr float kHiddenArea = 1'000;
constexpr float kLipShade = 0.62f;
constexpr Color kShadowColor = Rgb(0x070918, 0.45f);
// In ems.
constexpr float kTextOutline = 0.095f;
constexpr float kTextDrop = 0.07f;

/// One rounded box of an image.
struct Layer {
  Rect rect;
  float radius = 0;
  Color bottom;
  Color top = bottom;
  float ring = kSolid;
  /// The width of its edge in canvas units; 0 for a sharp one.
  float blur = 0;
  /// Left out, because a later layer hides it.
  Rect hidden;
  const Texture* texture = nullptr;
};

std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

float RadiusOf(const Rect& rect, float radius) {
  return std::max(0.0f, std::min({radius, rect.Size().x / 2, rect.Size().y / 2}));
}

/// The largest rectangle that is well inside a rounded box: a corner cuts 0.3 radii deep.
Rect InsideOf(const Rect& rect, float radius, float margin) {
  return rect.Grown(-0.3f * RadiusOf(rect, radius) - margin);
}

/// Paints the image and the label of one object.
class Painter {
 public:
  Painter(const WidgetFace& shown, GlyphAtlas& atlas, DrawList& list)
      : shown(shown), atlas(atlas), list(list), density(shown.box.Density()) {}

  void Paint(const ImageLook& image) {
    if (image.fillAmount <= 0 || image.color.a <= 0) return;
    if (!image.sprite.icon.empty()) return PaintIcon(image);

    Rect rect = shown.box.Own();
    shownPart = rect.Grown(kSolid);
    sweep = image.fill == Image::Fill::Radial ? Clamp01(image.fillAmount) : 1;
    if (image.fill != Image::Fill::Radial && image.fillAmount < 1) {
      const int axis = image.fill == Image::Fill::Horizontal ? 0 : 1;
      // A shape shrinks and keeps its round end; a picture is cut.
      (image.sprite.texture ? shownPart : rect).max[axis] =
          Lerp(rect.min[axis], rect.max[axis], image.fillAmount);
    }
    if (rect.Empty()) return;
    if (image.sprite.glow) {
      const float reach = RadiusOf(rect, kSolid);
      return Paint({rect.Grown(-reach / 2), kSolid, image.color, image.color, kSolid, reach});
    }
    PaintBox(image, rect);
  }

  void Paint(TextFace& label) {
    if (label.text.empty() && label.style.icon.empty()) return;
    if (!label.laid) {
      label.laid = std::make_shared<LaidText>(LaidText{label.text, label.style, shown.box.size,
                                                       LayOutText(label.text, label.style, shown.box.size)});
    }
    PaintGlyphs(label.laid->block.glyphs, label.color, label.outlineColor, kTextOutline);
  }

 private:
  void PaintBox(const ImageLook& image, Rect rect) {
    rect.max.y -= shown.sink;
    Rect face = rect;
    face.min.y += image.lip - shown.sink;
    const Color color = image.color;
    const float radius = RadiusOf(face, image.sprite.radius);
    const float ring = image.sprite.ring > 0 ? image.sprite.ring : kSolid;
    const bool opaque = color.a * shown.alpha >= 1 && ring == kSolid && !image.sprite.texture && sweep >= 1;
    const Rect hidden = opaque ? InsideOf(face, radius, 1 / density) : Rect{};

    const Rect outer = rect.Grown(image.outline);
    if (image.shadow > 0) {
      const Color shade = kShadowColor.WithAlpha(kShadowColor.a * color.a);
      Paint({outer.Moved({0, -image.shadow}), radius + image.outline, shade, shade, kSolid,
             1.5f * image.shadow, hidden});
    }
    if (image.outline > 0) {
      // It reaches a little under the face, so that no gap shows between their edges.
      const Color ink = image.outlineColor.WithAlpha(image.outlineColor.a * color.a);
      const float thickness = ring == kSolid ? image.outline + 1 / density : ring + 2 * image.outline;
      Paint({outer, radius + image.outline, ink, ink, thickness, 0, hidden});
    }
    if (image.lip > 0)
      Paint({.rect = rect, .radius = radius, .bottom = color.Shaded(kLipShade), .hidden = hidden});
    const Color top = Lerp(color, kWhite.WithAlpha(color.a), image.sheen);
    Paint({face, radius, color, top, ring, 0, {}, image.sprite.texture.get()});
  }

  void Paint(const Layer& layer) {
    const float radius = RadiusOf(layer.rect, layer.radius);
    const float margin = std::max(layer.blur / 2, 1 / density);
    const Rect outer = layer.rect.Grown(margin);
    const bool isRing = layer.ring != kSolid;
    const Rect inner = InsideOf(layer.rect, radius, margin + (isRing ? layer.ring : 0));
    const Shader shader = layer.texture ? Shader::Picture : Shader::Shape;
    const auto larger = [this](const Rect& rect, float area) {
      return !rect.Empty() && rect.Size().x * rect.Size().y * density * density > area;
    };

    if (larger(layer.hidden, kHiddenArea)) return PaintFrame(layer, outer, layer.hidden.Overlap(outer));
    // A ring's hole is left empty, but a solid's inside needs the flat shader's draw call.
    if (layer.texture || !larger(inner, isRing ? kHiddenArea : kLargeArea))
      return PaintPiece(shader, layer, outer);
    if (!isRing) PaintPiece(Shader::Flat, layer, inner);
    PaintFrame(layer, outer, inner);
  }

  void PaintFrame(const Layer& layer, const Rect& outer, const Rect& hole) {
    PaintPiece(Shader::Shape, layer, {outer.min, {outer.max.x, hole.min.y}});
    PaintPiece(Shader::Shape, layer, {{outer.min.x, hole.max.y}, outer.max});
    PaintPiece(Shader::Shape, layer, {{outer.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
    PaintPiece(Shader::Shape, layer, {{hole.max.x, hole.min.y}, {outer.max.x, hole.max.y}});
  }

  void PaintPiece(Shader shader, const Layer& layer, const Rect& whole) {
    const Rect piece = whole.Overlap(shownPart);
    if (piece.Empty()) return;
    const float radius = RadiusOf(layer.rect, layer.radius);
    const Vec4 box{layer.rect.Size() / 2.0f - radius, radius, layer.ring};
    const Vec3 edge{layer.blur > 0 ? 1 / layer.blur : kSharpness * density, 0, 0.5f};
    Polygon quad;
    for (const Vec2& corner : CornersOf(piece)) {
      const Vec2 share = (corner - layer.rect.min) / layer.rect.Size();
      quad.Add({corner, corner - layer.rect.Center(), layer.texture ? Vec2(share.x, 1 - share.y) : Vec2(0),
                Final(Lerp(layer.bottom, layer.top, share.y)), box, edge});
    }
    if (sweep >= 1) return Add(shader, layer.texture, quad);

    // More than half a turn is not convex, so each half is cut by itself.
    const Vec2 backward{-std::cos(2 * kPi * sweep), std::sin(2 * kPi * sweep)};
    const Polygon right = quad.Cut({}, {1, 0});
    Add(shader, layer.texture, sweep < 0.5f ? right.Cut({}, backward) : right);
    if (sweep > 0.5f) Add(shader, layer.texture, quad.Cut({}, {-1, 0}).Cut({}, backward));
  }

  void Add(Shader shader, const Texture* texture, Polygon polygon) {
    for (size_t i = 0; i < polygon.count; ++i) {
      polygon.corners[i].position = shown.box.ToScreen(polygon.corners[i].position);
    }
    list.Add(shader, texture, polygon, shown.clip);
  }

  void PaintIcon(const ImageLook& image) {
    const auto glyph = FindIcon(image.sprite.icon);
    const float size = std::min(shown.box.size.x, shown.box.size.y);
    if (!glyph || size <= 0) return;
    const TextBlock::Placed placed{*glyph, {-glyph->advance * size / 2, 0}, size};
    PaintGlyphs({&placed, 1}, image.color, image.outline > 0 ? image.outlineColor : kClear,
                std::min(image.outline / size, kTextOutline));
  }

  /// All outlines go under all letters. Each is drawn twice, the second time lower, to stand on.
  void PaintGlyphs(std::span<const TextBlock::Placed> glyphs, Color color, Color ink, float outline) {
    const auto colorOf = [color](const TextBlock::Placed& placed) {
      return placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color;
    };
    if (ink.a > 0) {
      for (const auto& placed : glyphs) {
        // Fading faster than the letters hides the overlaps while they are see-through.
        const Color faded =
            ink.WithAlpha(ink.a * colorOf(placed).a * std::pow(colorOf(placed).a * shown.alpha, 3.0f));
        PaintGlyph(placed, faded, outline, 0);
        PaintGlyph(placed, faded, outline, kTextDrop * outline / kTextOutline);
      }
    }
    for (const auto& placed : glyphs) PaintGlyph(placed, colorOf(placed), 0, 0);
  }

  void PaintGlyph(const TextBlock::Placed& placed, Color color, float grow, float drop) {
    const GlyphAtlas::Entry* entry = atlas.Find(placed.glyph);
    if (!entry) return;
    constexpr float kSpread = static_cast<float>(GlyphField::kSpread) / GlyphField::kTexelsPerEm;
    // Small text would reach past the field's end before it had faded out, and show its box.
    const float slope = std::max(kSharpness * placed.size * density, 0.5f / (kSpread - grow));
    const Vec3 edge{0, 2 * kSpread * slope, (grow - kSpread) * slope + 0.5f};
    const float blank = std::max(0.0f, kSpread - grow - 0.5f / slope);

    Polygon quad;
    for (const Vec2& corner : CornersOf(entry->bounds.Grown(-blank))) {
      const Vec2 share = (corner - entry->bounds.min) / entry->bounds.Size();
      quad.Add({.position = placed.pen + (corner - Vec2(0, drop)) * placed.size,
                .uv = entry->area.min + Vec2(share.x, 1 - share.y) * entry->area.Size(),
                .color = Final(color),
                .edge = edge});
    }
    Add(Shader::Shape, nullptr, quad);
  }

  /// With its alpha multiplied in.
  Vec4 Final(Color color) const {
    Vec3 rgb{color.r, color.g, color.b};
    if (shown.grey) rgb = glm::dot(rgb, Vec3(0.3f, 0.5f, 0.2f)) * Vec3(0.8f, 0.82f, 0.95f);
    return Vec4(rgb, 1) * (color.a * shown.alpha);
  }

  const WidgetFace& shown;
  GlyphAtlas& atlas;
  DrawList& list;
  float density;
  // What the fill leaves of the image being painted.
  Rect shownPart;
  float sweep = 1;
};

}  // namespace

void WidgetFrame::Collect(const std::vector<Shown>& all) {
  faces.clear();
  labels.clear();
  for (const Shown& shown : all) {
    if (shown.clip.Empty()) continue;
    WidgetFace& face = faces.emplace_back(WidgetFace{
        .box = shown.box, .clip = shown.clip, .alpha = shown.alpha, .grey = shown.grey, .sink = shown.sink});
    if (const Image* image = FindEnabled<Image>(*shown.object)) face.image.emplace(*image);
    if (const Label* label = FindEnabled<Label>(*shown.object)) {
      face.text = TextFace{label->text, label->style, label->color, label->outlineColor,
                           label->KeptLayout(shown.box.size)};
      labels.emplace_back(faces.size() - 1, label);
    }
  }
}

void WidgetFrame::KeepLayouts() const {
  for (const auto& [face, label] : labels) {
    if (const auto& laid = faces[face].text->laid) label->Keep(laid);
  }
}

void PaintWidgets(WidgetFrame& frame, GlyphAtlas& atlas, DrawList& list) {
  list.Clear();
  atlas.BeginFrame();
  for (WidgetFace& face : frame.Faces()) {
    Painter painter(face, atlas, list);
    if (face.image) painter.Paint(*face.image);
    if (face.text) painter.Paint(*face.text);
  }
}

void PaintWidgets(const World& world, GlyphAtlas& atlas, DrawList& list) {
  WidgetFrame frame;
  frame.Collect(Survey(world));
  PaintWidgets(frame, atlas, list);
  frame.KeepLayouts();
}

}  // namespace lf
