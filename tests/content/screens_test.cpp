/*
 * Starts scenes and inspects their widgets, so that text is large enough to read, named icons
 * exist and buttons are large enough to press. One shared check judges a label inside a given box.
 * It is applied to the widgets of a scene including hidden ones, to every level's texts in the
 * play panel, and to the shown labels after each resize.
 */
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"
#include "frame/keys.h"
#include "hideout/hideout_manager.h"
#include "support/game_test.h"

namespace lf {
namespace {

constexpr float kSmallestText = 30;
constexpr float kSmallestButton = 130;

void ExpectIcon(const std::string& name) { EXPECT_TRUE(name.empty() || FindIcon(name)) << name; }

// A `<` left after parsing means that a tag was not understood. Sizes are read from the laid-out
// glyphs, so the result depends on `box`; text without glyphs passes, as `smallest` stays
// infinite.
void ExpectLegible(const Label& label, Vec2 box) {
  ExpectIcon(label.style.icon);
  for (const Letter& letter : ParseRichText(label.text)) {
    ExpectIcon(letter.icon);
    EXPECT_NE(letter.character, U'<') << "a tag shows in " << label.text;
  }
  float smallest = kInfinity;
  for (const auto& placed : label.Layout(box).glyphs) smallest = std::min(smallest, placed.size);
  EXPECT_GE(smallest, kSmallestText) << label.text;
}

/// Looks at every widget of a scene, shown or not.
class ScreensTest : public GameTest, public testing::WithParamInterface<SceneId> {};

TEST_P(ScreensTest, TextsAreLegibleIconsExistAndButtonsFitAFinger) {
  prefs().Set(keys::kTutorial, GetParam() != SceneId::Tutorial);
  Start(GetParam());
  session->Wait(1);
  int labels = 0;
  for (const auto& object : world().Objects()) {
    SCOPED_TRACE(object->name);
    if (const Image* image = object->Find<Image>()) ExpectIcon(image->sprite.icon);
    const auto box = ScreenBoxOf(*object);
    // Objects without a screen box have had their image's icon checked, but have no size to judge.
    if (!box) continue;
    if (const Label* label = object->Find<Label>()) {
      ++labels;
      ExpectLegible(*label, box->size);
    }
    if (object->Find<Button>()) {
      EXPECT_GE(std::min(box->size.x, box->size.y), kSmallestButton);
    }
  }
  // Guards against passing because no label was found at all.
  EXPECT_GT(labels, 0);
}

// Runs once, without a parameter, so it must not call `GetParam`.
TEST_F(ScreensTest, EveryMapsNameAndDescriptionFitThePlayPanel) {
  prefs().Set(keys::kTutorial, 1);
  Start(SceneId::Hideout);
  const HideoutManager& hub = HideoutManager::In(world());
  for (const LevelInfo& level : hub.levels) {
    for (const auto& [label, text] :
         {std::pair(hub.levelName, level.name), {hub.levelDescription, level.description}}) {
      // One pair of labels serves all levels, so each text is put in by hand instead of selecting
      // the level.
      label->text = text;
      ExpectLegible(*label, label->object().Get<Widget>().size);
    }
  }
}

// Each size is reached by resizing a running scene, so that what is laid out once is laid out again.
TEST_P(ScreensTest, EveryShownTextStaysWholeOnTheScreenAtEverySize) {
  prefs().Set(keys::kTutorial, GetParam() != SceneId::Tutorial);
  Start(GetParam());
  for (const glm::ivec2& size : {glm::ivec2(360, 640), {1080, 2400}, {1280, 720}, {540, 960}}) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
    game().platform.input.SetScreen(size);
    session->Wait(1);
    // The screen is grown by one unit to forgive rounding at its edges.
    const Rect screen = Rect{{}, Vec2(size)}.Grown(1);
    for (const Shown& shown : Survey(world())) {
      const Label* label = FindEnabled<Label>(*shown.object);
      // Labels placed in the world may leave the screen, so they are skipped.
      if (shown.inWorld || !label || label->text.empty()) continue;
      SCOPED_TRACE(shown.object->name);
      ExpectLegible(*label, shown.box.size);
      const Rect bounds = shown.box.Bounds();
      EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max)) << label->text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScreensTest,
                         testing::Values(SceneId::Hideout, SceneId::Heist, SceneId::Tutorial, SceneId::Bonus,
                                         SceneId::Raft, SceneId::Dots));

}  // namespace
}  // namespace lf
