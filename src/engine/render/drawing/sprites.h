#pragma once

#include "engine/render/drawing/batch.h"
#include "engine/render/drawing/view.h"

// The flat, unlit things of a world. They share one texture, and so one draw call.
namespace lf::drawing {

void AddBlobShadows(Batch& batch, const Graphics& graphics, const View& view);
void AddLines(Batch& batch, const Graphics& graphics, const View& view);
void AddParticles(Batch& batch, const Graphics& graphics, const View& view);

}  // namespace lf::drawing
