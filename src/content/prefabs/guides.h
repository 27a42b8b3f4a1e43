#pragma once

#include "engine/animation/animator.h"

// What shows a new player the way.
namespace lf {

/// Bobs over a place on the floor while its bool "Show" is set.
Animator& AddGuideArrow(Object& parent, Vec3 position);
/// A striped bar along x that stops the player and nobody else.
Object& AddGuideBarrier(Object& parent, Vec3 position, float width, float yaw = 0);

}  // namespace lf
