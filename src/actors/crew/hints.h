#pragma once

#include "engine/scene/object.h"

namespace lf {

/// Keeps its object level and turned toward the export zone.
class ExportArrow : public Component {
 public:
  Ref<Object> target;

 private:
  void OnFrame() override {
    object().SetRotation(LookRotation(Flat(target->Position() - object().Position())));
  }
};

/// Keeps its object with the player, at a height of its own.
class Guide : public Component {
 public:
  Ref<Object> player;
  float yPos = 0;

 private:
  void OnAfterFrame() override { object().SetPosition(Flat(player->Position()) + kUp * yPos); }
};

}  // namespace lf
