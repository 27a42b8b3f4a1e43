/*
 * Small scene components that do their setup once at the start; the rotation keeper also writes
 * its saved rotation back on each frame. The name field saves its text after each edit, cut to
 * length first.
 */
#include "frame/scene_helpers.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "frame/keys.h"

namespace lf {
namespace {

constexpr int kCulledLayers = 15;
constexpr float kCullDistance = 56.7f;
constexpr int kLongestName = 20;

/// As many whole characters of a UTF-8 text as fit into this many 16-bit units.
std::string CutToUnits(const std::string& text, int units) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool continues = (byte & 0xC0) == 0x80;
    // A lead byte of 0xF0 or more begins a character that takes two 16-bit units. With 1 unit left
    // it brings the count to -1, and the cut falls before that byte, never inside a character.
    if (!continues) units -= byte >= 0xF0 ? 2 : 1;
    if (units < 0) return text.substr(0, i);
  }
  return text;
}

}  // namespace

void KeepRotation::OnStart() { startRotation = rotator->Rotation(); }

void KeepRotation::OnFrame() { rotator->SetRotation(startRotation); }

void EditLayerCullingDistance::OnStart() {
  mainCam->layerCullDistances = {};
  std::fill_n(mainCam->layerCullDistances.begin(), kCulledLayers, kCullDistance);
}

void PlayerName::OnStart() { playerNameTag->text = playerNamePlaceholder->text = prefs().Get(keys::kName); }

void PlayerName::processNameString() {
  playerNameTag->text = playerNameInputText->text = CutToUnits(playerNameInputText->text, kLongestName);
  prefs().Set(keys::kName, playerNameTag->text);
}

void WorldSpaceCanvas::OnStart() {
  object().Get<Canvas>().eventCamera = world().Service<Graphics>().MainCamera();
  // The camera is set before this return, so both kinds of canvas get it.
  if (interactable) return;
  if (auto* raycaster = object().Find<Raycaster>()) raycaster->DestroyComponent();
  DestroyComponent();
}

}  // namespace lf
