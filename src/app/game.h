#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/engine.h"
#include "frame/scene_id.h"
#include "platform/platform.h"
#include "publisher/local_publisher.h"
#include "publisher/publisher_screens.h"

namespace lf {

struct GameOptions {
  PlatformOptions platform;
  uint64_t seed = 1;
  glm::ivec2 size = Input::kDefaultScreenSize;
  SceneId scene = SceneId::Hideout;
  /// The hideout shows its town map.
  bool townMap = false;
  /// F1 opens the debug screen.
  bool debug = false;
  /// Where baked navigation and the light on the ground are kept between runs; empty bakes every map afresh.
  std::filesystem::path bakeFolder;
};

/// The whole game but for its drawing. One lives at a time, and each is like a new run of the program.
class Game {
 public:
  /// No scene is loaded yet, so the save can still be looked at or changed.
  explicit Game(const GameOptions& options);
  ~Game();

  /// Loads a scene at once.
  void Start(SceneId scene);
  /// One frame, as `Engine::Step` runs it.
  void Step(float realSeconds, const Engine::DrawFrame& draw = {});

  /// Losing it lifts the finger.
  void SetFocus(bool on);
  /// No frames may be stepped while it is paused.
  void SetPaused(bool on);

  Platform platform;
  Engine engine;
  const std::unique_ptr<PublisherScreens> screens;
  LocalPublisher publisher;

 private:
  bool debug;
  bool focused = true;
  bool paused = false;
};

}  // namespace lf
