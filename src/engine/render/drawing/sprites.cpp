/*
 * Turns blob shadows, lines and particles into quads appended to a `Batch`, all cut from one sheet
 * of white pictures that the vertex colours tint. The public functions walk the world's components
 * and give `AddQuad` a centre and two half-axes for each quad. Nothing is sorted here:
 * `WorldPainter` draws these quads blended and without writing depth, so the order of appending is
 * the order of painting. It also turns face culling off for them, so their winding does not
 * matter.
 */
#include "engine/render/drawing/sprites.h"

#include <cmath>

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace lf::drawing {
namespace {

/// The pictures on the sheet, from left to right.
enum class Sprite { Glow, Disc, Star, Ring, Square, Shadow };

constexpr float kSheetCells = 8;
constexpr float kCellPixels = 64;
constexpr Color kShadowColor = Rgb(0x15123A);
/// Clear of rugs and floor markings.
constexpr float kShadowLift = 0.045f;
constexpr float kDotSpacing = 2;
constexpr float kDotSpeed = 1.5f;
/// The share of its life after which a particle starts to fade.
constexpr float kFadeStart = 0.6f;

void PaintSheet(Bitmap& sheet) {
  // 29 pixels of a 64-pixel cell, so that 3 stay empty on each side and filtering draws in less of
  // the neighbouring picture.
  constexpr float kRadius = kCellPixels / 2 - 3;
  const auto centre = [](Sprite sprite) {
    return Vec2(static_cast<float>(sprite) + 0.5f, 0.5f) * kCellPixels;
  };
  sheet.Glow(centre(Sprite::Glow), kRadius, kWhite);
  sheet.Disc(centre(Sprite::Disc), kRadius, kWhite);
  std::vector<Vec2> star;
  for (int i = 0; i < 8; ++i) {
    const float angle = kPi / 4 * static_cast<float>(i);
    // Odd corners are pulled in to 0.27 of the radius, which leaves four points.
    star.push_back(centre(Sprite::Star) +
                   Vec2(std::cos(angle), std::sin(angle)) * kRadius * (i % 2 ? 0.27f : 1));
  }
  sheet.Glow(centre(Sprite::Star), kRadius * 0.75f, kWhite.WithAlpha(0.6f));
  sheet.Polygon(star, kWhite);
  sheet.Ring(centre(Sprite::Ring), kRadius - 3, 5, kWhite);
  sheet.Rect(centre(Sprite::Square) - kRadius, Vec2(2 * kRadius), kWhite);
  for (int coat = 0; coat < 3; ++coat) sheet.Glow(centre(Sprite::Shadow), kRadius, kWhite);
}

const Surface& SheetSurface() {
  static const Surface surface{.texture = MakeTexture(kSheetCells * kCellPixels, kCellPixels, PaintSheet),
                               .lit = false,
                               .blended = true};
  return surface;
}

/// `stretch` is how much of the sprite's width it shows: 0 draws its middle column all along.
void AddQuad(Batch& batch, Sprite sprite, Vec3 centre, Vec3 right, Vec3 up, glm::u8vec4 color,
             float stretch = 1) {
  batch.Use(SheetSurface());
  const auto first = static_cast<uint32_t>(batch.vertices.size());
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    // Disc is 1, so it spans u from 1/8 to 2/8 at a stretch of 1 and stays at 1.5/8 at 0. v is 0
    // on the side that `up` points to.
    const Vec2 uv((static_cast<float>(sprite) + 0.5f + corner.x * stretch / 2) / kSheetCells,
                  0.5f - corner.y / 2);
    batch.vertices.push_back(
        {.position = centre + right * corner.x + up * corner.y, .color = color, .uv = uv});
  }
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(first + corner);
}

void AddFacingSprite(Batch& batch, const View& view, Sprite sprite, Vec3 centre, float size,
                     glm::u8vec4 color) {
  AddQuad(batch, sprite, centre, view.rotation * kRight * (size / 2), view.rotation * kUp * (size / 2),
          color);
}

void AddRibbon(Batch& batch, const View& view, Sprite sprite, Vec3 from, Vec3 to, float width,
               glm::u8vec4 color) {
  const Vec3 middle = (from + to) * 0.5f;
  // Square to both the segment and the line of sight, so that the ribbon turns its width to the
  // eye. The picture's height runs across it, which puts the picture's edges along both sides.
  const Vec3 across = Normalized(glm::cross(to - from, view.eye - middle)) * (width / 2);
  AddQuad(batch, sprite, middle, to - middle, across, color, 0);
}

/// `nextDot` is how far along the segment its first dot lies, and on return along the next one.
void AddSegment(Batch& batch, const View& view, const LineRenderer& line, Vec3 from, Vec3 to,
                float& nextDot) {
  const glm::u8vec4 color = Premultiplied(line.color, Blend::Alpha);
  switch (line.style) {
    case LineRenderer::Style::Solid:
      AddRibbon(batch, view, Sprite::Disc, from, to, line.width, color);
      // Discs as wide as the ribbon round its ends and fill the gap where two segments meet at an
      // angle.
      AddFacingSprite(batch, view, Sprite::Disc, from, line.width, color);
      AddFacingSprite(batch, view, Sprite::Disc, to, line.width, color);
      break;
    case LineRenderer::Style::Beam:
      // The halo covers rather than adds, or it would vanish over a pale floor.
      AddRibbon(batch, view, Sprite::Glow, from, to, line.width * 2.4f, color);
      AddRibbon(batch, view, Sprite::Glow, from, to, line.width * 0.7f,
                Premultiplied(kWhite.WithAlpha(line.color.a), Blend::Additive));
      break;
    case LineRenderer::Style::Dots: {
      const float length = Distance(from, to);
      // At a width of 0.5 dots lie 1 apart: from 0.4 on a segment 2.3 long they fall at 0.4 and
      // 1.4, and 0.1 is carried into the next segment. A segment of no length skips the loop, and
      // so the division by it.
      for (; nextDot < length; nextDot += line.width * kDotSpacing) {
        const Vec3 at = Lerp(from, to, nextDot / length);
        // The larger dark dot goes first, to leave a rim around the coloured one.
        AddFacingSprite(batch, view, Sprite::Disc, at, line.width * 1.3f,
                        Premultiplied(kShadowColor.WithAlpha(line.color.a * 0.6f), Blend::Alpha));
        AddFacingSprite(batch, view, Sprite::Disc, at, line.width, color);
      }
      nextDot -= length;
      break;
    }
  }
}

void AddParticle(Batch& batch, const View& view, const ParticleStyle& style,
                 const ParticleSystem::Particle& particle) {
  const float life = Clamp01(particle.age / particle.lifetime);
  const float half = particle.size * Lerp(1.0f, style.endScale, life) / 2;
  // Full until 0.6 of the life, then falling evenly: at 0.8 it is 0.2 / 0.4, half the particle's
  // own alpha.
  const float alpha = particle.color.a * Clamp01((1 - life) / (1 - kFadeStart));
  const glm::u8vec4 color =
      Premultiplied(particle.color.WithAlpha(alpha), style.additive ? Blend::Additive : Blend::Alpha);
  const float angle = glm::radians(particle.angle);
  const Vec3 right = view.rotation * Vec3(std::cos(angle), std::sin(angle), 0) * half;
  const Vec3 up = glm::cross(view.forward, right);

  const auto add = [&](Sprite sprite, Vec3 x, Vec3 y) {
    AddQuad(batch, sprite, particle.position, x, y, color);
  };
  switch (style.shape) {
    case ParticleShape::Glow:
      return add(Sprite::Glow, right, up);
    case ParticleShape::Disc:
      return add(Sprite::Disc, right, up);
    case ParticleShape::Star:
      return add(Sprite::Star, right, up);
    case ParticleShape::Ring:
      return add(Sprite::Ring, right, up);
    case ParticleShape::Ripple:
      // Laid along the world's axes, so a ripple stays level whatever the view or the particle's
      // angle.
      return add(Sprite::Ring, kRight * half, kForward * half);
    case ParticleShape::Confetti:
      // The height swings between 0.15 and 0.65 of the width as the angle changes, so the piece
      // seems to tumble but never thins to nothing.
      return add(Sprite::Square, right, up * (0.15f + 0.5f * std::abs(std::sin(angle * 1.7f))));
  }
}

}  // namespace

