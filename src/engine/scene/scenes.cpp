/*
 * Carries out the scene loads that were asked for, the replacing one first and then the additive
 * ones, and finally has the world start what was made.
 */
#include "engine/scene/scenes.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "engine/scene/world.h"

namespace lf {

int Scenes::Checked(int index) const {
  if (!builders.contains(index)) throw std::out_of_range(fmt::format("there is no scene {}", index));
  return index;
}

void Scenes::Build(int index) {
  world.Wire([&] { builders.at(index)(world); });
}

void Scenes::LoadPending() {
  if (!pending && pendingAdditive.empty()) return;
  if (pending) {
    // Emptied before building, so a Load asked for by a builder waits for the next call. Additive
    // loads asked for before this point are dropped.
    active = *std::exchange(pending, std::nullopt);
    pendingAdditive.clear();
    ++loadCount;
    world.UnloadScenes();
    world.timeScale = 1;
    Build(active);
  }
  while (!pendingAdditive.empty()) {
    // Takes the list away before walking it, as building may add to it; the outer loop then picks
    // up those additions.
    for (const int index : std::exchange(pendingAdditive, {})) Build(index);
  }
  world.StartPending();
}

}  // namespace lf
