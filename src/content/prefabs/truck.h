#pragma once

#include "engine/animation/animator.h"

namespace lf {

class World;

struct Truck {
  /// On the floor, with the nose toward its +z. The van is 2.6 wide and reaches 2.8 ahead and behind.
  Object& root;
  /// Its state "TruckOutHideout" shuts the doors and drives off, ahead and then to the right, in 1.8 s.
  Animator& animator;
  /// Behind the open rear doors, at the height of an actor's root: where carriers deliver.
  Object& exportPos;
};

/// The getaway van, idling, as a new root object. It is solid and is baked as furniture.
Truck AddTruck(World& world, Vec3 position = {}, float yaw = 0);

}  // namespace lf
