#include "playtest/look.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "frame/tags.h"
#include "playtest/session.h"

namespace lf {
namespace {

using Json = nlohmann::ordered_json;

double Rounded(double value) { return std::round(value * 1000) / 1000; }

Json PositionOf(const Object& object) {
  const Vec3 position = object.Position();
  return {Rounded(position.x), Rounded(position.y), Rounded(position.z)};
}

Json Actors(const World& world) {
  Json actors = Json::array();
  for (const auto& object : world.Objects()) {
    const std::string& tag = object->tag;
    if (object->Active() && (tag == tags::kPlayer || tag == tags::kCompanion || tag == tags::kEnemy)) {
      actors.push_back({{"tag", tag}, {"position", PositionOf(*object)}});
    }
  }
  return actors;
}

}  // namespace

Json Look(Session& session) {
  const Engine& engine = session.game.engine;
  const Session::News news = session.TakeNews();
  Json labels = Json::array();
  for (const auto& [name, text] : engine.widgets.VisibleLabels()) labels.push_back({{"name", name}, {"text", text}});
  Json calls = Json::array();
  for (const std::string& call : news.publisher) calls.push_back(Json::parse(call));

  return {{"scene", engine.scenes.ActiveIndex()},
          {"time", Rounded(engine.world.Time())},
          {"labels", labels},
          {"buttons", engine.widgets.VisibleButtons()},
          {"actors", Actors(engine.world)},
          {"log", news.log},
          {"sounds", news.sounds},
          {"publisher", calls}};
}

}  // namespace lf
