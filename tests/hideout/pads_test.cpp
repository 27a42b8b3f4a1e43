#include "content/prefabs/people.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "frame/tags.h"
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

}  // namespace
}  // namespace lf
