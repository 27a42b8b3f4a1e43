/*
 * Builds one shop stall of the hideout and fills in the scene references held by its UpgradeData.
 * AddStall takes place and mesh from a table, adds the solid bulk, the wares and the sign, then
 * lays a pad in front that carries UpgradesShow. It returns the pad, not the stall.
 */
#include <array>

#include "content/models/garage.h"
#include "content/models/people.h"
#include "content/models/weapons.h"
#include "content/prefabs/thin_over_crew.h"
#include "content/scenes/hideout_parts.h"
#include "content/screens/hideout_screens.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace lf {
namespace {

using garage::kStallSize;

// The bulk is shifted by half of this and deepened by all of it, so its front stays put: 0.5 back
// and 1 deeper puts the whole extra unit behind.
constexpr float kStockDepth = 1;

struct StallPlan {
  MeshPtr (*mesh)();
  Vec3 position;
};

/// By `GeneralUpgradeType`.
constexpr std::array<StallPlan, 4> kPlans{{{garage::GunStallMesh, {5.3f, 0, 2.6f}},
                                           {garage::HealthStallMesh, {5.3f, 0, -5.8f}},
                                           {garage::CrewStallMesh, {-5.3f, 0, 2.6f}},
                                           {garage::AlarmStallMesh, {-5.3f, 0, -5.8f}}}};

void AddWare(Object& stall, MeshPtr mesh, Vec3 position, Vec3 euler, float scale) {
  Object& ware = AddScenery(stall, "Ware", std::move(mesh), position).object();
  ware.SetLocalRotation(FromEuler(euler));
  ware.SetLocalScale(Vec3(scale));
}

/// The goods that are the very models the crew uses.
void AddWares(Object& stall, GeneralUpgradeType shop) {
  if (shop == GeneralUpgradeType::companionsUpgrade) {
    for (int i = 0; i < 3; ++i) {
      AddWare(stall, AnimalMaskMeshes()[i], {1.4f * static_cast<float>(i - 1), kStallSize.y + 0.9f, -0.3f},
              {-22, 180, 0}, 1.15f);
    }
  } else if (shop == GeneralUpgradeType::gunUpgrade) {
    AddWare(stall, MachineGunMesh(), {-1.1f, kStallSize.y + 0.2f, -0.6f}, {0, 90, -60}, 1.5f);
    AddWare(stall, RifleMesh(), {-1.2f, 1.75f, 0.8f}, {0, 90, -20}, 1.5f);
  }
}

}  // namespace

Object& AddStall(Object& garage, UpgradeData& shop) {
  // `at` throws for a type beyond the four plans, so a new shop type needs its row in kPlans
  // first.
  const StallPlan& plan = kPlans.at(static_cast<size_t>(shop.generalUpgradeType));
  const ShopLook& look = LookOf(shop.generalUpgradeType);
  Object& stall = AddScenery(garage, std::string(look.name) + " Stall", plan.mesh(), plan.position).object();
  // It reaches as far back as its stock, so that nobody can stand hidden behind it.
  MakeSolid(stall.AddChild("Bulk", kForward * kStockDepth / 2.0f),
            {kStallSize.x, 2, kStallSize.z + kStockDepth});
  AddWares(stall, shop.generalUpgradeType);
  // The wares are already in place, so they are listed with the other props. Meshes added further
  // down are not.
  for (const MeshRenderer* prop : stall.FindAllBelow<MeshRenderer>())
    shop.allProps.emplace_back(prop->object());

  constexpr float kSignWidth = 214;
  Object& sign = AddWorldCanvas(stall, "Sign", {0, 3.1f, 0.9f});
  ThinWhileOverTheCrew(sign);
  sign.Get<Canvas>().keepWholeWidth = kSignWidth + 10;
  sign.Get<Canvas>().crowdRank = crowd::kSign;
  Object& board = AddWidget(sign, "Board", Sized(kSignWidth, 62));
  // Lit covers the same area and is listed in `toDisable`; with it off, this dark panel is what
  // shows.
  AddImage(board, "Unlit", Filling(), Sprite::Rounded(18), theme::kPanel).outline = 5;
  Image& lit = AddImage(board, "Lit", Filling(), Sprite::Rounded(18), look.color);
  lit.sheen = 0.25f;
  shop.shopText = AddLabel(board, "Shop Sign", Filling(10), look.name, 42);
  shop.shopText->style.tagScale = 1.2f;

  // The pad hangs on the garage, as the stall does, so both share the plan's coordinates: a stall
  // at z = 2.6 gets its pad at z = 0.
  Object& pad = AddPad(garage, std::string(shop.UnlockKey().name) + " Pad", plan.position - kForward * 2.6f,
                       {4.2f, 2.3f}, look.color);
  pad.Add<UpgradesShow>().upgrade = shop;
  shop.collider = pad.Get<Collider>();
  shop.toDisable = {pad.Child(0), lit.object()};
  return pad;
}

}  // namespace lf
