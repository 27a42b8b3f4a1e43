/*
 * Plays at random for a given time and then proves that the game can still be played on.
 * PlayMonkey lets a Monkey take weighted random turns, which touch the screen, the keyboard, the
 * clock, the connection and the focus, and may leave any of these in an odd state for the next
 * turn. FinishAHeist then has the autopilot complete a heist within a time limit, and throws if it
 * cannot. The monkey's choices come from one seeded generator, so a seed stands for a sequence of
 * choices as long as the game responds alike.
 */
#include "playtest/monkey.h"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>

#include "app/display.h"
#include "engine/physics/collider.h"
#include "frame/tags.h"
#include "heist/level_manager.h"
#include "playtest/autopilot.h"
#include "playtest/session.h"

namespace lf {
namespace {

// In seconds of the world's real time, so 15 minutes.
constexpr double kLongestWayToAHeistsEnd = 900;
/// Pressed as often as the others, it would soon turn every save into a new one.
constexpr std::string_view kWipingButton = "ConfirmReset";

class Monkey {
 public:
  // The inverted seed gives the monkey another sequence than a generator that is started with the
  // seed itself.
  Monkey(Session& session, uint64_t seed) : session(session), random(~seed) {}

  void Act() {
    // Walks down the table until the roll is used up: 0.3 less 0.24 for Press leaves 0.06, and
    // less 0.16 falls below zero, so Walk is chosen. The shares add up to 0.92, and the remaining
    // 0.08 ends in the wait.
    float roll = random.Value();
    for (const auto& [share, action] : kActions) {
      roll -= share;
      if (roll <= 0) return (this->*action)();
    }
    session.Wait(random.Range(0.1f, 3));
  }

  /// How often it has chosen each button.
  std::map<std::string, int> pressed;

 private:
  bool Chance(float share) { return random.Value() < share; }
  Vec2 Point() { return {random.Value(), random.Value()}; }

  void Tap() {
    // The finger may still be down from an earlier Drag, and a tap has to begin with a new touch.
    session.Lift();
    session.Touch(Point());
    session.Lift();
    session.Wait(random.Range(0.04f, 0.2f));
  }

  void Drag() {
    for (int leg = random.Int(1, 4); leg > 0; --leg) {
      session.Touch(Point());
      session.Wait(random.Range(0.02f, 0.6f));
    }
    // In three cases out of ten the finger stays down into the next turn.
    if (Chance(0.7f)) session.Lift();
  }

  /// To something that may react, or simply somewhere.
  void Walk() {
    const Object* player = session.world.FindByTag(tags::kPlayer);
    if (!player) return Drag();
    // The random point comes first and is there even without triggers, so the list is not empty
    // when it is picked from.
    std::vector<Vec3> goals = {player->Position() + random.InsideUnitSphere() * 20.0f};
    for (const Collider* collider : session.world.FindAll<Collider>()) {
      if (collider->IsTrigger() && !collider->Body()) goals.push_back(collider->object().Position());
    }
    const Vec3 goal = Chance(0.3f) ? goals.front() : random.Pick(goals);
    // The player is looked up again before each frame, since walking onto something may load a
    // scene that has none.
    for (int frames = random.Int(30, 300); frames > 0 && session.world.FindByTag(tags::kPlayer); --frames) {
      if (session.SteerToward(goal) < 0.5f) break;
    }
    session.Lift();
    session.Wait(random.Range(0.02f, 0.6f));
    if (Chance(0.5f)) Press();
  }

  /// Sometimes several times running, as an impatient thumb does.
  void Press() {
    std::vector<std::string> buttons = game.engine.widgets.VisibleButtons();
    std::erase_if(buttons, [this](const auto& name) {
      // Even when it could be pressed, the wiping button is dropped from nine choices in ten.
      return !session.CanPress(name) || (name == kWipingButton && Chance(0.9f));
    });
    if (buttons.empty()) return session.Step();
    // Asks before indexing, because indexing a map would add an entry of zero for buttons that
    // were only considered.
    const auto count = [this](const std::string& name) { return pressed.contains(name) ? pressed[name] : 0; };
    // Half the time it takes the button chosen least so far, so that rare ones get their turn
    // among those that are always there.
    const std::string button = Chance(0.5f) ? random.Pick(buttons) : std::ranges::min(buttons, {}, count);
    ++pressed[button];
    // Ends at the first press that fails, as the button may vanish or change after an earlier one.
    for (int times = Chance(0.3f) ? 4 : 1; times > 0 && session.TryPress(button);) --times;
    session.Wait(random.Range(0, 0.5f));
  }

  void UseKeyboard() {
    constexpr std::array kKeys = {Key::Space, Key::Enter, Key::Backspace, Key::Escape, Key::F1};
    // Besides digits there are a letter, a character outside ASCII, an unclosed tag and a byte
    // that is not valid UTF-8.
    constexpr std::array kTexts = {"1", "0", "-", ".5", "x", "大", "<color=", "\xFF"};
    Chance(0.5f) ? session.PressKey(random.Pick(kKeys)) : session.Type(random.Pick(kTexts));
  }

