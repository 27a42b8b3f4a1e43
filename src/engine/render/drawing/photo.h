#pragma once

#include "engine/render/gpu.h"

namespace lf::drawing {

/// The bottom left corner of the bound framebuffer, with alpha as it is stored there.
Bitmap ReadFramebuffer(glm::ivec2 size);

/// Builds a scene in a world of its own and draws it once. GL is left as it was found.
Bitmap TakePhoto(Gpu& gpu, glm::ivec2 size, const Texture::Stage& stage);

}  // namespace lf::drawing
