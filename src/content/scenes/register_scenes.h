#pragma once

namespace lf {

class Scenes;

/// Gives every scene of the build its index.
void RegisterScenes(Scenes& scenes);

}  // namespace lf
