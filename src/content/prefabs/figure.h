#pragma once

#include "content/models/people.h"
#include "engine/animation/animator.h"
#include "engine/animation/hand_ik.h"
#include "engine/render/mesh_renderer.h"

namespace lf {

/// An actor's root is this far above the floor, whatever its size, so that everybody aims level.
inline constexpr float kActorHeight = 1;

/// A person's rig, looks and ragdoll, without any rules.
struct Figure {
  /// What the rules turn. The ragdoll's bodies lie below it.
  Object& modelHolder;
  FigureRenderer& renderer;
  /// Takes the floats "Move_Forward" and "Move_Side", and the bool "Attack".
  Animator& animator;
  HandIk& ik;
  /// These two are centred on the head and on the palm.
  Object& head;
  Object& rightHand;
  /// Level at the grip of a gun, bobbing with the body. While it is active the figure stands to shoot.
  Object& gunMount;
};

/// Adds a figure under `actor`, as its next child, standing `kActorHeight` below it.
Figure AddFigure(Object& actor, Costume costume, float scale = 1);
/// Puts a baton in its right hand.
Object& AddBaton(const Figure& figure);

}  // namespace lf
