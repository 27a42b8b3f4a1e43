#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/log.h"

namespace lf {

class Display;

/// Something that a finger cannot do just now. The game is unharmed, and can be played on.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A game that is played without a window, as fast as it will run, and touched only as a finger can.
class Session {
 public:
  /// What has happened since the last `TakeNews`.
  struct News {
    std::vector<std::string> log;
    std::vector<std::string> sounds;
    /// Each is the JSON text of one call.
    std::vector<std::string> publisher;
  };

  /// Called before every frame.
  std::function<void()> beforeFrame;
  /// Called within every frame, when it is ready to be seen, as `Engine::Step` calls it. Without it
  /// frames are not drawn.
  Engine::DrawFrame draw;
  /// Called after every frame.
  std::function<void()> afterFrame;

  /// No scene is loaded until `game.Start`.
  explicit Session(const GameOptions& options);
  ~Session();

  void Step();
  void Wait(float seconds);
  /// Returns false if `condition` has not come to hold within `seconds`.
  bool WaitUntil(const std::function<bool()>& condition, float seconds);

  // These two only move the finger: the next frame sees it.
  /// Puts or drags it, in fractions of the screen from its top left.
  void Touch(Vec2 point);
  void Lift();

  /// Holds the joystick toward a direction on the ground, fully at length 1. It takes one frame.
  void Steer(Vec3 direction);
  /// The same, along the player's path to `goal`. Returns the horizontal distance that is left.
  float SteerToward(Vec3 goal);
  /// Steers there and lifts the finger, or stops when the scene changes. Throws `PlayError` after 30 s.
  void Walk(float x, float z);

  bool CanPress(std::string_view button) const;
  /// Taps where it is drawn. Throws `PlayError` if it is hidden, covered or disabled.
  void Press(std::string_view button);
  /// Presses it if it can be pressed, and tells whether it could.
  bool TryPress(std::string_view button);
  void PressKey(Key key);
  void Type(std::string_view text);

  /// The text of the first visible label of that name.
  std::optional<std::string> LabelText(std::string_view name) const;
  News TakeNews();

  /// Draws the game as it stands, without moving it on but for `arrangeLabels`, which a frame hands over.
  Display& Draw(const CrowdSteps* arrangeLabels = nullptr);
  void Shot(const std::filesystem::path& file);

  Game game;
  World& world = game.engine.world;

 private:
  Object& Player() const;
  /// Lifts the finger, and lets a frame see it if it was down: lifting on a button presses that one.
  void LetGo();

  News news;
  LogTap tap{[this](LogLevel, std::string_view line) { news.log.emplace_back(line); }};
  std::unique_ptr<Display> display;
  /// The finger went down where `Steer` puts it.
  bool steering = false;
  /// Which of the places for the thumb it uses.
  size_t thumbRest = 0;
};

}  // namespace lf
