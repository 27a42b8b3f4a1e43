/*
 * Turns the state of a running game into one JSON object: scene and time, visible labels and
 * buttons, actors, valuables, and the log, sounds and publisher calls since the last look. Look
 * collects the parts through the small converters above it, and measured values pass through
 * Number, which keeps the output short. Reading has a side effect, since the news is taken from
 * the session and will not be in the next look.
 */
#include "playtest/look.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "actors/loot/painting.h"
#include "actors/loot/statue.h"
#include "frame/tags.h"
#include "platform/input.h"
#include "playtest/seen.h"
#include "playtest/session.h"

namespace lf {
namespace {

using Json = nlohmann::ordered_json;

/// To three decimals, and a whole number without any.
Json Number(double value) {
  const double rounded = std::round(value * 1000) / 1000;
  // The bound keeps the cast to an integer in range and sends infinity down the other branch. So
  // 2.0004 becomes 2, and 1.23456 becomes 1.235.
  const bool whole = rounded == std::floor(rounded) && std::abs(rounded) < 1e15;
  return whole ? Json(static_cast<int64_t>(rounded)) : Json(rounded);
}

Json PositionOf(const Object& object) {
  const Vec3 position = object.Position();
  // Three numbers in braces make a JSON array; the library makes an object only from pairs that
  // begin with a string.
  return {Number(position.x), Number(position.y), Number(position.z)};
}

/// Each with the share of its figure that the frame shows.
Json Actors(Session& session) {
  std::vector<const Object*> found;
  for (const auto& object : session.world.Objects()) {
    const std::string& tag = object->tag;
    if (object->Active() && (tag == tags::kPlayer || tag == tags::kCompanion || tag == tags::kEnemy))
      found.push_back(object.get());
  }
  // One call for all of them, with the shares read back by index below, so `found` must not be
  // reordered in between.
  const std::vector<Seen> seen = SeenOf(session, found);
  Json actors = Json::array();
  for (size_t i = 0; i < found.size(); ++i) {
    actors.push_back(
        {{"tag", found[i]->tag}, {"position", PositionOf(*found[i])}, {"seen", Number(seen[i].Share())}});
  }
  return actors;
}

/// Those that are still to be taken.
Json Valuables(const World& world) {
  Json valuables = Json::array();
  for (const Valuable* valuable : world.FindAll<Valuable>()) {
    if (valuable->picked) continue;
    const Object& object = valuable->object();
    // Whatever is neither a painting nor a statue is reported as loot.
    const char* kind = object.Find<Painting>() ? "painting" : (object.Find<Statue>() ? "statue" : "loot");
    valuables.push_back(
        {{"kind", kind}, {"worth", Number(valuable->worth)}, {"position", PositionOf(object)}});
  }
  return valuables;
}

/// As fractions of the screen from its top left corner.
Json RectOf(const Rect& bounds, Vec2 screen) {
  const Vec2 size = bounds.Size() / screen;
  // Bounds are measured from the bottom, so the top edge is flipped: max.y of 900 on a screen 1000
  // high gives 0.1.
  return {Number(bounds.min.x / screen.x), Number(1 - bounds.max.y / screen.y), Number(size.x),
          Number(size.y)};
}

}  // namespace

Json Look(Session& session) {
  const Engine& engine = session.game.engine;
  const Session::News news = session.TakeNews();
  const Vec2 screen = engine.world.Service<Input>().ScreenSize();
  Json labels = Json::array();
  Json buttons = Json::array();
  for (const Widgets::Placed& placed : engine.widgets.VisiblePlaced()) {
    Json entry = {{"name", placed.name}};
    // Buttons carry no text, only the name by which they are pressed.
    if (!placed.button) entry["text"] = placed.text;
    entry["rect"] = RectOf(placed.bounds, screen);
    entry["layer"] = placed.inWorld ? "world" : "hud";
    (placed.button ? buttons : labels).push_back(std::move(entry));
  }
  Json calls = Json::array();
  // Each call arrives as JSON text. Parsing nests it as a value instead of a quoted string, and
  // throws if the text is malformed.
  for (const std::string& call : news.publisher) calls.push_back(Json::parse(call));

  return {{"scene", engine.scenes.ActiveIndex()},
          {"time", Number(engine.world.Time())},
          {"labels", labels},
          {"buttons", buttons},
          {"actors", Actors(session)},
          {"valuables", Valuables(engine.world)},
          {"log", news.log},
          {"sounds", news.sounds},
          {"publisher", calls}};
}

}  // namespace lf
