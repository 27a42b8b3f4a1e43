#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace lf {

class World;

/// The scenes of a build by index, and the loads that have been asked for. An index may be given as
/// a number or as a value of the game's own enumeration.
class Scenes {
 public:
  /// Makes and wires a scene's objects. A `DataError` that it throws ends the program.
  using Builder = std::function<void(World&)>;

  explicit Scenes(World& world) : world(world) {}

  template <class Index>
  void Register(Index index, Builder builder) {
    builders[static_cast<int>(index)] = std::move(builder);
  }

  /// Replaces all loaded scenes at the end of the frame.
  template <class Index>
  void Load(Index index) {
    pending = Checked(static_cast<int>(index));
  }

  /// Adds a scene to the loaded ones: before anything starts if a creation step of a loading scene
  /// asks, otherwise at the end of the frame.
  template <class Index>
  void LoadAdditive(Index index) {
    pendingAdditive.push_back(Checked(static_cast<int>(index)));
  }

  /// The scene last loaded alone; -1 before the first.
  int ActiveIndex() const { return active; }
  /// Rises with every load that replaces the scenes.
  int LoadCount() const { return loadCount; }

  /// Carries out the loads asked for, and starts what they made.
  void LoadPending();

 private:
  int Checked(int index) const;
  void Build(int index);

  World& world;
  std::map<int, Builder> builders;
  std::optional<int> pending;
  std::vector<int> pendingAdditive;
  int active = -1;
  int loadCount = 0;
};

}  // namespace lf
