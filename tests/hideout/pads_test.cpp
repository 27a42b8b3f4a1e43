#include <fmt/ranges.h>

#include <set>

#include "content/prefabs/people.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "frame/parameters.h"
#include "frame/tags.h"
#include "hideout/boosts.h"
#include "hideout/play_position.h"
#include "hideout/upgrade_data.h"
#include "hideout_fixture.h"
#include "modes/bonus/bonus_data.h"
#include "playtest/session.h"

namespace lf {
namespace {

/// Notes whether the player is inside the trigger of the object that it is put on.
struct PlayerProbe : Component {
  bool inside = false;
  void OnEnter(Collider& other) override { inside |= other.object().tag == tags::kPlayer; }
  void OnLeave(Collider& other) override { inside &= other.object().tag != tags::kPlayer; }
};

/// How far the player's ring is from the drawn floor, seen from above; below 0 where they overlap.
float RingGap(const Object& player, const MeshRenderer& drawing) {
  const Bounds& bounds = drawing.mesh->Data().bounds;
  const Vec3 local = drawing.object().ToLocal(player.Position());
  const Vec3 scale = drawing.object().LocalScale();
  const Vec2 outside{std::max({bounds.low.x - local.x, local.x - bounds.high.x, 0.0f}) * scale.x,
                     std::max({bounds.low.z - local.z, local.z - bounds.high.z, 0.0f}) * scale.z};
  return glm::length(outside) - kPlayerRingRadius;
}

// Each pad opens as the player's ring meets what it draws, from whichever side the player comes.
TEST_F(HideoutTest, EachPadOpensAsThePlayersRingMeetsItsDrawing) {
  Visit(4, 1);
  struct Pad {
    Object* trigger;
    const MeshRenderer* drawing;
  };
  std::vector<Pad> pads;
  for (const UpgradesShow* show : world().FindAll<UpgradesShow>()) {
    Object& pad = const_cast<Object&>(show->object());
    pads.push_back({&pad, &pad.FindDescendant("Look")->Get<MeshRenderer>()});
  }
  Object& play = const_cast<Object&>(world().Find<PlayPosition>()->object());
  pads.push_back({&play, &play.FindDescendant("Look")->Get<MeshRenderer>()});
  Object& bonus = const_cast<Object&>(world().Find<BonusData>()->object());
  pads.push_back({&bonus, &bonus.FindDescendant("Floor Ring")->Get<MeshRenderer>()});
  ASSERT_EQ(pads.size(), 6u);

  const Object& body = player().object();
  const Vec3 hub = body.Position();
  for (const Pad& pad : pads) {
    SCOPED_TRACE(pad.trigger->name);
    auto& probe = pad.trigger->Add<PlayerProbe>();
    const Vec3 middle = pad.drawing->object().Position();
    // Straight at a side, where a round pad's box is as good as its circle: the first side, nearest the
    // middle of the hideout first, that the player can reach.
    const Object& drawn = pad.drawing->object();
    const Vec3 half = pad.drawing->mesh->Data().bounds.high * drawn.LocalScale();
    std::vector<Vec3> sides{{half.x, 0, 0}, {-half.x, 0, 0}, {0, 0, half.z}, {0, 0, -half.z}};
    const Vec3 inward = drawn.ToLocal(hub);
    std::ranges::sort(sides, std::greater{}, [&](Vec3 side) { return glm::dot(Normalized(side), inward); });
    Vec3 away;
    bool reached = false;
    for (const Vec3& side : sides) {
      away = Normalized(Flat(drawn.ToWorld(side / drawn.LocalScale()) - middle));
      const Vec3 start = middle + away * (glm::length(side) + kPlayerRingRadius + 0.4f);
      try {
        session->Walk(start.x, start.z);
      } catch (const PlayError&) {
        // Something stands in the way on this side.
        continue;
      }
      reached = true;
      break;
    }
    ASSERT_TRUE(reached);
    session->Wait(0.3f);
    ASSERT_FALSE(probe.inside);
    std::optional<float> gapAtEntry;
    for (int frame = 0; frame < 300 && !gapAtEntry; ++frame) {
      session->Steer(-away * 0.25f);
      if (probe.inside) gapAtEntry = RingGap(body, *pad.drawing);
    }
    ASSERT_TRUE(gapAtEntry);
    EXPECT_NEAR(*gapAtEntry, 0, 0.12f);
  }
}

// Wherever the player stands, one offer at a time opens: a stall's, the truck's, the bonus door's, or a
// boost's, with every boost on offer.
TEST_F(HideoutTest, OneOfferOpensAtATimeWherever) {
  Visit(5, 4);
  std::vector<std::pair<std::string, const Animator*>> offers;
  for (const UpgradeData* shop : world().FindAll<UpgradeData>())
    offers.emplace_back(shop->object().name, &shop->object().Get<Animator>());
  offers.emplace_back("Play", world().Find<PlayPosition>()->playButton.Get());
  offers.emplace_back("Bonus", world().Find<BonusData>()->anim.Get());
  for (const BoostSpot* spot : world().FindAll<BoostSpot>())
    offers.emplace_back(spot->object().name, spot->anim.Get());
  const SpecialHelper* gold = world().Find<SpecialHelper>();
  ASSERT_NE(gold, nullptr);
  offers.emplace_back("Gold Helper", gold->adAnim.Get());
  ASSERT_EQ(offers.size(), 9u);

  Object& body = const_cast<Object&>(player().object());
  // Set down at the height it stands at, so that a place inside a stall's block cannot let it sink.
  const float height = body.Position().y;
  std::set<std::string> seen;
  for (float z = -16; z <= 12; z += 0.5f) {
    for (float x = -8; x <= 8; x += 0.5f) {
      body.SetPosition({x, height, z});
      session->Wait(0.1f);
      std::vector<std::string> open;
      for (const auto& [name, panel] : offers) {
        if (panel->GetBool(parameters::kShow)) open.push_back(name);
      }
      seen.insert(open.begin(), open.end());
      EXPECT_LE(open.size(), 1u) << fmt::format("at {} {}: {}", x, z, fmt::join(open, ", "));
    }
  }
  // Every offer was met on the way.
  EXPECT_EQ(seen.size(), offers.size());
}

}  // namespace
}  // namespace lf
