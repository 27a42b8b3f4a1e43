#include <thread>

#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "engine/ui/layout.h"
#include "support/engine_test.h"

namespace lf {
namespace {

/// A portrait screen, a camera, and tags that stand over posts in the world.
class CrowdTest : public EngineTest {
 protected:
  CrowdTest() {
    input.SetScreen({540, 960});
    camera = world.Create("Camera", {0, 0, -20}).Add<Camera>();
  }

  Object& AddTag(Vec3 place, int rank, std::string name = "Tag") {
    Object& canvas = AddWorldCanvas(world.Create("Post", place), std::move(name), {});
    canvas.Get<Canvas>().crowdRank = rank;
    AddLabel(AddPanel(canvas, "Bubble", Sized(220, 90)), "Price", Filling(10), "1000", 46);
    return canvas;
  }

  /// A health bar, which has no text, over a post.
  Object& AddBarAt(Vec3 place, int rank = crowd::kHealthBar) {
    Object& canvas = AddWorldCanvas(world.Create("Post", place), "Bar", {});
    canvas.Get<Canvas>().crowdRank = rank;
    AddBar(canvas, "Health", Sized(116, 24), kWhite);
    return canvas;
  }

  /// Where each tag is drawn at least this clearly, and none if it is not.
  std::optional<Rect> DrawnRect(const Object& canvas, float faintest = 0) const {
    const Object& bubble = *canvas.Children().front();
    for (const Shown& shown : Survey(world))
      if (shown.object == &bubble && shown.alpha >= faintest) return shown.box.Bounds();
    return std::nullopt;
  }

  /// The largest share of one drawn tag that another covers.
  float WorstOverlap(const std::vector<Object*>& tags, float faintest = 0) const {
    std::vector<Rect> drawn;
    for (const Object* tag : tags)
      if (const auto rect = DrawnRect(*tag, faintest)) drawn.push_back(*rect);
    float worst = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
      for (size_t j = i + 1; j < drawn.size(); ++j)
        worst = std::max(worst, drawn[i].Overlap(drawn[j]).Area() / drawn[i].Area());
    }
    return worst;
  }

  Ref<Camera> camera;
};

TEST_F(CrowdTest, TagsAtOnePlaceStackOverItAndAllOfThemShow) {
  std::vector<Object*> tags;
  for (const float x : {0.0f, 0.3f, -0.3f}) tags.push_back(&AddTag({x, 0, 0}, crowd::kPriceTag));
  Run(0.5f);
  EXPECT_LT(WorstOverlap(tags), 0.05f);
  const float height = DrawnRect(*tags[0])->Size().y;
  for (const Object* tag : tags) {
    ASSERT_TRUE(DrawnRect(*tag)) << "each finds room";
    const Vec2 own{camera->WorldToScreen(tag->Position())};
    EXPECT_LT(glm::distance(DrawnRect(*tag)->Center(), own), 2.5f * height) << "and stays by its object";
  }
}

// Fighters mill about at nearly one distance from the camera, so which of them is the nearer changes from
// frame to frame. Their bars must not trade places each time, or they never settle and are drawn over one
// another on their way.
TEST_F(CrowdTest, BarsOfFightersThatTradeTheNearestPlaceStillNeverLieOnOneAnother) {
  std::vector<Object*> bars;
  for (const float x : {0.0f, 0.05f, -0.1f, 0.3f}) bars.push_back(&AddBarAt({x, 0, 0}));
  float worst = 0;
  for (int frame = 0; frame < 90; ++frame) {
    for (size_t i = 0; i < bars.size(); ++i) {
      const float sway = 0.02f * static_cast<float>((frame + i) % 2 ? 1 : -1);
      bars[i]->Parent()->SetPosition(bars[i]->Parent()->Position() * Vec3(1, 1, 0) + Vec3(0, 0, sway));
    }
    Step(1);
    if (frame > 30) worst = std::max(worst, WorstOverlap(bars));
  }
  EXPECT_LT(worst, 0.1f);
  EXPECT_TRUE(std::ranges::all_of(bars, [this](const Object* bar) { return DrawnRect(*bar).has_value(); }))
      << "a few bars find room by one another";
}

// A bar moved off its place slides to a new one when one of a higher rank comes to stand there; on its
// way it fades rather than be drawn plainly over what it passes.
TEST_F(CrowdTest, ABarThatSlidesPastAnotherFadesOnItsWay) {
  Object& below = AddBarAt({0, 0, 0});
  Object& above = AddBarAt({0, 0, 0.1f});
  Run(0.5f);
  ASSERT_GT(above.Get<Canvas>().CrowdShift().y, 0) << "the farther moves up out of the way";
  const Vec2 there = Vec2(camera->WorldToScreen(above.Position())) + above.Get<Canvas>().CrowdShift();
  Object& sign = AddBarAt(camera->ScreenToWorld({there, 20}), crowd::kSign);
  // The sign shows at once over it, and it takes a few frames to fade.
  Run(0.1f);
  float worst = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Step(1);
    worst = std::max(worst, WorstOverlap({&below, &above, &sign}, 0.5f));
  }
  EXPECT_LT(worst, 0.1f);
  EXPECT_TRUE(DrawnRect(above, 0.99f)) << "once it has found room";
}

