/*
 * Follows a finger over the board and builds a chain of dots from it, one frame at a time. While
 * the finger is down, a ray from the camera looks for a dot, which may join the chain or take back
 * its last step, and then the line is redrawn through the chain. The list of connected dots is the
 * state that the picking, the line and the release share. When the touch ends, the chain is
 * destroyed or let go.
 */
#include "modes/dots/dot_connect.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "platform/input.h"
#include "platform/log.h"

namespace lf {
namespace {

constexpr float kRayLength = 1000;
/// Nearer than this to the last dot, the line does not reach on toward the finger.
constexpr float kShortestTail = 0.35f;

}  // namespace

void DotConnectItem::OnConnected() const { selectionEffectItem->SetActive(true); }

void DotConnectItem::OnDisconnected() const { selectionEffectItem->SetActive(false); }

void DotConnectController::OnFrame() {
  if (input().FingerDown() && !input().Claimed()) {
    if (DotConnectItem* dot = dotConnectedItems.empty() ? Raycast() : RaycastLimited())
      OnDotConnectItemRaycast(*dot);
    // Drops the tail of the frame before. It has to run ahead of the tail's own step, which reads
    // the line's last point and so needs a chain that is not empty.
    UpdateLineRenderer();
    if (!dotConnectedItems.empty()) UpdateLineRenderToRaycastPos();
  }
  // Stands outside the check above, so a chain is settled even if the touch is claimed by the time
  // it ends.
  if (input().Phase() == TouchPhase::Ended) OnRelease();
}

Ray DotConnectController::FingerRay() const {
  return world().Service<Graphics>().MainCamera()->ScreenRay(input().Position());
}

DotConnectItem* DotConnectController::DotOn(const Ray& ray) const {
  const auto hit = world().Service<Physics>().Raycast(ray.origin, ray.direction, kRayLength, _layerMask);
  if (!hit) return nullptr;
  auto* dot = hit->collider->object().Find<DotConnectItem>();
  if (!dot) LogInfo("Raycasted Item needs to have DotConnectItem script attached");
  return dot;
}

DotConnectItem* DotConnectController::Raycast() const { return DotOn(FingerRay()); }

// Needs a chain with at least one dot, as the reach is measured from the last one. If the ray
// meets neither dot nor board, the marker stays where it was.
DotConnectItem* DotConnectController::RaycastLimited() const {
  Ray ray = FingerRay();
  if (const auto hit = world().Service<Physics>().Raycast(ray.origin, ray.direction, kRayLength,
                                                          _layerMask | boardLayer)) {
    raycastTargetT->SetPosition(hit->point);
  }
  const Vec3 anchor = dotConnectedItems.back()->object().Position();
  if (Distance(raycastTargetT->Position(), anchor) > maxDistanceToRaycastFromAnchor) {
    raycastTargetT->SetPosition(
        MoveTowards(anchor, raycastTargetT->Position(), maxDistanceToRaycastFromAnchor));
    // Aims the ray through the pulled-in marker. With a reach of 2 and the finger 5 away, the
    // marker stops at 2, and a dot there is picked instead of the one under the finger.
    ray.direction = Normalized(raycastTargetT->Position() - ray.origin);
  }
  return DotOn(ray);
}

void DotConnectController::OnDotConnectItemRaycast(DotConnectItem& raycastedDotConnectItem) {
  DotConnectItem& dot = raycastedDotConnectItem;
  if (IsRaycastedDotTypeDifferentAsCurr(dot)) return;
  // On a chain A, B, C, going back to B drops C, while touching A or C changes nothing.
  if (IsRaycastedDotAllreadyConnected(dot)) {
    if (IsRaycastedDotPreviouslyConnected(dot)) RemoveLastDotItemFromList();
    return;
  }
  // Or a new chain's line would first flash toward where the last one ended.
  if (dotConnectedItems.empty()) raycastTargetT->SetPosition(dot.object().Position());
  dot.OnConnected();
  dotConnectedItems.emplace_back(dot);
}

// An empty chain counts as `Null` and takes a dot of any type.
bool DotConnectController::IsRaycastedDotTypeDifferentAsCurr(const DotConnectItem& item) const {
  const DotConnectItemType chain =
      dotConnectedItems.empty() ? DotConnectItemType::Null : dotConnectedItems.back()->type;
  return chain != DotConnectItemType::Null && chain != item.type;
}

bool DotConnectController::IsRaycastedDotAllreadyConnected(DotConnectItem& item) const {
  return std::ranges::count(dotConnectedItems, Ref(item)) > 0;
}

bool DotConnectController::IsRaycastedDotPreviouslyConnected(DotConnectItem& item) const {
  // The size is tested first, because subtracting 2 from a smaller unsigned size would wrap round.
  return dotConnectedItems.size() >= 2 && dotConnectedItems[dotConnectedItems.size() - 2] == Ref(item);
}

void DotConnectController::RemoveLastDotItemFromList() {
  dotConnectedItems.back()->OnDisconnected();
  dotConnectedItems.pop_back();
}

void DotConnectController::UpdateLineRenderer() const {
  _lineRenderer->points.clear();
  for (const auto& dot : dotConnectedItems) _lineRenderer->points.push_back(dot->object().Position());
}

void DotConnectController::UpdateLineRenderToRaycastPos() const {
  const Vec3 marker = raycastTargetT->Position();
  if (Distance(marker, _lineRenderer->points.back()) >= kShortestTail)
    _lineRenderer->points.push_back(marker);
}

void DotConnectController::OnRelease() {
  if (dotConnectedItems.size() >= 2) {
    DestroyAllGameObjectInList();
  } else {
    ClearList();
  }
  // Runs once the list is empty, so it leaves the line without points.
  UpdateLineRenderer();
}

void DotConnectController::DestroyAllGameObjectInList() {
  for (; !dotConnectedItems.empty(); dotConnectedItems.pop_back())
    dotConnectedItems.back()->object().Destroy();
}

void DotConnectController::ClearList() {
  while (!dotConnectedItems.empty()) RemoveLastDotItemFromList();
}

}  // namespace lf
