#include "frame/layers.h"

#include "engine/physics/physics.h"

namespace lf::layers {
namespace {

constexpr LayerMask kScenery = MaskOf(kFloor, kWall, kFurniture);
constexpr LayerMask kActors = MaskOf(kPlayer, kCompanion, kEnemy);

// Two layers meet unless one of them is listed here without the other. The actors do not meet one
// another: nobody could get past a crowd in a doorway.
constexpr std::pair<int, LayerMask> kLimits[] = {
    {kBarrier, MaskOf(kPlayer)}, {kPlayer, ~kActors},
    {kCompanion, ~kActors},      {kEnemy, ~kActors},
    {kValuable, kScenery},       {kDead, kScenery},
    {kSensor, kActors},          {kThievesFence, MaskOf(kPlayer)},
};

}  // namespace

void SetWhichMeet(Physics& physics) {
  for (const auto& [layer, met] : kLimits) {
    for (int other = 0; other < kLayerCount; ++other) {
      if (!InMask(met, other)) physics.SetLayersMeet(layer, other, false);
    }
  }
}

}  // namespace lf::layers
