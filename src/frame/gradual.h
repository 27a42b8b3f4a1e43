#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace lf {

class MeshRenderer;

namespace Util {

/// Plays a curve over a fixed time, and writes its value to something in each frame.
class Gradual : public Component {
 public:
  Curve _curve;
  float lengthInSeconds = 0;

  bool InProgress() const { return inProgres; }

 protected:
  Sequence Run();

 private:
  void OnDisable() override;
  virtual void Write(float blend) = 0;

  bool inProgres = false;
};

/// Blends a position, a rotation or a scale. A curve that leaves 0 to 1 overshoots.
class GradualVector : public Gradual {
 public:
  /// Its own object, if left empty.
  Ref<Object> target;
  Vec3 minScale{0};
  Vec3 maxScale{0};

  void SetMinScale(Vec3 newMinScale) { minScale = newMinScale; }
  void SetMaxScale(Vec3 newMaxScale) { maxScale = newMaxScale; }
  void IncreaseMinScale(Vec3 minScaleDelta) { minScale += minScaleDelta; }
  void IncreaseMaxScale(Vec3 maxScaleDelta) { maxScale += maxScaleDelta; }
  Vec3 GetMaxScale() const { return maxScale; }

 protected:
  void OnCreate() override;
  Vec3 At(float blend) const { return Lerp(minScale, maxScale, blend); }
  bool MayStart(bool ignoreIfInProggres, bool onlyScaleIfScaleEqualsMin) const;

 private:
  /// What has to equal `minScale` for a run that starts only from there.
  virtual Vec3 Current() const = 0;
};

class GradualScale : public GradualVector {
 public:
  void StartScalling(bool ignoreIfInProggres, bool onlyScaleIfScaleEqualsMin);

 private:
  void Write(float blend) override;
  Vec3 Current() const override;
};

/// Its two ends are set as offsets from how the target stands when it is created.
class GradualOffset : public GradualVector {
 public:
  bool loop = false;
  /// Each run of a loop goes back the way the last one came.
  bool invertOnLoop = false;
  bool playAutomatically = false;
  float startDelay = 0;

  void StartScalling(bool ignoreIfInProggres, bool onlyScaleIfScaleEqualsMin, float delayOnStart);

 private:
  void OnCreate() override;
  void OnStart() override;
  virtual Vec3 Origin() const = 0;
  Sequence RunAfter(float delay);
};

class GradualMove : public GradualOffset {
 private:
  void Write(float blend) override;
  Vec3 Current() const override;
  Vec3 Origin() const override;
};

/// Its ends are Euler angles.
class GradualRotate : public GradualOffset {
 private:
  void Write(float blend) override;
  Vec3 Current() const override;
  Vec3 Origin() const override;
};

struct TargetMaterialAndRenderer {
  Ref<MeshRenderer> targetMeshRenderer;
  int targetMaterialIndex = 0;
  /// Both are taken from the renderer.
  Color minColor;
  MaterialPtr targetMaterial;
};

/// Tints materials toward `maxColor`. A curve that comes back to 0 makes it a flash.
class GradualColorLerp : public Gradual {
 public:
  std::vector<TargetMaterialAndRenderer> _targetMaterialAndRenderers;
  Color maxColor;

  void StartLerpingColor(bool ignoreIfInProggres);
  void UpdateMinColor();
  void UpdateMaxColor(Color clr) { maxColor = clr; }

 private:
  void OnCreate() override { UpdateMinColor(); }
  void Write(float blend) override;
};

namespace LevelBuilder_2::_0 {

/// Marks an object for an editor, and does nothing in the game.
class NeverEndingUpdateCallsInEditor : public Component {};

}  // namespace LevelBuilder_2::_0
}  // namespace Util
}  // namespace lf
