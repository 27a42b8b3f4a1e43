#pragma once

#include <span>
#include <vector>

#include "engine/scene/world.h"
#include "frame/global_events.h"

namespace lf {

class Camera;
class Widget;

/// Bursts money icons into rings around one marker, and then flies them to another.
class CurrencyScatterGatherToPoint : public Component {
 public:
  /// Its root carries a `Widget`.
  Prefab iconTemplate;
  Ref<Widget> endPosition;
  /// A child of this object, so that its anchored position is the centre of the rings.
  Ref<Widget> startPosition;
  VoidEvent OnObjectGatheredEvent;
  IntEvent OnObjectGatheredIntEvent;
  VoidEvent OnAllObjectGatheredEvent;
  float layerDistance = 0.1f;
  float spreadTime = 0.3f;
  float spreadPositionDistanceToStop = 0.3f;
  float travelTimeMin = 0.3f;
  float travelTimeMax = 0.3f;
  float endPositionDistanceToStop = 0.3f;

  /// Plays may overlap: each has icons of its own.
  void Play(int count) { StartSequence(PlayC(count)); }

  static Vec2 PointOnCircle(float radius, float angleInDegrees, Vec2 origin);
  /// The smallest and the largest.
  static Vec2 MinMax(std::span<const float> values);

 private:
  struct Icon {
    Ref<Widget> rect;
    Vec2 target{0};
    Vec2 velocity{0};
    float gatherTime = 0;
    bool arrived = false;
  };
  using Icons = std::vector<Icon>;

  void OnCreate() override;
  void onSingleGathered();
  void onAllGathered();

  Sequence PlayC(int count);
  void SetTargetPositions(Icons& icons) const;
  void ResetPositions(Icons& icons) const;
  void ParentObjectsToEndPoint(const Icons& icons) const;
  /// `icons` belongs to the play that awaits this.
  Sequence Move(std::span<Icon> icons, bool spread);
  void MoveOne(Icon& icon, bool spread);
};

/// Flies its object toward the top right corner of the screen, and destroys it when it is near.
class MoveToGenericScreenCorner : public Component {
 public:
  /// Pixels from the right and from the top, and units ahead of the camera.
  float screenXOffset = 10;
  float screenYOffset = 10;
  float screenZOffset = 10;
  float damp = 0.1f;
  float moveSpeed = 16;
  /// Keeps `testCube` at the point that it flies to.
  bool debug = false;
  Ref<Object> testCube;

  void startMove() { move = true; }
  void stopMove();

 private:
  void OnStart() override;
  void OnAfterFrame() override;
  Vec3 Target() const;

  Ref<Camera> cam;
  bool move = false;
  Vec3 refV0{0};
  Vec3 refV1{0};
};

}  // namespace lf
