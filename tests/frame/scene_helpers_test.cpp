/*
 * Checks small scene components: the player's name field, world canvases that compete for a tap, a
 * child that keeps its rotation, and culling distances per camera layer. Each test builds its own
 * objects, steps the engine so that the components take effect, and reads the result through
 * visible text, taps or fields.
 */
#include "frame/scene_helpers.h"

#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "frame/keys.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace lf {
namespace {

using SceneHelpers = EngineTest;

TEST_F(SceneHelpers, ATypedNameIsCutToTwentyUnitsBetweenCharactersAndSaved) {
  Object& screen = AddScreen(world, "Screen", 0);
  auto& name = screen.Add<PlayerName>();
  TextField& field = AddTextField(screen, "Name", At(0, 0, 600, 140), "");
  // Typing reaches the component only through this event, so without it neither the cut nor the
  // save would happen.
  field.onChanged.Listen(name, &PlayerName::processNameString);
  name.playerNameInputText = field;
  name.playerNamePlaceholder = field.placeholder;
  name.playerNameTag = AddLabel(screen, "Tag", At(0, 300, 600, 100), "");
  Step();
  EXPECT_EQ(VisibleText(engine, "Tag"), "Player");

  ASSERT_TRUE(Tap(engine, "Name"));
  const std::string start(18, 'a');
  // Eighteen letters leave room for two units, counted as in UTF-16: a Chinese character takes one
  // and an emoji two. After "b" only one unit is left, so the emoji is dropped whole and not
  // split; an emoji typed first fills both and the "b" goes.
  for (const auto& [typed, kept] :
       {std::pair{"bcdefgh", "bc"}, {"大盗王", "大盗"}, {"b😀", "b"}, {"😀b", "😀"}}) {
    field.text.clear();
    input.Type(start + typed);
    Step();
    EXPECT_EQ(field.text, start + kept);
    EXPECT_EQ(VisibleText(engine, "Tag"), start + kept);
    EXPECT_EQ(prefs.Get(keys::kName), start + kept);
  }
}

TEST_F(SceneHelpers, WorldCanvasesTakeTouchesInTheirSortOrderOrLetThemPass) {
  world.Create("Main Camera").Add<Camera>();
  const auto addSign = [this](const char* name, int sortOrder, bool interactable) {
    // All three signs are placed alike and overlap, so only the sort order and the interactable
    // flag decide which one gets a tap.
    Object& canvas = AddWorldCanvas(world.Create("Post"), "Sign", {0, 0, 10});
    canvas.Add<WorldRaycaster>().SortOrder = sortOrder;
    canvas.Add<WorldSpaceCanvas>().interactable = interactable;
    AddButton(canvas, name, Sized(200, 200), kWhite, name);
  };
  addSign("High", 5, true);
  addSign("Low", 1, true);
  addSign("Passed", 9, false);
  Step(2);
  // "Passed" is visible and has the highest order, yet it neither takes the tap nor keeps it from
  // "High". "Low" is lost because "High" covers it.
  EXPECT_TRUE(VisibleText(engine, "Passed Text"));
  EXPECT_FALSE(Tap(engine, "Passed"));
  EXPECT_FALSE(Tap(engine, "Low"));
  EXPECT_TRUE(Tap(engine, "High"));
}

TEST_F(SceneHelpers, RotationIsKeptUnderATurningParentAndOnlyTheLowLayersAreCulled) {
  Object& parent = world.Create("Parent");
  Object& child = parent.AddChild("Child");
  child.Add<KeepRotation>().rotator = child;
  auto& camera = parent.Add<Camera>();
  parent.Add<EditLayerCullingDistance>().mainCam = camera;
  // This step comes before the turn, so the rotation to keep is the unturned one. A child that
  // followed its parent would have a forward z of 0.
  Step();
  parent.SetRotation(FromYaw(90));
  Step();
  EXPECT_NEAR(child.Forward().z, 1, 1e-5);
  // Layer 14 is the last with a distance of its own; 15 still has 0.
  EXPECT_EQ(camera.layerCullDistances[14], 56.7f);
  EXPECT_EQ(camera.layerCullDistances[15], 0);
}

}  // namespace
}  // namespace lf
