#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace lf {

/// One cell of wall. It tells its material which of its sides face a room.
class Wall : public Component {
 public:
  bool forward = false;
  bool right = false;
  bool back = false;
  bool left = false;
  MaterialPtr material;

 private:
  void OnStart() override;
};

}  // namespace lf
