/*
 * Turns a piece named in a map into scenery with a mesh and, where the piece calls for them, a
 * collider and a lamp. The catalogue is gathered from the furnishing lists on first use, and each
 * entry keeps the meshes already made, so that pieces of the same look share one.
 */
#include "content/prefabs/furniture.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "content/models/furnishing/piece.h"
#include "content/prefabs/stage.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "frame/layers.h"

namespace lf {
namespace {

using furnishing::Look;
using furnishing::Piece;

/// Higher than any step, whatever the piece looks like, so that nobody climbs on it.
constexpr float kSolidHeight = 1.6f;
constexpr float kIndoorLampStrength = 0.3f;
/// Lamps that reach farther than this stand in the dark, and shine at full strength.
constexpr float kIndoorLampReach = 4;

struct Entry {
  // Points into the furnishing lists, so these must stay in place as long as the catalogue.
  const Piece* piece;
  std::vector<std::pair<Look, MeshPtr>> meshes;
};

std::map<std::string_view, Entry>& Catalogue() {
  static auto catalogue = [] {
    using namespace furnishing;
    std::map<std::string_view, Entry> all;
    for (const auto range : {RoomPieces(), OrnamentPieces(), OutdoorPieces(), HarbourPieces(),
                             MidtownPieces(), HeightsPieces(), CapitalPieces()}) {
      // If two lists use the same name, the later one wins.
      for (const Piece& piece : range) all[piece.name] = {&piece};
    }
    return all;
  }();
  return catalogue;
}

MeshPtr MeshOf(Entry& entry, const Look& look) {
  for (const auto& [known, mesh] : entry.meshes) {
    if (known == look) return mesh;
  }
  const auto recipe = [piece = entry.piece, look](MeshBuilder& b) { piece->recipe(b, look); };
  return entry.meshes.emplace_back(look, MakeMesh(recipe)).second;
}

}  // namespace

std::span<const std::string_view> FurnitureNames() {
  // Built once from the map's keys, so the names come out sorted and the span stays valid.
  static const auto names = [] {
    std::vector<std::string_view> all;
    for (const auto& [name, entry] : Catalogue()) all.push_back(name);
    return all;
  }();
  return names;
}

Object& AddFurniture(Object& parent, const MapFurniture& furniture) {
  const auto found = Catalogue().find(furniture.piece);
  if (found == Catalogue().end()) throw std::logic_error(fmt::format("there is no \"{}\"", furniture.piece));
  const Piece& piece = *found->second.piece;
  // Colour and size fall back separately, so a map may change one and keep the piece's own other.
  const Look look{furniture.color.value_or(piece.look.color), furniture.size.value_or(piece.look.size)};

  Object& object =
      AddScenery(parent, furniture.piece, MeshOf(found->second, look), furniture.at, furniture.yaw).object();
  object.layer = layers::kFurniture;
  if (piece.solid == furnishing::Solid::Box) {
    // Raised by 0.8, half its height, so that it stands on the floor.
    object.Add<BoxCollider>(Vec3(look.size.x, kSolidHeight, look.size.y), kUp * (kSolidHeight / 2));
  } else if (piece.solid == furnishing::Solid::Round) {
    // Its rounded ends are sunk and raised out of the way, which leaves a cylinder.
    object.Add<CapsuleCollider>(look.size.x / 2, kSolidHeight + look.size.x, kUp * (kSolidHeight / 2));
  }
  // A radius of 0 means no lamp; at exactly 4 it still counts as indoor, with strength 0.3.
  if (piece.lightRadius > 0) {
    AddLampLight(object, {}, piece.lightRadius,
                 piece.lightRadius > kIndoorLampReach ? 1 : kIndoorLampStrength);
  }
  return object;
}

}  // namespace lf
