/*
 * Gathers a scene's controllers into a list, and logs the one that an asset names.
 */
#include "frame/zem_controllers.h"

#include "engine/scene/world.h"
#include "platform/log.h"

namespace lf {

void ZemControllers::Load() {
  const auto found = world().FindAll<IZemController>();
  // Replaces the old list, so a second `Load` adds no duplicates.
  controllers.assign(found.begin(), found.end());
}

IZemControllerAsset::IZemControllerAsset(std::string_view name, Ref<IZemController> controllerScript)
    : _controllerScript(controllerScript) {
  // An empty reference is accepted and logged with an empty name.
  LogInfo("{}--------->{}", name, _controllerScript ? _controllerScript->object().name : "");
}

}  // namespace lf
