/*
 * Lets another program play the game by text. `Drive` reads a line, `CarryOut` picks the command
 * by its first word, and `Words` takes the arguments apart and refuses bad ones with a
 * `PlayError`. A refusal is answered and the session goes on; any other exception is answered too,
 * but then ends the drive. The session lives on from line to line, so each command starts where
 * the last one left the game.
 */
#include "playtest/drive.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/culture.h"
#include "playtest/autopilot.h"
#include "playtest/look.h"
#include "playtest/session.h"

namespace lf {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kLongestWait = 86'400;
constexpr float kFarthest = 10'000;
constexpr float kLongestClockJump = 1e10f;

/// The words of one line. What is not as it should be throws `PlayError`.
class Words {
 public:
  explicit Words(const std::string& line) : stream(line) {}

  // Gives an empty word at the end of the line, which `End` relies on and `Number` refuses.
  std::string Next() {
    std::string word;
    stream >> word;
    return word;
  }

  /// The rest of the line, blanks and all.
  std::string Text() {
    std::string text;
    // Skipping blanks at the end of the line leaves nothing for `getline` to read, so it fails and
    // a bare "press" is refused.
    if (!std::getline(stream >> std::ws, text)) throw PlayError("something is missing after the command");
    return text;
  }

  // Both bounds are allowed values.
  double Number(double lowest, double highest) {
    const std::string word = Next();
    const auto number = Culture().ParseDouble(word);
    if (!number || *number < lowest || *number > highest) {
      throw PlayError(fmt::format("\"{}\" is not a number from {} to {}", word, lowest, highest));
    }
    return *number;
  }

  Vec2 Pair(double lowest, double highest) {
    const double first = Number(lowest, highest);
    // Only the second number goes through `Last`, as the first must have something after it.
    return {first, Last(Number(lowest, highest))};
  }

  float Seconds() { return static_cast<float>(Last(Number(0, kLongestWait))); }

  bool Switch() {
    const std::string word = Last(Next());
    if (word != "on" && word != "off") throw PlayError(fmt::format("\"{}\" is neither on nor off", word));
    return word == "on";
  }

  void End() {
    if (const std::string word = Next(); !word.empty())
      throw PlayError(fmt::format("\"{}\" is too much", word));
  }

  // The value is read before `End` looks at what follows. "wait 1 2" reads 1, finds 2 and throws
  // before any time has passed.
  template <class T>
  T Last(T value) {
    End();
    return value;
  }

 private:
  std::istringstream stream;
};

Key KeyNamed(std::string name) {
  static const std::map<std::string, Key> keys = {{"space", Key::Space},   {"enter", Key::Enter},
                                                  {"return", Key::Enter},  {"backspace", Key::Backspace},
                                                  {"escape", Key::Escape}, {"f1", Key::F1}};
  // The cast to `unsigned char` is needed because `tolower` is undefined for negative values,
  // which a plain `char` may hold.
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  const auto found = keys.find(name);
  if (found == keys.end()) throw PlayError(fmt::format("the game has no use for a key \"{}\"", name));
  return found->second;
}

// Arguments are read in full before the session is called, so a line that is refused for its
// wording changes nothing in the game.
void CarryOut(Session& session, Words words, Json& answer) {
  const std::string command = words.Next();
  if (command == "wait") {
    session.Wait(words.Seconds());
  } else if (command == "touch") {
    session.Touch(words.Pair(0, 1));
    // Setting the finger down does not itself run a frame here, so one is stepped for the game to
    // take notice. Lifting it does the same.
    session.Step();
  } else if (command == "lift") {
    words.End();
    session.Lift();
    session.Step();
  } else if (command == "walk") {
    const Vec2 goal = words.Pair(-kFarthest, kFarthest);
    session.Walk(goal.x, goal.y);
  } else if (command == "press") {
    session.Press(words.Text());
  } else if (command == "key") {
    session.PressKey(KeyNamed(words.Text()));
  } else if (command == "type") {
    session.Type(words.Text());
  } else if (command == "autoplay") {
    // A new autopilot for each command, so it remembers nothing from an earlier one.
    Autopilot(session).Play(words.Seconds());
  } else if (command == "videos") {
    session.game.publisher.videosAvailable = words.Switch();
  } else if (command == "network") {
    session.game.platform.network.forced = words.Switch();
  } else if (command == "clock") {
    session.game.platform.clock.Advance(words.Last(words.Number(-kLongestClockJump, kLongestClockJump)));
  } else if (command == "shot") {
    session.Shot(words.Text());
  } else if (command == "look") {
    words.End();
    // Adds what was seen beside the "ok" that is already in the answer.
    answer.update(Look(session));
  } else {
    throw PlayError(fmt::format("there is no command \"{}\"", command));
  }
}

}  // namespace

void Drive(Session& session, std::istream& commands, std::ostream& answers) {
  const auto reply = [&](const Json& answer) {
    // Text that is not valid UTF-8 would make a strict `dump` throw, so bad bytes are replaced.
    // The flush lets the other side wait for each answer before it sends the next command.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
  };
  for (std::string line; std::getline(commands, line);) {
    // On a line of blanks nothing is found, and `npos + 1` wraps round to 0, so the whole line is
    // erased. Such a line gets no answer.
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (line.empty()) continue;
    try {
      Json answer = {{"ok", true}};
      CarryOut(session, Words(line), answer);
      reply(answer);
    } catch (const std::exception& fault) {
      // A fresh object, so nothing that the failed command had put in `answer` gets out.
      reply({{"ok", false}, {"error", fault.what()}});
      if (!dynamic_cast<const PlayError*>(&fault)) throw;
    }
  }
}

}  // namespace lf
