#include "playtest/seen.h"

#include <cstring>

#include "app/display.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "playtest/session.h"

namespace lf {
namespace {

/// Every part of an actor's figure, and what it holds and wears.
std::vector<const MeshRenderer*> FigureOf(const Object& actor) {
  std::vector<const MeshRenderer*> parts;
  const auto figures = actor.FindAllBelow<FigureRenderer>();
  if (figures.empty() || !figures.front()->object().Parent()) return parts;
  for (const MeshRenderer* part : figures.front()->object().Parent()->FindAllBelow<MeshRenderer>())
    parts.push_back(part);
  return parts;
}

uint32_t PixelAt(const Bitmap& picture, size_t index) {
  uint32_t pixel = 0;
  std::memcpy(&pixel, picture.Bytes().data() + index * 4, 4);
  return pixel;
}

}  // namespace

// What a figure alone covers on the bare background is all that it could show. Of that, what it shows
// is where the frame as it stands differs from the same frame without the figure: a pixel that a label
// covers, or that something hides and no shape shows through, is the same in both.
std::vector<Seen> SeenOf(Session& session, std::span<const Object* const> actors) {
  Display& display = session.Draw();
  Graphics& graphics = session.world.Service<Graphics>();
  const Bitmap whole = display.renderer.ReadPixels();
  graphics.isolation = {.alone = true};
  display.renderer.Draw(session.world);
  const Bitmap bare = display.renderer.ReadPixels();

  std::vector<Seen> all;
  for (const Object* actor : actors) {
    graphics.isolation = {.renderers = FigureOf(*actor), .alone = true};
    display.renderer.Draw(session.world);
    const Bitmap alone = display.renderer.ReadPixels();
    graphics.isolation.alone = false;
    display.Draw(session.world);
    const Bitmap without = display.renderer.ReadPixels();

    Seen seen;
    const size_t pixels = whole.Bytes().size() / 4;
    for (size_t i = 0; i < pixels; ++i) {
      if (PixelAt(alone, i) == PixelAt(bare, i)) continue;
      ++seen.drawn;
      seen.shown += PixelAt(whole, i) != PixelAt(without, i);
    }
    all.push_back(seen);
  }
  graphics.isolation = {};
  return all;
}

}  // namespace lf
