#pragma once

namespace lf {

class BonusManager;

/// The bonus level's display, explanation pages and ending, wired to its controller.
void AddBonusScreens(BonusManager& bonus);

}  // namespace lf
