#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lf {

template <class T>
class Ref;

/// Something that a `Ref` can name. It holds a slot, whose generation moves on when it is destroyed.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked();
  ~Tracked();

 private:
  template <class T>
  friend class Ref;

  [[noreturn]] static void ThrowEmptyRef();

  static std::vector<uint32_t> generations;
  static std::vector<uint32_t> freeSlots;

  uint32_t slot;
};

/// A stored reference to an object or a component. It is empty once its target is destroyed, and
/// using an empty one throws, so it never dangles. `T` may be incomplete where a `Ref` is only held.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) : target(target) {
    if (!target) return;
    slot = static_cast<const Tracked*>(target)->slot;
    generation = Tracked::generations[slot];
  }
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  /// Null if empty.
  T* Get() const { return target && Tracked::generations[slot] == generation ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    T* live = Get();
    if (!live) Tracked::ThrowEmptyRef();
    return *live;
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target = nullptr;
  uint32_t slot = 0;
  uint32_t generation = 0;
};

}  // namespace lf
