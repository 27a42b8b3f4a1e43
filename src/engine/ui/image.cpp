#include "engine/ui/image.h"

#include <cmath>

#include "engine/scene/world.h"

namespace lf {

float Slider::Fraction() const {
  return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::OnAfterFrame() {
  if (!fill) return;
  // After three time constants the eye no longer sees the rest.
  const bool eases = settled && easeSeconds > 0;
  const float behind = eases ? std::exp(-3 * world().RealDeltaTime() / easeSeconds) : 0;
  fill->fillAmount = Lerp(Fraction(), fill->fillAmount, behind);
  settled = true;
}

}  // namespace lf
