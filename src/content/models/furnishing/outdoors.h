#pragma once

#include "content/models/furnishing/piece.h"

// The pieces that the street is filled with. Maps may use them too.
namespace lf::furnishing {

void StreetLamp(MeshBuilder& b, const Look& look);
void Tree(MeshBuilder& b, const Look& look);
void Pine(MeshBuilder& b, const Look& look);
void Shrub(MeshBuilder& b, const Look& look);
void Car(MeshBuilder& b, const Look& look);
void Roadblock(MeshBuilder& b, const Look& look);
void Bollard(MeshBuilder& b, const Look& look);
void RowingBoat(MeshBuilder& b, const Look& look);
void Cottage(MeshBuilder& b, const Look& look);
void Tenement(MeshBuilder& b, const Look& look);
void Mansion(MeshBuilder& b, const Look& look);

/// On a wall that faces -z.
void Window(MeshBuilder& b, Vec3 centre, Vec2 size, bool lit);

}  // namespace lf::furnishing
