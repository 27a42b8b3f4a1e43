#include "playtest/session.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/display.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "frame/tags.h"

namespace lf {
namespace {

constexpr float kWalkSeconds = 30;
constexpr float kArrivalDistance = 0.3f;
/// The stick is eased off within this distance of the goal, so as not to overshoot it.
constexpr float kBrakingDistance = 1.2f;
constexpr float kCornerReach = 0.25f;
/// Clear of the player, and of where the scenes put their buttons. The first is the usual one; the
/// others are tried in turn while a panel lies under the thumb.
constexpr std::array kThumbRests = {Vec2(0.2f, 0.7f), Vec2(0.8f, 0.7f), Vec2(0.5f, 0.85f), Vec2(0.2f, 0.45f),
                                    Vec2(0.8f, 0.45f)};

int Frames(float seconds) { return static_cast<int>(std::lround(seconds / kFixedStep)); }

}  // namespace

Session::Session(const GameOptions& options) : game(options) {
  game.engine.audio.onPlay = [this](const AudioSource& source) {
    if (!source.loop) news.sounds.push_back(source.clip->Name());
  };
  game.publisher.onRecord = [this](const auto& record) { news.publisher.push_back(record.dump()); };
}

Session::~Session() {
  game.engine.audio.onPlay = nullptr;
  game.publisher.onRecord = nullptr;
}

void Session::Step() {
  if (beforeFrame) beforeFrame();
  game.Step(kFixedStep, draw);
  if (afterFrame) afterFrame();
}

void Session::Wait(float seconds) {
  for (int left = Frames(seconds); left > 0; --left) Step();
}

bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (int left = Frames(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Session::Touch(Vec2 point) {
  Input& input = game.platform.input;
  input.Touch(Vec2(point.x, 1 - point.y) * Vec2(input.ScreenSize()));
}

void Session::Lift() {
  // A thumb that meant to steer and landed on a button slides off it, and does not click it.
  if (steering && game.platform.input.Claimed()) Touch({-1, -1});
  game.platform.input.Lift();
  steering = false;
}

void Session::Steer(Vec3 direction) {
  Input& input = game.platform.input;
  const auto* joystick = world.Find<FloatingJoystick>();
  if (!joystick || !joystick->Held() || !steering) {
    // A thumb that came down on a panel moves nobody: the next one comes down elsewhere.
    if (steering && joystick) thumbRest = (thumbRest + 1) % kThumbRests.size();
    Lift();
    steering = !input.FingerDown();
    if (steering) Touch(kThumbRests[thumbRest]);
    return Step();
  }
  const Vec2 screen = input.ScreenSize();
  const float pixelsPerUnit = std::min(screen.x / kScreenCanvasSize.x, screen.y / kScreenCanvasSize.y);
  Touch(kThumbRests[thumbRest] + Vec2(direction.x, -direction.z) * joystick->range * pixelsPerUnit / screen);
  Step();
}

float Session::SteerToward(Vec3 goal) {
  const Vec3 position = Player().Position();
  Vec3 next = goal;
  // The thieves' own surface, where there is one, keeps the way off the doors that open for guards only.
  const NavSurface* surface = game.engine.navigation.Surface(NavKind::Crew);
  if (!surface) surface = game.engine.navigation.Surface(NavKind::General);
  if (surface) {
    const std::vector<Vec3> corners = surface->FindPath(position, goal).corners;
    // The first corner is where the player stands, and the last may fall short of the goal.
    for (size_t i = corners.size(); i > 2; --i) {
      if (HorizontalDistance(position, corners[i - 2]) > kCornerReach) next = corners[i - 2];
    }
  }
  const float distance = HorizontalDistance(position, goal);
  Steer(Normalized(Flat(next - position)) * Clamp01(distance / kBrakingDistance));
  return distance;
}

void Session::Walk(float x, float z) {
  const int load = game.engine.scenes.LoadCount();
  bool over = false;
  for (int left = Frames(kWalkSeconds); left > 0 && !over; --left) {
    over = SteerToward({x, 0, z}) <= kArrivalDistance || game.engine.scenes.LoadCount() != load;
  }
  Lift();
  Step();
  if (over) return;
  const Vec3 position = Player().Position();
  throw PlayError(fmt::format("the player got no further than {:.1f} {:.1f}", position.x, position.z));
}

bool Session::CanPress(std::string_view button) const {
  return game.engine.widgets.ReachOf(button).state == Widgets::Reach::State::Pressable;
}

void Session::LetGo() {
  Lift();
  if (game.platform.input.FingerDown()) Step();
}

void Session::Press(std::string_view button) {
  Input& input = game.platform.input;
  LetGo();

  using enum Widgets::Reach::State;
  const auto [state, point] = game.engine.widgets.ReachOf(button);
  if (state != Pressable) {
    const char* reason = state == Hidden ? "hidden" : (state == Covered ? "covered" : "disabled");
    throw PlayError(fmt::format("the button \"{}\" is {}", button, reason));
  }
  input.Touch(point);
  Step();
  // A button that is still sliding in is followed.
  if (CanPress(button)) input.Touch(game.engine.widgets.ReachOf(button).point);
  Lift();
  Step();
}

bool Session::TryPress(std::string_view button) {
  if (!CanPress(button)) return false;
  // The frame that sees the finger lift may take the button away.
  LetGo();
  if (!CanPress(button)) return false;
  Press(button);
  return true;
}

void Session::PressKey(Key key) {
  game.platform.input.PressKey(key);
  Step();
}

void Session::Type(std::string_view text) {
  game.platform.input.Type(text);
  Step();
}

std::optional<std::string> Session::LabelText(std::string_view name) const {
  for (auto& label : game.engine.widgets.VisibleLabels()) {
    if (label.name == name) return std::move(label.text);
  }
  return std::nullopt;
}

Session::News Session::TakeNews() { return std::exchange(news, {}); }

Display& Session::Draw(const CrowdSteps* arrangeLabels) {
  if (!display) {
    display =
        std::make_unique<Display>(WindowOptions{.size = game.platform.input.ScreenSize(), .offscreen = true});
  }
  if (arrangeLabels) {
    display->Draw(world, *arrangeLabels);
  } else {
    display->Draw(world);
  }
  return *display;
}

void Session::Shot(const std::filesystem::path& file) {
  const Bitmap picture = Draw().renderer.ReadPixels();
  try {
    picture.SavePng(file);
  } catch (const std::runtime_error& fault) {
    throw PlayError(fault.what());
  }
}

Object& Session::Player() const {
  Object* player = world.FindByTag(tags::kPlayer);
  if (!player) throw PlayError("there is no player to steer");
  return *player;
}

}  // namespace lf
