#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace lf {

/// Copies a ragdoll's bodies, colliders and joints onto the parts of the same names in another character.
/// A part that the character lacks is left out, with a warning.
class RagdollSetter : public Component {
 public:
  Ref<Object> ragdollParent;
  Ref<Object> objectReceiving;

  void setRagDoll(Object& recieveGO) const;
  void generateRagdollClone() const { setRagDoll(*objectReceiving); }
  static Object* RecursiveFindChild(const Object& parent, std::string_view childName);

 private:
  void OnStart() override { generateRagdollClone(); }
};

/// Scales a ragdoll's masses to one total, and keeps their proportions.
class RagdollMassAdjuster : public Component {
 public:
  static constexpr float SMALL_MASS_EPSILON = 1e-5f;

  Ref<Object> ragdollParent;

  static bool TooSmall(float m);
  void UpdateMass(float toMass) const;

 private:
  void OnStart() override;
};

}  // namespace lf
