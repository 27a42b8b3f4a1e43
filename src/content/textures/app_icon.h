#pragma once

#include "engine/render/bitmap.h"

namespace lf {

/// The thief's face on a square tile, for the window and the task bar.
Bitmap PaintAppIcon();

}  // namespace lf
