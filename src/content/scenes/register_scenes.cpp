#include "content/scenes/register_scenes.h"

#include "engine/scene/scenes.h"
#include "frame/scene_id.h"

namespace lf {

void RegisterScenes([[maybe_unused]] Scenes& scenes) {}

}  // namespace lf
