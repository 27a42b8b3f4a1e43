#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace lf {

inline constexpr std::string_view kUntagged = "Untagged";

/// Which of its placements an object keeps when it changes parent.
enum class Keep { WorldPlacement, LocalPlacement };

enum class Contact { Enter, Stay, Leave };

/// A node of the scene: a name, a placement under a parent, and components. The world owns it.
class Object final : public Tracked {
  // The placement comes first: every frame walks it, so it is packed into as few cache lines as it
  // fits in, with what a move touches in the first.
  Object* parent = nullptr;
  std::vector<Object*> children;
  mutable bool moved = true;
  bool activeSelf = true;
  bool active = true;
  bool doomed = false;
  bool persistent = false;
  /// The kinds of contact that none of its components takes.
  uint8_t deafTo = 0;
  mutable uint32_t placementVersion = 0;
  /// The parent's version that the world placement was last worked out from.
  mutable uint32_t parentVersion = 0;
  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  mutable Quat worldRotation = kNoRotation;
  mutable Mat4 worldMatrix{1};

 public:
  std::string name;
  std::string tag{kUntagged};
  int layer = 0;  ///< From 0 to 31. A new child starts on its parent's layer.

  ~Object();

  World& world() const { return *home; }

  Object* Parent() const { return parent; }
  const std::vector<Object*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws if there is no such child.
  Object& Child(int index) const;
  /// Depth first, inactive ones included; null if there is none.
  Object* FindDescendant(std::string_view descendantName) const;
  Object& AddChild(std::string childName, Vec3 position = {});
  /// Becomes the last child of `newParent`, or a root for null.
  void SetParent(Object* newParent, Keep keep = Keep::WorldPlacement);
  /// Moves this object and all below it, inactive ones too.
  void SetLayerOfAll(int newLayer);

  bool ActiveSelf() const { return activeSelf; }
  /// Active itself, and so is every ancestor.
  bool Active() const { return active; }
  void SetActive(bool on);

  /// Destroys this object and all below it at the end of the frame.
  void Destroy();
  /// It or an ancestor is waiting to be destroyed.
  bool Doomed() const { return doomed || (parent && parent->Doomed()); }
  /// Lets this root object outlive scene loads.
  void KeepAcrossScenes() { persistent = true; }

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  /// Exact unless a turned object stands under an unevenly scaled one.
  Vec3 Scale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  /// Changes whenever the world placement may have, so that others can cache what follows from it.
  uint32_t PlacementVersion() const;

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The first component that is a `T` (a class or an interface), or null.
  template <class T>
  T* Find() const {
    for (const auto& component : components) {
      if (T* found = CastComponent<T>(*component)) return found;
    }
    return nullptr;
  }

  /// Like `Find`, but throws if there is none.
  template <class T>
  T& Get() const {
    T* found = Find<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  /// Every `T` on this object and below it, depth first, inactive ones included.
  template <class T>
  std::vector<T*> FindAllBelow() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  /// Calls `OnMessage` on every running component of this object.
  void Send(std::string_view message);
  /// How the physics tells this object's running components of a trigger contact.
  void Report(Contact contact, Collider& other);

 private:
  friend class Component;
  friend class World;

  Object(World& world, std::string name);

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components) {
      if (T* match = CastComponent<T>(*component)) found.push_back(match);
    }
    for (const Object* child : children) child->Collect(found);
  }

  static constexpr uint8_t ContactBit(Contact contact) {
    return static_cast<uint8_t>(1u << static_cast<int>(contact));
  }

  Component& Adopt(std::unique_ptr<Component> component);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  void RefreshActive();
  void MarkActive(std::vector<Component*>& touched);
  void MarkMoved();
  void RefreshPlacement() const;

  World* home;
  std::vector<std::unique_ptr<Component>> components;
};

}  // namespace lf
