#pragma once

#include "engine/scene/world.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/glyph_atlas.h"

namespace lf {

/// Fills `list` with all that the world's canvases show.
void PaintWidgets(const World& world, GlyphAtlas& atlas, DrawList& list);

}  // namespace lf