TEST_F(CrowdTest, AHigherRankKeepsItsPlaceAndWhatFindsNoRoomFadesTillThereIs) {
  Object& sign = AddTag({0, 0, 0}, crowd::kSign, "Sign");
  std::vector<Object*> tags{&sign};
  for (int i = 0; i < 20; ++i) tags.push_back(&AddTag({0, 0, 0}, crowd::kPriceTag));
  Run(0.5f);
  EXPECT_EQ(sign.Get<Canvas>().CrowdShift(), Vec2(0));
  EXPECT_LT(WorstOverlap(tags), 0.05f);
  const auto hidden = std::ranges::count_if(tags, [this](const Object* tag) { return !DrawnRect(*tag); });
  EXPECT_GT(hidden, 5) << "a crowd this thick cannot all be shown by its objects";
  EXPECT_LT(hidden, 18);

  for (size_t i = 2; i < tags.size(); ++i) tags[i]->SetActive(false);
  Run(0.5f);
  EXPECT_TRUE(DrawnRect(*tags[1])) << "once the others have gone";
}

// A ranked canvas that keeps its place, such as the room the player takes, shows nothing and never moves;
// the lower ranks give way to it, and the higher do not.
TEST_F(CrowdTest, WhatKeepsItsPlaceIsKeptClearOfTheLowerRanksOnly) {
  const auto addRoom = [this](Vec3 place) -> Object& {
    Object& room = AddWorldCanvas(world.Create("Post", place), "Room", {});
    room.Get<Canvas>().crowdRank = crowd::kPlayer;
    room.Get<Canvas>().keepsPlace = true;
    room.Add<Widget>().size = {100, 100};
    return room;
  };
  Object& signsRoom = addRoom({0, 4, 0});
  Object& sign = AddTag({0, 4, 0}, crowd::kSign, "Sign");
  Object& room = addRoom({0, -2, 0});
  std::vector<Object*> lower;
  for (const int rank : {crowd::kHealthBar, crowd::kCrewBadge, crowd::kPriceTag})
    lower.push_back(&AddTag({0, -2, 0}, rank));
  Run(0.5f);
  EXPECT_EQ(room.Get<Canvas>().CrowdShift(), Vec2(0));
  EXPECT_EQ(signsRoom.Get<Canvas>().CrowdShift(), Vec2(0));
  EXPECT_EQ(sign.Get<Canvas>().CrowdShift(), Vec2(0)) << "a higher rank stays on it";
  const Rect kept = ScreenBoxOf(room)->Bounds();
  for (const Object* tag : lower) {
    const auto drawn = DrawnRect(*tag);
    ASSERT_TRUE(drawn) << "each finds room beside it";
    EXPECT_LT(drawn->Overlap(kept).Area(), 0.05f * drawn->Area());
  }
  EXPECT_LT(WorstOverlap(lower), 0.05f);
}

TEST_F(CrowdTest, TheScreensInterfaceStandsInTheWayOfRankedLabelsOnly) {
  Object& hud = AddScreen(world, "Hud", order::kHud);
  AddPanel(hud, "Panel", Sized(700, 300));
  Object& tag = AddTag({0, 0, 0}, crowd::kLock);
  Object& unranked = AddTag({0, 0, 0}, 0);
  const Rect panel = *hud.Children().front()->Get<Widget>().ScreenRect();
  Run(0.5f);
  const auto drawn = DrawnRect(tag);
  EXPECT_TRUE(!drawn || drawn->Overlap(panel).Area() < 0.05f * drawn->Area());
  EXPECT_EQ(unranked.Get<Canvas>().CrowdShift(), Vec2(0));
  EXPECT_TRUE(DrawnRect(unranked));
}

