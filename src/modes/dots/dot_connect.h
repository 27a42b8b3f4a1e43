#pragma once

#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace lf {

class LineRenderer;
struct Ray;

enum class DotConnectItemType { Green, Orange, Blue, Null };

/// A coloured dot. Its object carries a collider on a layer of the controller's mask.
class DotConnectItem : public Component {
 public:
  /// Shown while the dot is on the chain.
  Ref<Object> selectionEffectItem;
  DotConnectItemType type = DotConnectItemType::Green;

  void OnConnected() const;
  void OnDisconnected() const;
};

/// Chains dots of one colour under the finger, and destroys a chain of two or more when it lifts.
class DotConnectController : public Component {
 public:
  Ref<LineRenderer> _lineRenderer;
  LayerMask _layerMask = 0;
  /// How far from the last dot the next one may be picked.
  float maxDistanceToRaycastFromAnchor = 0;
  /// Marks the finger's point on the board.
  Ref<Object> raycastTargetT;
  /// What the marker follows the finger over besides the dots. It is kept off the picking ray, which
  /// would take anything it meets there for a dot without its script.
  LayerMask boardLayer = 0;

 private:
  void OnFrame() override;

  Ray FingerRay() const;
  DotConnectItem* DotOn(const Ray& ray) const;
  DotConnectItem* Raycast() const;
  DotConnectItem* RaycastLimited() const;

  void OnDotConnectItemRaycast(DotConnectItem& raycastedDotConnectItem);
  bool IsRaycastedDotTypeDifferentAsCurr(const DotConnectItem& item) const;
  bool IsRaycastedDotAllreadyConnected(DotConnectItem& item) const;
  bool IsRaycastedDotPreviouslyConnected(DotConnectItem& item) const;
  void RemoveLastDotItemFromList();

  void UpdateLineRenderer() const;
  void UpdateLineRenderToRaycastPos() const;

  void OnRelease();
  void DestroyAllGameObjectInList();
  void ClearList();

  /// The last is the current dot, and its colour is the chain's.
  std::vector<Ref<DotConnectItem>> dotConnectedItems;
};

}  // namespace lf
