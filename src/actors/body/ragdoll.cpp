/*
 * Switches an actor's model between animation and simulation, and disposes of the corpse. Gather
 * must come first, as it records the parts and their local pose that GoLimp and Stiffen work on.
 * LayDown makes the actor limp, and DissolveAway later fades the model and destroys the actor.
 */
#include "actors/body/ragdoll.h"

#include "engine/scene/world.h"
#include "frame/layers.h"

namespace lf {
namespace {

constexpr float kDissolveRate = 0.5f;

}  // namespace

// Appends to the lists, so it is meant to run once for each ragdoll.
void Ragdoll::Gather(Object& modelHolder) {
  for (RigidBody* body : modelHolder.FindAllBelow<RigidBody>()) {
    parts.push_back({body, body->object().LocalPosition(), body->object().LocalRotation()});
  }
  for (Collider* collider : modelHolder.FindAllBelow<Collider>()) colliders.emplace_back(collider);
  SetLimp(false);
}

void Ragdoll::GoLimp() { SetLimp(true); }

void Ragdoll::Stiffen() {
  // The bodies go kinematic before the pose is restored, so the simulation no longer drives them.
  SetLimp(false);
  for (const Part& part : parts) {
    part.body->object().SetLocalPosition(part.position);
    part.body->object().SetLocalRotation(part.rotation);
  }
}

void Ragdoll::SetLimp(bool limp) {
  for (const Part& part : parts) part.body->SetKinematic(!limp);
  for (const Ref<Collider>& collider : colliders) collider->SetTrigger(!limp);
}

void LayDown(Object& actor, Ragdoll& ragdoll) {
  ragdoll.GoLimp();
  for (Outline* outline : actor.FindAllBelow<Outline>()) outline->SetEnabled(false);
  actor.SetLayerOfAll(layers::kDead);
}

Sequence DissolveAway(Ref<Object> actor, Ref<MeshRenderer> model, float delay, const bool* paused) {
  co_await Seconds(delay);
  float deathFactor = 0;
  while (deathFactor < 1) {
    // The flag is read anew each frame, and while it is set the factor keeps its value.
    if (!paused || !*paused) {
      model->OwnMaterial()->SetFloat(kDissolveFactor, deathFactor);
      deathFactor += kDissolveRate * actor->world().DeltaTime();
    }
    co_await NextFrame();
  }
  actor->Destroy();
}

}  // namespace lf