// The interface is surveyed once a frame, before the labels are arranged, and what the crowd moves or fades
// is put in afterwards. It must stand just where each of its objects is placed by itself, fade as its
// canvas says, and come in when a shift brings it within reach.
TEST_F(CrowdTest, WhatTheCrowdMovesIsShownJustWhereEachOfItsObjectsIsPlaced) {
  std::vector<Object*> tags;
  for (int i = 0; i < 6; ++i) tags.push_back(&AddTag({0.1f * static_cast<float>(i), 0, 0}, crowd::kPriceTag));
  Object& unranked = AddTag({0, 0, 0}, 0);
  tags.push_back(&unranked);
  std::vector<Shown> showing;
  // Mid-way, while some slide and fade.
  Step(3);
  engine.Step(kFixedStep, [&](const CrowdSteps& steps) {
    steps();
    showing = steps.Showing();
  });

  const auto placedAlone = [](const std::vector<Shown>& all) {
    for (const Shown& shown : all) {
      const auto alone = ScreenBoxOf(*shown.object);
      ASSERT_TRUE(alone) << shown.object->name;
      EXPECT_EQ(shown.box.center, alone->center) << shown.object->name;
      EXPECT_EQ(shown.box.basis, alone->basis) << shown.object->name;
      EXPECT_EQ(shown.box.size, alone->size) << shown.object->name;
      EXPECT_EQ(shown.alpha, shown.root->CrowdAlpha()) << shown.object->name;
    }
  };
  placedAlone(showing);
  const auto shows = [](const std::vector<Shown>& all, const Object& tag) {
    return std::ranges::any_of(all, [&](const Shown& shown) { return &shown.root->object() == &tag; });
  };
  const auto countOf = [&](bool moved, bool faded) {
    return std::ranges::count_if(tags, [&](const Object* tag) {
      const Canvas& canvas = tag->Get<Canvas>();
      return (canvas.CrowdShift() != Vec2(0)) == moved && (canvas.CrowdAlpha() < 1) == faded;
    });
  };
  ASSERT_GT(countOf(true, false) + countOf(true, true), 0) << "some have moved";
  ASSERT_GT(countOf(false, true) + countOf(true, true), 0) << "some are fading";
  for (const Object* tag : tags) {
    EXPECT_EQ(shows(showing, *tag), tag->Get<Canvas>().CrowdAlpha() >= 0.01f)
        << "only what has faded away is left out";
  }
  const auto matches = [](const std::vector<Shown>& a, const std::vector<Shown>& b) {
    return std::ranges::equal(a, b, [](const Shown& x, const Shown& y) {
      return x.object == y.object && x.box.center == y.box.center && x.alpha == y.alpha &&
             x.clip.min == y.clip.min && x.clip.max == y.clip.max;
    });
  };
  EXPECT_TRUE(matches(showing, Survey(world))) << "the survey kept for the drawing is the frame's";

  // One that has moved up stands just beyond reach below the screen, where it is no longer laid out and
  // keeps its shift, which takes it within reach.
  Step(30);
  const auto moved =
      std::ranges::find_if(tags, [](const Object* tag) { return tag->Get<Canvas>().CrowdShift().y > 1; });
  ASSERT_NE(moved, tags.end());
  const float reach = 600 * ScreenBoxOf(**moved)->Density();
  const float rise = (*moved)->Get<Canvas>().CrowdShift().y;
  (*moved)->Parent()->SetPosition(camera->ScreenToWorld({270, -reach - rise / 2, 20}));
  Step(1);
  ASSERT_GT((*moved)->Get<Canvas>().CrowdShift().y, 1);
  EXPECT_FALSE(shows(Survey(world, false), **moved)) << "its own place is out of reach";
  EXPECT_TRUE(shows(Survey(world), **moved)) << "its shift brings it in";
  placedAlone(Survey(world));
}

TEST_F(CrowdTest, LabelsAreLaidOutOnceAFrameWhereverTheDrawingLaysThemOut) {
  const std::pair<const char*, Engine::DrawFrame> draws[] = {
      {"without a drawing", nullptr},
      {"beside the drawing, on its thread",
       [](const auto& arrangeLabels) { std::thread(arrangeLabels).join(); }},
      {"after a drawing that leaves them", [](const auto&) {}},
  };
  // Nothing finds room under a screen-wide panel, so each label fades out by a step each time the labels
  // are laid out.
  AddPanel(AddScreen(world, "Hud", order::kHud), "Panel", Sized(2000, 2000));
  std::optional<float> faded;
  float x = -4;
  for (const auto& [how, draw] : draws) {
    const Object& tag = AddTag({x += 2, 0, 0}, crowd::kPriceTag);
    for (int frame = 0; frame < 3; ++frame) engine.Step(kFixedStep, draw);
    const float alpha = tag.Get<Canvas>().CrowdAlpha();
    if (!faded) faded = alpha;
    EXPECT_GT(alpha, 0) << how;
    EXPECT_LT(alpha, 1) << how;
    EXPECT_FLOAT_EQ(alpha, *faded) << how;
  }
}

}  // namespace
}  // namespace lf
