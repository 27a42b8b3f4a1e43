#pragma once

#include <array>

#include "engine/render/texture.h"

namespace lf {

/// The size at which a town's picture is shown, and where its maps lie along its road, in canvas units
/// from the picture's centre.
inline constexpr Vec2 kTownPictureSize{1350, 2000};
inline constexpr std::array<Vec2, 5> kTownStops{
    {{-240, -560}, {240, -300}, {-200, -40}, {240, 220}, {-120, 480}}};

/// A town on its island, seen from above on a clear ground.
TexturePtr TownPicture(int town);

}  // namespace lf