  void LookAway() {
    const bool minimised = Chance(0.5f);
    game.SetFocus(false);
    if (minimised) {
      game.SetPaused(true);
      // The clock runs on while the game is paused, as it does when a player returns after some
      // minutes.
      game.platform.clock.Advance(random.Range(1, 600));
      game.SetPaused(false);
    }
    session.Wait(random.Range(0.02f, 1));
    game.SetFocus(true);
  }

  void ChangeConnection() {
    game.platform.network.forced = Chance(0.7f);
    game.publisher.videosAvailable = Chance(0.8f);
  }

  void MoveClock() {
    constexpr std::array kJumps = {60.0, 299.0, 301.0, 1200.0, 86'400.0, 3e8};
    const double jump = random.Pick(kJumps);
    // Three times in ten the clock is set back instead of forward.
    game.platform.clock.Advance(Chance(0.7f) ? jump : -jump);
  }

  /// One long frame, as after a stall.
  void Stall() { game.Step(random.Range(0, 2)); }

  void Draw() { session.Draw().renderer.Finish(); }

  void LetThePilotPlay() {
    game.platform.network.forced = true;
    Autopilot pilot(session);
    pilot.watchVideos = Chance(0.5f);
    // It often snatches the game back just as a new choice appears, or it would hardly ever meet one.
    const double end = session.world.RealTime() + random.Range(1, 30);
    for (auto shown = game.engine.widgets.VisibleButtons(); session.world.RealTime() < end; pilot.Step()) {
      // Compares the buttons before and after the pilot's last step. When there are more than
      // before, in four cases out of ten the monkey takes over with a press of its own and ends
      // the pilot's turn.
      const auto before = std::exchange(shown, game.engine.widgets.VisibleButtons());
      if (shown.size() <= before.size() || Chance(0.6f)) continue;
      session.Wait(random.Range(0, 0.5f));
      return Press();
    }
    session.Lift();
  }

  /// Each with its share of the turns. In the rest it does nothing.
  static constexpr std::pair<float, void (Monkey::*)()> kActions[] = {
      {0.24f, &Monkey::Press},
      {0.16f, &Monkey::Walk},
      {0.1f, &Monkey::Tap},
      {0.08f, &Monkey::Drag},
      {0.04f, &Monkey::UseKeyboard},
      {0.04f, &Monkey::LookAway},
      {0.04f, &Monkey::ChangeConnection},
      {0.04f, &Monkey::MoveClock},
      {0.03f, &Monkey::Stall},
      {0.03f, &Monkey::Draw},
      {0.12f, &Monkey::LetThePilotPlay},
  };

  Session& session;
  Game& game = session.game;
  Random random;
};

}  // namespace

void PlayMonkey(Session& session, uint64_t seed, float minutes, std::ostream& out) {
  Monkey monkey(session, seed);
  const Scenes& scenes = session.game.engine.scenes;
  std::set<int> visited;
  for (const double end = session.world.RealTime() + minutes * 60; session.world.RealTime() < end;) {
    visited.insert(scenes.ActiveIndex());
    monkey.Act();
    // Nobody reads the news during the run, so it is thrown away each turn and does not pile up.
    session.TakeNews();
  }

  // The monkey may have cut the connection, and the final check is not meant to fail because of
  // that.
  session.game.platform.network.forced = true;
  // No heist can be reached from the scenes that stand apart, short of starting the game again.
  if (scenes.ActiveIndex() >= static_cast<int>(SceneId::Raft)) session.game.Start(SceneId::Hideout);
  FinishAHeist(session);
  out << nlohmann::ordered_json{{"seed", seed},
                                {"minutes", minutes},
                                {"loads", scenes.LoadCount()},
                                {"scenes", visited},
                                {"pressed", monkey.pressed}}
      << '\n'
      << std::flush;
}

void FinishAHeist(Session& session) {
  Autopilot pilot(session);
  const Scenes& scenes = session.game.engine.scenes;
  const double end = session.world.RealTime() + kLongestWayToAHeistsEnd;
  // Remembers the load count at which a heist outside the tutorial was settled, and runs until the
  // count changes. Settled at load 7, it goes on until load 8, so the scene after the heist must
  // really open.
  for (std::optional<int> settledIn; !settledIn || settledIn == scenes.LoadCount(); pilot.Step()) {
    const LevelManager* heist = LevelManager::In(session.world);
    if (heist && !heist->InTutorial() && heist->Settled()) settledIn = scenes.LoadCount();
    // The limit covers the whole way, including the walk from the heist's end to the next load.
    // The message names the visible buttons, to show where the pilot got stuck.
    if (session.world.RealTime() < end) continue;
    throw PlayError(fmt::format("dead end in scene {}, with the buttons {}", scenes.ActiveIndex(),
                                nlohmann::json(session.game.engine.widgets.VisibleButtons()).dump()));
  }
}

}  // namespace lf
