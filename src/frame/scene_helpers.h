#pragma once

#include "engine/ui/canvas.h"

namespace lf {

class Label;
class TextField;

/// Holds an object at the rotation it started with, however its parent turns.
class KeepRotation : public Component {
 public:
  Ref<Object> rotator;

 private:
  void OnStart() override;
  void OnFrame() override;

  Quat startRotation = kNoRotation;
};

/// Stops the camera from drawing the game's own layers far away.
class EditLayerCullingDistance : public Component {
 public:
  Ref<Camera> mainCam;

 private:
  void OnStart() override;
};

/// Lets the player type a name, which is saved and shown on a tag.
class PlayerName : public Component {
 public:
  Ref<TextField> playerNameInputText;
  Ref<Label> playerNamePlaceholder;
  Ref<Label> playerNameTag;

  void processNameString();

 private:
  void OnStart() override;
};

/// A ray caster whose place among the others is set by hand.
class WorldRaycaster : public Raycaster {
 public:
  int SortOrder = 0;

  int SortOrderPriority() const override { return SortOrder; }
};

/// Shows its canvas through the main camera, and can let touches pass through it.
class WorldSpaceCanvas : public Component {
 public:
  bool interactable = false;

 private:
  void OnStart() override;
};

}  // namespace lf