void AddBlobShadows(Batch& batch, const Graphics& graphics, const View& view) {
  // The sprite's soft edge reaches beyond the shadow's own.
  constexpr float kPenumbra = 1.45f;
  for (const BlobShadow* shadow : graphics.All<BlobShadow>()) {
    const Object& object = shadow->object();
    const Vec3 centre = Flat(object.Position()) + kUp * (shadow->groundHeight + kShadowLift);
    const Vec2 radii = shadow->radii * kPenumbra;
    // The length of the radii reaches the quad's corners: radii of 3 and 4 give 5.
    if (!view.Sees(centre, glm::length(radii), object.layer)) continue;
    const Vec3 level = Normalized(Flat(object.Forward()));
    // An object that faces straight up or down has no level heading, and the quad would collapse
    // without a substitute.
    const Vec3 forward = level == Vec3(0) ? kForward : level;
    AddQuad(batch, Sprite::Shadow, centre, glm::cross(kUp, forward) * radii.x, forward * radii.y,
            Premultiplied(kShadowColor.WithAlpha(shadow->opacity), Blend::Alpha));
  }
}

void AddLines(Batch& batch, const Graphics& graphics, const View& view) {
  for (const LineRenderer* line : graphics.All<LineRenderer>()) {
    // `fmod` by a zero spacing gives no number, and a negative width would step the dots backwards
    // without end.
    if (line->width <= 0) continue;
    const auto point = [&](size_t i) {
      return line->worldSpace ? line->points[i] : line->object().ToWorld(line->points[i]);
    };
    // The start moves on with time and wraps after one spacing, where each dot has reached the
    // place of the next, so the row seems to flow without a jump.
    auto nextDot = static_cast<float>(std::fmod(line->world().Time() * kDotSpeed, line->width * kDotSpacing));
    for (size_t i = 1; i < line->points.size(); ++i)
      AddSegment(batch, view, *line, point(i - 1), point(i), nextDot);
  }
}

void AddParticles(Batch& batch, const Graphics& graphics, const View& view) {
  for (const ParticleSystem* system : graphics.All<ParticleSystem>()) {
    for (const ParticleSystem::Particle& particle : system->Particles()) {
      if (view.Sees(particle.position, particle.size, system->object().layer))
        AddParticle(batch, view, system->style, particle);
    }
  }
}

}  // namespace lf::drawing
