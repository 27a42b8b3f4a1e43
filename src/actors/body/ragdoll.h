#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace lf {

/// The bodies and colliders below an actor's model: posed by the animation while the actor lives,
/// and by the simulation once it is dead.
class Ragdoll {
 public:
  /// Takes the parts that are there now, and leaves them to the animation.
  void Gather(Object& modelHolder);
  void GoLimp();
  /// Also puts every part back where it was gathered.
  void Stiffen();

 private:
  struct Part {
    Ref<RigidBody> body;
    Vec3 position;
    Quat rotation;
  };

  void SetLimp(bool limp);

  std::vector<Part> parts;
  std::vector<Ref<Collider>> colliders;
};

/// Turns an actor into a corpse: limp, without outlines, and out of the way of the living.
void LayDown(Object& actor, Ragdoll& ragdoll);

/// Waits, dissolves the model over two seconds, and destroys the actor. The dissolve stands still while
/// `paused` is set; it points into the component that runs the sequence, so it lives as long.
Sequence DissolveAway(Ref<Object> actor, Ref<MeshRenderer> model, float delay, const bool* paused = nullptr);

}  // namespace lf
