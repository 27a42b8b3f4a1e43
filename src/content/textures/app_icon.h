#pragma once

#include "engine/render/bitmap.h"

namespace lf {

/// The thief's face on a square tile, for the window, the task bar and the desktop's menus.
Bitmap PaintAppIcon(int side = 128);

}  // namespace lf
