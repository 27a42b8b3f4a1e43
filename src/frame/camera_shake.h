#pragma once

#include "engine/render/camera.h"

namespace lf {

/// Shakes the virtual camera on its object, through the `CameraNoise` beside it.
class VirtualCameraShake : public Component {
 public:
  /// Holds that intensity for `time` seconds. A new call replaces a running shake.
  void ShakeCamera(float intensity, float time);

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<CameraNoise> noise;
  float shakeTimer = 0;
};

/// One hard knock that fades out.
struct CameraShake {
  static inline Ref<CameraNoise> NoiseStage;

  /// Ends at once without a noise stage, or while another runs.
  static Sequence shakeCamera();
  static void setIntenisty(float intensity);

 private:
  static inline bool shaking = false;
};

}  // namespace lf
