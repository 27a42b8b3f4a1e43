/*
 * Names the camera that draws the screen and hands it the view of the virtual camera with the
 * highest priority.
 */
#include "engine/render/graphics.h"

#include "engine/render/camera.h"

namespace lf {

Camera* Graphics::MainCamera() const { return All<Camera>().empty() ? nullptr : All<Camera>().front(); }

void Graphics::MoveCameras() {
  VirtualCamera* chosen = nullptr;
  for (VirtualCamera* candidate : All<VirtualCamera>()) {
    candidate->Follow();
    // A tie goes to the one that woke later.
    if (!chosen || candidate->priority >= chosen->priority) chosen = candidate;
  }
  if (Camera* camera = MainCamera(); camera && chosen) camera->Take(*chosen);
}

}  // namespace lf
