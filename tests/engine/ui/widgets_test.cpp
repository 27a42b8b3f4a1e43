/*
 * Drives widgets the way a player does: the tests build canvases in a world, set the screen, touch
 * or type, step the engine and then read rectangles, button states, clicks or painted area. The
 * fixture keeps one simulated finger and a list of clicks, which the tests share through its
 * helpers. Screen positions are in pixels with y pointing up. Input takes effect through a step,
 * whereas reach and rectangles can be asked for again right after a change.
 */
#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace lf {
namespace {

using State = Widgets::Reach::State;
using testing::ElementsAre;

// Takes an optional rectangle and fails on an empty one. The four edges are compared as one
// vector, so their combined error must stay under 0.01 pixels.
MATCHER_P4(Spans, left, bottom, right, top, "") {
  if (!arg) return false;
  *result_listener << arg->min.x << ", " << arg->min.y << " to " << arg->max.x << ", " << arg->max.y;
  return glm::distance(Vec4(arg->min, arg->max), Vec4(left, bottom, right, top)) < 0.01f;
}

class WidgetsTest : public EngineTest {
 protected:
  // At this size one canvas unit is one pixel and the middle of the screen is (540, 960). The
  // numbers in the tests below rely on that.
  WidgetsTest() { input.SetScreen({1080, 1920}); }

  Button& AddCountedButton(Object& parent, std::string name, const Spot& spot = Sized(300, 150)) {
    Button& button = AddButton(parent, name, spot, theme::kGo, "GO");
    // The name is captured by value, since the listener outlives this call.
    button.onClick.Listen(button, [this, name] { clicks.push_back(name); });
    return button;
  }
  // A second call without a Lift in between drags the same finger to the new point. The step lets
  // the widgets see it there before the next call.
  void Touch(Vec2 point) {
    input.Touch(point);
    Step();
  }
  void Lift() {
    input.Lift();
    Step();
  }
  State StateOf(std::string_view name) const { return engine.widgets.ReachOf(name).state; }
  static std::optional<Rect> RectOf(const Object& object) { return object.Get<Widget>().ScreenRect(); }

  /// In square pixels, of all the triangles that would be drawn.
  float PaintedArea() {
    GlyphAtlas atlas;
    DrawList list;
    PaintWidgets(world, atlas, list);
    float area = 0;
    // The vertices are plain triples without an index list. Half the absolute determinant of two
    // edges is the area whichever way the triangle winds. Overlapping triangles are counted twice,
    // and the test of hidden layers depends on that.
    for (size_t i = 0; i < list.vertices.size(); i += 3) {
      const auto corner = [&](size_t k) { return list.vertices[i + k].position; };
      area += std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
    }
    return area;
  }

