#pragma once

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/scene/world.h"

namespace lf {

class BlobShadow;
class Camera;
class GroundLight;
class Lighting;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class VirtualCamera;

/// Knows what there is to see in a world, and moves its cameras. It never touches GL: a `Renderer`
/// reads it to draw a frame.
class Graphics {
 public:
  /// In pixels. Whoever owns the window keeps it up to date.
  Vec2 screenSize{540, 960};
  /// Where the light painted on the ground is kept between runs; empty paints it afresh each time.
  std::filesystem::path bakeFolder;

  /// The camera that draws the screen: the first that is awake. Null if there is none.
  Camera* MainCamera() const;

  /// Every awake `T`, in the order they woke.
  template <class T>
  const std::vector<T*>& All() const {
    return std::get<std::vector<T*>>(lists);
  }

  /// The last step before drawing: virtual cameras follow, and the main camera takes their view.
  void MoveCameras();

  /// How many mesh renderers have woken so far: a leap tells that a scene has come.
  uint64_t RenderersWoken() const { return renderersWoken; }

  /// For measuring how much of some renderers reaches the screen, and never set in play: frames leave
  /// `renderers` out, or, `alone`, show them on the bare background and nothing else.
  struct Isolation {
    std::vector<const MeshRenderer*> renderers;
    bool alone = false;

    /// Whether a frame draws this one.
    bool Draws(const MeshRenderer& renderer) const {
      return alone == (std::ranges::find(renderers, &renderer) != renderers.end());
    }
  };
  Isolation isolation;

 private:
  template <class T>
  friend class Listed;

  template <class... T>
  using Lists = std::tuple<std::vector<T*>...>;

  Lists<BlobShadow, Camera, GroundLight, Lighting, LineRenderer, MeshRenderer, ParticleSystem, VirtualCamera>
      lists;
  uint64_t renderersWoken = 0;
};

/// A component that `Graphics` lists for as long as it is awake.
template <class T>
class Listed : public Component {
 protected:
  void OnEnable() override {
    List().push_back(static_cast<T*>(this));
    if constexpr (std::is_same_v<T, MeshRenderer>) ++world().template Service<Graphics>().renderersWoken;
  }
  void OnDisable() override { std::erase(List(), static_cast<T*>(this)); }

 private:
  std::vector<T*>& List() const {
    return std::get<std::vector<T*>>(world().template Service<Graphics>().lists);
  }
};

}  // namespace lf
