/*
 * Keeps the scene tree: parents and children, placement, activity and the components on each
 * object. Placement is worked out lazily: setters mark an object as moved, and readers go up to
 * the root and recompute on the way down whatever is out of date. Activity is pushed down at once
 * instead, first as flags over the branch and then as Refresh calls on the components touched.
 * Creation and destruction are only queued here, in lists that belong to the world.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/scene/guard.h"
#include "engine/scene/sequence_runner.h"
#include "engine/scene/type_name.h"
#include "engine/scene/world.h"

namespace lf {
namespace {

// An axis that is scaled to nothing maps to 0 instead of to infinity.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
  return value;
}

}  // namespace

Object::Object(World& world, std::string name) : name(std::move(name)), home(&world) {}

Object::~Object() = default;

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(fmt::format("\"{}\" has no child {}", name, index));
  }
  return *children[static_cast<size_t>(index)];
}

// Searches a child's whole branch before its next sibling, and does not test this object itself.
Object* Object::FindDescendant(std::string_view descendantName) const {
  for (Object* child : children) {
    if (child->name == descendantName) return child;
    if (Object* found = child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

Object& Object::AddChild(std::string childName, Vec3 position) {
  Object& child = home->Create(std::move(childName), position);
  child.layer = layer;
  // The position is meant relative to the parent: under an unturned, unscaled parent at x = 10, a
  // position of x = 2 ends up at 12 in the world.
  child.SetParent(this, Keep::LocalPlacement);
  return child;
}

void Object::SetParent(Object* newParent, Keep keep) {
  // Starts at `newParent` itself, so an object cannot become its own parent either. It throws
  // before anything has changed.
  for (const Object* ancestor = newParent; ancestor; ancestor = ancestor->parent) {
    if (ancestor == this) throw std::logic_error(fmt::format("\"{}\" cannot be its own ancestor", name));
  }
  if (keep == Keep::WorldPlacement) {
    // Read while `parent` is still the old one, since these getters go through it. A world scale
    // of 6 under a new parent of scale 2 becomes a local scale of 3.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    localPosition = newParent ? newParent->ToLocal(position) : position;
    localRotation = newParent ? glm::inverse(newParent->Rotation()) * rotation : rotation;
    localScale = newParent ? Unscaled(scale, newParent->Scale()) : scale;
  }
  if (parent) std::erase(parent->children, this);
  parent = newParent;
  if (parent) parent->children.push_back(this);
  // Needed even when the local placement is kept: the new parent's version may equal the one
  // remembered from the old parent, and a new root has no parent to compare with. RefreshPlacement
  // would then keep the old matrix.
  MarkMoved();
  RefreshActive();
}

void Object::SetLayerOfAll(int newLayer) {
  layer = newLayer;
  for (Object* child : children) child->SetLayerOfAll(newLayer);
}

void Object::SetActive(bool on) {
  activeSelf = on;
  RefreshActive();
}

// The whole branch changes state before any of its components hears of it.
void Object::RefreshActive() {
  std::vector<Component*> touched;
  MarkActive(touched);
  // Comes before the Refresh calls, so sequences are dealt with before any OnDisable runs.
  if (!active && !touched.empty()) home->sequences->StopInactive();
  for (Component* component : touched) component->Refresh();
}

void Object::MarkActive(std::vector<Component*>& touched) {
  const bool due = activeSelf && (!parent || parent->active);
  // An unchanged object ends the walk, as nothing below it can change either. If a parent is
  // switched on but a child has `activeSelf` off, that child's whole branch stays inactive and
  // untouched.
  if (due == active) return;
  // Set before going down, because each child reads its parent's `active`.
  active = due;
  for (const auto& component : components) {
    touched.push_back(component.get());
    // Its creation step may have to wait for the wiring to end.
    if (active && !component->created) home->toCreate.emplace_back(*component);
  }
  for (Object* child : children) child->MarkActive(touched);
}

void Object::Destroy() {
  // Listed once, however often Destroy is called.
  if (!doomed) home->destroyedObjects.push_back(this);
  doomed = true;
  home->anyDoomed = true;
}

void Object::SetLocalPosition(Vec3 position) {
  // An equal value leaves the version alone, so caches that rest on it stay valid.
  if (position == localPosition) return;
  localPosition = position;
  MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation) return;
  localRotation = rotation;
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  if (scale == localScale) return;
  localScale = scale;
  MarkMoved();
}

Quat Object::Rotation() const {
  RefreshPlacement();
  return worldRotation;
}

Vec3 Object::Scale() const { return parent ? parent->Scale() * localScale : localScale; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(parent ? glm::normalize(glm::inverse(parent->Rotation()) * rotation) : rotation);
}

const Mat4& Object::WorldMatrix() const {
  RefreshPlacement();
  return worldMatrix;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
  // Undoes position, rotation and scale in the reverse of the order in which the matrix applies
  // them. With position 10, no turn and scale 2, the point 16 becomes (16 - 10) / 2 = 3. The
  // conjugate is the inverse only for a rotation of unit length.
  return Unscaled(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

uint32_t Object::PlacementVersion() const {
  RefreshPlacement();
  return placementVersion;
}

// Only the object itself is marked: what lies below finds out from its parent's version when asked,
// so that moving an actor costs the same however many parts it has.
void Object::MarkMoved() { moved = true; }

void Object::RefreshPlacement() const {
  if (parent) {
    parent->RefreshPlacement();
    // Compared for inequality, not order, so a version that wraps around still counts as new. If
    // the parent goes from 4 to 5 while 4 is remembered here, this object recomputes and raises
    // its own version, which its children notice in turn.
    moved |= parent->placementVersion != parentVersion;
  }
  if (!moved) return;
  const glm::mat3 turn = glm::mat3_cast(localRotation);
  // The columns are the turned axes, each times its scale, and then the position: scale applies
  // first, then rotation, then translation.
  const Mat4 local(Vec4(turn[0] * localScale.x, 0), Vec4(turn[1] * localScale.y, 0),
                   Vec4(turn[2] * localScale.z, 0), Vec4(localPosition, 1));
  worldMatrix = parent ? parent->WorldMatrix() * local : local;
  // Built from rotations alone, so that scale does not get into it.
  worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
  if (parent) parentVersion = parent->placementVersion;
  ++placementVersion;
  moved = false;
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
  component->owner = this;
  component->home = home;
  home->components.push_back(component.get());
  component->serial = ++home->lastSerial;
  // The new component may take contacts that the others ignore, so Report has to ask again.
  deafTo = 0;
  home->toCreate.emplace_back(*component);
  return *components.emplace_back(std::move(component));
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("\"{}\" has no {}", name, TypeName(type)));
}

void Object::Send(std::string_view message) {
  // The count is fixed first, so components added by a handler miss this message. The index stays
  // valid if the vector grows, where an iterator would not.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (component.Running()) Guard(component, [&] { component.OnMessage(message); });
  }
}

void Object::Report(Contact contact, Collider& other) {
  const uint8_t bit = ContactBit(contact);
  if (deafTo & bit) return;
  bool deaf = true;
  const size_t count = components.size();
  for (size_t i = 0; i < count; ++i) {
    Component& component = *components[i];
    if (component.unheardContacts & bit) continue;
    if (component.Running()) {
      Guard(component, [&] {
        if (contact == Contact::Enter) component.OnEnter(other);
        if (contact == Contact::Stay) component.OnStay(other);
        if (contact == Contact::Leave) component.OnLeave(other);
      });
    }
    // A component that is not running and has not opted out keeps the object listening, since it
    // may take the contact later.
    deaf &= (component.unheardContacts & bit) != 0;
  }
  // If a handler added a component, Adopt has cleared `deafTo` and the newcomer has not been
  // asked, so the bit must not be set.
  if (deaf && components.size() == count) deafTo |= bit;
}

}  // namespace lf