  Object& screen = AddScreen(world, "Screen", 0);
  std::vector<std::string> clicks;
};

TEST_F(WidgetsTest, ACanvasIsACentredColumnInsideTheSafeArea) {
  const Object& column = AddWidget(screen, "Column");
  const Object& corner = AddWidget(screen, "Corner", At(anchor::kTopRight, -100, -100, 200, 200));
  const Object& backdrop = AddBackdrop(screen, "Veil").Child(0);

  // A wide screen is limited by its height: 960 * 9 / 16 gives a column 540 wide, with (1280 -
  // 540) / 2 = 370 left over on either side. The veil ignores the column and covers the full
  // screen.
  input.SetScreen({1280, 960});
  EXPECT_THAT(RectOf(column), Spans(370, 0, 910, 960));
  EXPECT_THAT(RectOf(backdrop), Spans(0, 0, 1280, 960));
  // The insets are top first, then bottom: 2400 - 100 = 2300 is the upper edge and 40 the lower.
  // The corner widget hangs from that inset edge, not from the edge of the screen.
  input.SetScreen({1080, 2400}, 100, 40);
  EXPECT_THAT(RectOf(column), Spans(0, 40, 1080, 2300));
  EXPECT_THAT(RectOf(corner), Spans(880, 2100, 1080, 2300));
}

TEST_F(WidgetsTest, ScaleAndRollActAboutThePivotAndARowSkipsWhatIsInactive) {
  Object& bar = AddWidget(screen, "Bar", Sized(400, 100));
  // Moving the pivot to the left edge puts that edge at x = 540, where the centre was. A scale of
  // -0.5 then makes the bar reach 200 pixels to the left, from 540 to 340, and the rectangle still
  // has its smaller x first.
  bar.Get<Widget>().pivot = anchor::kLeft;
  bar.SetLocalScale({-0.5f, 1, 1});
  EXPECT_THAT(RectOf(bar), Spans(340, 910, 540, 1010));
  bar.SetLocalScale(Vec3(1));
  // A quarter turn about the pivot makes the 400 pixels of length run upwards from 960 to 1360,
  // with the 100 of thickness centred on x = 540.
  bar.SetLocalRotation(FromEuler({0, 0, 90}));
  EXPECT_THAT(RectOf(bar), Spans(490, 960, 590, 1360));

  Object& row = AddRow(screen, "Row", Sized(0, 0), 20);
  AddWidget(row, "First", Sized(100, 100));
  AddWidget(row, "Gone", Sized(500, 100)).SetActive(false);
  Object& last = AddWidget(row, "Last", Sized(200, 100));
  // Without the inactive widget the row is 100 + 20 + 200 = 320 wide and starts at 540 - 160 =
  // 380, so the last one starts at 380 + 120 = 500.
  EXPECT_THAT(RectOf(last), Spans(500, 910, 700, 1010));
  // MoveUnder changes the parent but keeps the place on the screen, although the new parent sits
  // elsewhere and has another size.
  last.Get<Widget>().MoveUnder(AddWidget(screen, "Elsewhere", At(anchor::kTop, 30, -80, 10, 10)));
  EXPECT_THAT(RectOf(last), Spans(500, 910, 700, 1010));
}

TEST_F(WidgetsTest, AButtonClicksOnlyIfTheFingerLiftsOnItWhileItCanBePressed) {
  Button& button = AddCountedButton(screen, "Go");
  // Four ways to lose a press between touch and lift: the finger slides off, the button is
  // disabled, its object is switched off, or the application loses focus.
  const std::function<void()> spoilers[] = {[&] {
                                              Touch({10, 10});
                                            },
                                            [&] { button.interactable = false; },
                                            [&] { button.object().SetActive(false); },
                                            [&] { world.ReportFocus(false); }};
  Step();
  for (const auto& spoil : spoilers) {
    Touch({540, 960});
    // Makes sure the press had landed. Otherwise the missing click could have another cause than
    // the spoiler.
    EXPECT_TRUE(button.Held());
    spoil();
    Lift();
    EXPECT_FALSE(button.Held());
    // Undoes what a spoiler may have changed, so that the next one starts from a working button.
    button.interactable = true;
    button.object().SetActive(true);
  }
  EXPECT_THAT(clicks, ElementsAre());
  // A last undisturbed tap proves that the empty list came from the spoilers and not from a button
  // that cannot click.
  EXPECT_TRUE(Tap(engine, "Go"));
  EXPECT_THAT(clicks, ElementsAre("Go"));
}

TEST_F(WidgetsTest, TellsHiddenCoveredAndDisabledButtonsApart) {
  Object& panel = AddPanel(screen, "Panel", Sized(600, 600));
  AddCountedButton(panel, "Go");
  Animator& show = AddShow(panel);
  Step();
  // A shown panel starts out hidden until its animator is told "Show", and its text is then not
  // visible either.
  EXPECT_EQ(StateOf("Go"), State::Hidden);
  EXPECT_EQ(VisibleText(engine, "Go Text"), std::nullopt);

  show.SetBool("Show", true);
  // Gives the panel time to fade in before its button is expected to be reachable.
  Run(0.5f);
  EXPECT_THAT(engine.widgets.VisibleButtons(), ElementsAre("Go"));
  // The button itself stays interactable. The group above it is what disables it.
  panel.Get<Group>().interactable = false;
  EXPECT_EQ(StateOf("Go"), State::Disabled);
  panel.Get<Group>().interactable = true;

  Object& above = AddScreen(world, "Above", 1);
  AddBackdrop(above, "Veil");
  Step();
  EXPECT_EQ(StateOf("Go"), State::Covered);
  // The veil is still there, but without its raycaster it no longer stops touches, so the button
  // underneath can be pressed.
  above.Get<Raycaster>().SetEnabled(false);
  EXPECT_EQ(StateOf("Go"), State::Pressable);

  show.SetBool("Show", false);
  Step();
  EXPECT_EQ(StateOf("Go"), State::Hidden) << "it is still fading, but takes no touch";
}

TEST_F(WidgetsTest, ANestedCanvasSortsItsBranchAndAClipperHidesWhatIsOutside) {
  // Both buttons share one spot. The later one would lie on top, but the nested canvas with order
  // 2 lifts the earlier one above it.
  AddCountedButton(screen, "Raised").object().Add<Canvas>().sortingOrder = 2;
  AddCountedButton(screen, "Later");
  Object& window = AddWidget(screen, "Window", At(0, 500, 300, 300));
  window.Add<Clipper>();
  // The window reaches 150 to the right of its centre, while this button spans 300 to 500 from
  // there, so the clipper leaves none of it.
  AddCountedButton(window, "Outside", At(400, 0, 200, 150));
  Step();
  EXPECT_EQ(StateOf("Raised"), State::Pressable);
  EXPECT_EQ(StateOf("Later"), State::Covered);
  EXPECT_EQ(StateOf("Outside"), State::Hidden);
}

TEST_F(WidgetsTest, AWorldCanvasFollowsItsObjectThroughTheCamera) {
  const Camera& camera = world.Create("Camera", {0, 0, -20}).Add<Camera>();
  Object& canvas = AddWorldCanvas(world.Create("Post", {2, 0, 0}), "Sign", {0, 1, 0});
  canvas.Add<Raycaster>();
  AddCountedButton(canvas, "Go");
  Step();
  // The canvas hangs one unit above a post at (2, 0, 0), so the button in its middle is expected
  // where the camera sees (2, 1, 0).
  EXPECT_LT(glm::distance(engine.widgets.ReachOf("Go").point, Vec2(camera.WorldToScreen({2, 1, 0}))), 0.1f);
  EXPECT_TRUE(Tap(engine, "Go"));
  // The camera stands at z = -20 and looks towards positive z, so this puts the canvas behind it.
  canvas.SetPosition({0, 0, -30});
  EXPECT_EQ(StateOf("Go"), State::Hidden);
}

TEST_F(WidgetsTest, AWorldCanvasThatKeepsWholeStaysWholeAtASideThatWouldCutItAndFadesAsItLeaves) {
  const Camera& camera = world.Create("Camera", {0, 0, -20}).Add<Camera>();
  Object& post = world.Create("Post");
  Object& canvas = AddWorldCanvas(post, "Tag", {});
  // As wide as the bubble, so what is kept whole is exactly what gets measured.
  canvas.Get<Canvas>().keepWholeWidth = 200;
  const Object& bubble = AddWidget(canvas, "Bubble", Sized(200, 60));
  Step();
  // Half the bubble's width in screen pixels, the unit of the cases below. It holds for them as
  // long as the post stays at the same depth.
  const float half = 100 * ScreenBoxOf(bubble)->Density();
  const float width = 1080;
  // Where its object is seen and where it is drawn, in halves of its width from the left edge, and
  // how much of it shows.
  struct Case {
    float seen;
    float drawn;
    float alpha;
  };
  // At 0.3 the bubble would be cut, so it is held one half-width from the edge. At 3 it is left
  // where it is. At -0.5 its object is off the screen by half of that half-width and half of the
  // bubble's alpha is gone. At -2 it has faded out.
  const Case cases[] = {{0.3f, 1, 1}, {3, 3, 1}, {-0.5f, 1, 0.5f}, {-2, 1, 0}};
  for (const auto& [seen, drawn, alpha] : cases) {
    for (const bool right : {false, true}) {
      SCOPED_TRACE(testing::Message() << seen << (right ? " from the right" : " from the left"));
      const float x = seen * half;
      // A depth of 20 from a camera at z = -20 keeps the post on the plane z = 0, where the
      // density was measured.
      post.SetPosition(camera.ScreenToWorld({right ? width - x : x, 960, 20}));
      Step();
      EXPECT_NEAR(ScreenBoxOf(bubble)->center.x, right ? width - drawn * half : drawn * half, 0.5f);
      const std::vector<Shown> shown = Survey(world);
      const auto drawnBubble = std::ranges::find(shown, &bubble, &Shown::object);
      if (alpha == 0) {
        // A bubble that has faded out is missing from the survey rather than listed with an alpha
        // of 0.
        EXPECT_EQ(drawnBubble, shown.end());
      } else {
        ASSERT_NE(drawnBubble, shown.end());
        EXPECT_NEAR(drawnBubble->alpha, alpha, 0.01f);
      }
    }
  }
}

TEST_F(WidgetsTest, TheJoystickAnswersAtOnceAndNotToATouchOnAButton) {
  // The joystick's screen lies below the one with the button, so a touch reaches the button first.
  const auto& stick = AddWidget(AddScreen(world, "Under", -1), "Stick").Add<FloatingJoystick>();
  AddCountedButton(screen, "Go");
  Step();
  Touch({200, 200});
  // The first touch becomes the centre of the stick, which is why it gives no direction yet.
  EXPECT_EQ(stick.Direction(), Vec2(0));
  Touch({200 + stick.range / 2, 200});
  EXPECT_EQ(stick.Direction(), Vec2(0.5f, 0));
  Touch({200, 900});
  // Direction is measured from the first touch at (200, 200), not from the previous point. A drag
  // of 700 pixels straight up is cut to length 1.
  EXPECT_EQ(stick.Direction(), Vec2(0, 1));
  Lift();
  EXPECT_EQ(stick.Direction(), Vec2(0));

  // The button keeps the touch it received, so dragging off it onto free screen does not start the
  // stick.
  Touch({540, 960});
  Touch({540, 300});
  EXPECT_EQ(stick.Direction(), Vec2(0));
  EXPECT_TRUE(input.Claimed());
}

TEST_F(WidgetsTest, ATextFieldTakesWholeCharactersWhileItHasTheKeyboard) {
  const TextField& field = AddTextField(screen, "Name", Sized(400, 130), "Your name");
  Step();
  ASSERT_TRUE(Tap(engine, "Name"));
  input.Type("Al帮");
  // Removes the whole last character, which takes three bytes in UTF-8. Enter then gives up the
  // keyboard, so the text typed after it is dropped.
  input.PressKey(Key::Backspace);
  input.PressKey(Key::Enter);
  input.Type("ignored");
  Step(5);
  EXPECT_EQ(field.text, "Al");
  EXPECT_EQ(VisibleText(engine, "Name Text"), "Al");
  EXPECT_EQ(VisibleText(engine, "Name Placeholder"), std::nullopt);
}

TEST_F(WidgetsTest, FillsAndClipsCutWhatIsPainted) {
  Image& image = AddImage(screen, "Square", Sized(1000, 1000), {});
  Step();
  const float whole = PaintedArea();
  for (const auto fill : {Image::Fill::Horizontal, Image::Fill::Vertical, Image::Fill::Radial}) {
    // The amounts are whole eighths, because a radial sweep over a square matches its share of the
    // area there. A tenth of a turn from the middle of a side would cover only about 0.091.
    for (const float amount : {0.0f, 0.125f, 0.5f, 0.875f}) {
      image.fill = fill;
      image.fillAmount = amount;
      EXPECT_NEAR(PaintedArea() / whole, amount, 0.005f);
    }
  }
  image.fillAmount = 1;
  Object& window = AddWidget(screen, "Window", Sized(100, 200));
  window.Add<Clipper>();
  image.object().SetParent(&window);
  // The square is far larger than the window, so what remains is the window's own area.
  EXPECT_NEAR(PaintedArea(), 100 * 200, 1);
}

TEST_F(WidgetsTest, LayersUnderAnOpaqueFaceLeaveOutWhatItHidesAndNoMore) {
  Image& image = AddImage(screen, "Card", Sized(600, 200), {.radius = 40});
  image.outline = 8;
  image.shadow = 10;
  // An alpha of 0.99 looks almost the same but is not opaque, so the layers below are painted in
  // full. That makes it the yardstick for what an opaque face leaves out.
  const auto painted = [&](float alpha, float sweep) {
    image.color = kWhite.WithAlpha(alpha);
    image.fill = Image::Fill::Radial;
    image.fillAmount = sweep;
    Step();
    return PaintedArea();
  };
  // The face hides most of the outline and the shadow, which are left out there.
  EXPECT_LT(painted(1, 1), 0.75f * painted(0.99f, 1));
  // Where a sweep cuts the face, the layers under it show.
  EXPECT_NEAR(painted(1, 0.5f), painted(0.99f, 0.5f), 1);
}

}  // namespace
}  // namespace lf
