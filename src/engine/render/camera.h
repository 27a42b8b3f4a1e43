#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/render/graphics.h"

namespace lf {

class VirtualCamera;

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

/// Looks along its object's +z. While a `VirtualCamera` is awake, that moves it.
/// Screen points are pixels from the bottom left corner.
class Camera : public Listed<Camera> {
 public:
  /// Degrees from bottom to top of a 9:16 screen. Any other shape shows that much and more, unless it is
  /// wider and `wideCloseUp` brings the view nearer.
  float fieldOfView = 45;
  /// On a screen wider than 9:16, how much nearer the view comes: at 0 it shows as much from bottom to top
  /// as a 9:16 screen, at 1 as much of the world as a 9:16 screen with as many pixels.
  float wideCloseUp = 0;
  float nearPlane = 1;
  float farPlane = 150;
  Color background = Rgb(0x141A3C);
  /// How far ahead each layer is still drawn; 0 means up to the far plane.
  std::array<float, 32> layerCullDistances{};
  /// How long the move from one virtual camera to another takes.
  float blendSeconds = 1;

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(Vec2 screenSize) const;

  /// z is the distance ahead of the camera, negative behind it.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 screenPoint) const;
  Ray ScreenRay(Vec2 screenPoint) const;

 private:
  friend class Graphics;

  struct Shot {
    Vec3 position;
    Quat rotation;
    float fieldOfView;
  };

  /// How far the view reaches to the right and up, one unit ahead.
  Vec2 HalfExtent(Vec2 screenSize) const;
  Vec2 ScreenSize() const;
  void Take(VirtualCamera& chosen);

  Ref<VirtualCamera> live;
  bool everLive = false;
  Shot blendFrom{};
  float blendProgress = 1;
};

/// A virtual camera's shake.
class CameraNoise : public Component {
 public:
  /// 0 is still; 1 is a firm knock.
  float amplitudeGain = 0;
  float frequencyGain = 1;
};

/// A point of view that the main camera takes while this is the awake one of highest priority, or
/// of equals the last to wake. It looks along its object's +z, and is shaken by a `CameraNoise` on
/// the same object.
class VirtualCamera : public Listed<VirtualCamera> {
 public:
  int priority = 10;
  float fieldOfView = 45;
  /// Without one it stays where its object is.
  Ref<Object> follow;
  /// From the followed object, in world axes.
  Vec3 followOffset{0};
  /// About how many seconds it lags behind, along each world axis.
  Vec3 damping{0};

  /// Its next step goes straight to the followed object, as its first does.
  void Snap() { placed = false; }

 private:
  friend class Camera;
  friend class Graphics;

  void OnEnable() override;
  void Follow();
  Vec3 Shake() const;

  Vec3 velocity{0};
  bool placed = false;
};

}  // namespace lf
