#pragma once

namespace lf {

class World;

/// The bonus level with all its maps, of which its controller activates one.
void BuildBonusScene(World& world);

}  // namespace lf
