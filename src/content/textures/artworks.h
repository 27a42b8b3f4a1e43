#pragma once

#include "engine/render/texture.h"

namespace lf {

/// The picture on a painting. Numbers that follow each other give different subjects, and no two
/// numbers give quite the same picture.
TexturePtr ArtworkTexture(int number);

}  // namespace lf
