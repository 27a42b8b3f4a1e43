/*
 * Draws small scenes into an offscreen window and judges them by the colours of the pixels read
 * back. Tests add things over the fixture's grey floor, call Draw, which steps the engine once and
 * keeps the picture, and then ask At or HueAt for the colour at a point of the world. The lookup
 * goes through the camera as it stands at that moment but reads the picture last taken, so a
 * change to the scene shows only after another Draw. Tests about what a renderer keeps or paints
 * afresh make further renderers beside the fixture's and read those instead.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <set>
#include <thread>

#include "content/prefabs/stage.h"
#include "engine/render/drawing/photo.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "platform/game_data.h"
#include "platform/window.h"
#include "support/engine_test.h"

namespace lf {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// The cube stands on the floor, from -1 to 1 across and from 0 to 2 in height. So {0, 2, 0} is the
// middle of its top and {0, 1, -1} the middle of the side that the camera sees.
MeshPtr Cube(Color color) {
  return MakeMesh([color](MeshBuilder& b) { b.Box({0, 1, 0}, Vec3(2), color); });
}

// Binary mode keeps the bytes as they are on disk, so that two readings can be compared exactly.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream text(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(text), {}};
}

TexturePtr Plain(Color color) {
  return MakeTexture(4, 4, [color](Bitmap& bitmap) { bitmap = Bitmap(4, 4, color); });
}

/// A grey floor seen from the game's angle, and what the screen shows at a point of the world.
class RendererTest : public EngineTest {
 protected:
  RendererTest() {
    AddViewCamera(world, "View", {});
    AddScenery(root, "Floor", MakeMesh([](MeshBuilder& b) { b.Tile({}, {80, 80}, {0.5f, 0.5f, 0.5f}); }));
  }

  // The drawing must happen inside the step's callback, once the world has moved on for this
  // frame. The pixels are copied at once, so later draws do not alter what a test has yet to read.
  void Draw() {
    engine.Step(kFixedStep, [&](const auto&) { renderer.Draw(world); });
    picture = renderer.ReadPixels();
  }

  // Screen points count upwards from the bottom and the bitmap's rows downwards from the top,
  // hence the flip: in a picture 960 high, a screen height of 100.5 is row 960 - 1 - 100 = 859.
  // The point must lie in view.
  Color At(Vec3 point) const {
    const Vec3 onScreen = camera.WorldToScreen(point);
    return picture.At(static_cast<int>(onScreen.x), picture.Height() - 1 - static_cast<int>(onScreen.y));
  }

  // Compares the channels by ratio, so that light or shade which scales a colour evenly does not
  // change its name. With 0.6, 0.3, 0.3 the red passes 1.8 * 0.3 = 0.54 and the answer is "red";
  // with 0.5, 0.3, 0.3 it is "grey". Black is "grey" too, as nought is not greater than nought.
  std::string HueAt(Vec3 point) const {
    const Color color = At(point);
    if (color.r > 1.8f * std::max(color.g, color.b)) return "red";
    if (color.g > 1.8f * std::max(color.r, color.b)) return "green";
    if (color.b > 1.8f * std::max(color.r, color.g)) return "blue";
    return "grey";
  }

  // Must stay declared before the renderer: members are made in this order and destroyed in
  // reverse, and the renderer needs the window's graphics context for as long as it lives.
  Window window{{.offscreen = true}};
  Renderer renderer;
  Camera& camera = AddMainCamera(world);
  Object& root = world.Create("Root");
  Bitmap picture;
};

TEST_F(RendererTest, SceneryFollowsItsMaterialsAndCastsShadowsUnderTheLights) {
  MeshRenderer& wall = AddScenery(root, "Wall", Cube(kWhite));
  wall.SetMaterial(std::make_shared<Material>(Shading::Wall));
  wall.SharedMaterial()->SetTexture(kWallTopMap, Plain(kRed));
  wall.SharedMaterial()->SetTexture(kWallInsideMap, Plain(kGreen));
  wall.SharedMaterial()->SetTexture(kWallOutsideMap, Plain(kBlue));
  AddLampLight(root, {-5, 0, -6}, 2);
  Draw();
  // Half a unit beyond the cube's side at x = 1, where its shadow falls.
  const Vec3 inShadow(1.5f, 0, 0.5f);
  // Floor that neither the shadow nor the lamp reaches is the measure for both: the one must be at
  // least a fifth darker, the other a fifth brighter.
  const float open = At({5, 0, -6}).r;
  EXPECT_EQ(HueAt({0, 2, 0}), "red");
  EXPECT_EQ(HueAt({0, 1, -1}), "blue");
  EXPECT_LT(At(inShadow).r, open * 0.8f);
  EXPECT_GT(At({-5, 0, -6}).r, open * 1.2f);

  // With this set, the same side of the wall takes its inside texture in place of the outside one.
  wall.OwnMaterial()->SetInt(kWallBack, 1);
  Draw();
  EXPECT_EQ(HueAt({0, 1, -1}), "green");

  // With the wall gone its shadow must go as well, so a shadow kept from an earlier draw would
  // fail here.
  wall.object().SetActive(false);
  Draw();
  EXPECT_NEAR(At(inShadow).r, open, 0.02f);
}

TEST_F(RendererTest, ATextureLetGoOnceSentIsPaintedAgainForAFreshRenderer) {
  MeshRenderer& wall = AddScenery(root, "Wall", Cube(kWhite));
  wall.SetMaterial(std::make_shared<Material>(Shading::Wall));
  wall.SharedMaterial()->SetTexture(kWallTopMap, Plain(kRed));
  wall.SharedMaterial()->SetTexture(kWallOutsideMap, Plain(kBlue));
  Draw();
  ASSERT_EQ(HueAt({0, 2, 0}), "red");

  // The materials still hold the same texture objects, whose pixels were let go after the first
  // draw. The right hues can come only from running their recipes again.
  Renderer fresh;
  engine.Step(kFixedStep, [&](const auto&) { fresh.Draw(world); });
  picture = fresh.ReadPixels();
  EXPECT_EQ(HueAt({0, 2, 0}), "red");
  EXPECT_EQ(HueAt({0, 1, -1}), "blue");
}

TEST_F(RendererTest, AKeptGroundIsTakenOnlyForTheSameSceneryAndADamagedOneIsPaintedAgain) {
  const TemporaryFolder kept;
  engine.graphics.bakeFolder = kept.Path();
  MeshRenderer& wall = AddScenery(root, "Wall", Cube(kWhite));
  AddLampLight(root, {-5, 0, -6}, 2);
  const auto files = [&] {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(kept.Path())) found.push_back(entry.path());
    return found;
  };
  // Each new renderer starts with nothing painted, as the game does after a start.
  const auto freshPicture = [&] {
    Renderer fresh;
    engine.Step(kFixedStep, [&](const auto&) { fresh.Draw(world); });
    return fresh.ReadPixels();
  };
  const Bitmap painted = freshPicture();
  ASSERT_EQ(files().size(), 1u);
  const std::filesystem::path file = files()[0];
  const std::string bytes = ReadFile(file);
  const auto written = [&] { return std::filesystem::last_write_time(file); };
  // Setting the time back by an hour makes a rewrite show even if it comes within the same tick of
  // the file clock.
  const auto untouched = written() - std::chrono::hours(1);

  std::filesystem::last_write_time(file, untouched);
  const Bitmap taken = freshPicture();
  EXPECT_TRUE(std::ranges::equal(taken.Bytes(), painted.Bytes()));
  EXPECT_EQ(written(), untouched) << "the kept ground is taken as it is";

  const auto size = static_cast<std::streamoff>(bytes.size());
  const std::pair<std::string_view, std::function<void(std::fstream&)>> damages[] = {
      {"cut short", [&](std::fstream&) { std::filesystem::resize_file(file, size / 2); }},
      {"emptied", [&](std::fstream&) { std::filesystem::resize_file(file, 0); }},
      {"a pixel changed", [&](std::fstream& text) { text.seekp(size / 2).put('\x5A'); }},
  };
  for (const auto& [damage, apply] : damages) {
    {
      // Opening for both reading and writing keeps the content, where writing alone would empty
      // the file. The block closes the stream, and so flushes the changed byte, before the next
      // renderer reads the file. Each round starts from a whole file because the round before had
      // it written anew.
      std::fstream text(file, std::ios::binary | std::ios::in | std::ios::out);
      apply(text);
    }
    EXPECT_TRUE(std::ranges::equal(freshPicture().Bytes(), painted.Bytes())) << damage;
    EXPECT_EQ(ReadFile(file), bytes) << damage << ": it is painted and kept again";
  }

  // The ground for the moved wall goes to a second file and the first one stays, so a kept ground
  // is found by the scenery that it was painted from.
  wall.object().SetPosition({3, 0, 0});
  EXPECT_FALSE(std::ranges::equal(freshPicture().Bytes(), painted.Bytes()));
  EXPECT_EQ(files().size(), 2u) << "a changed building is painted afresh";
}

TEST_F(RendererTest, ACrowdOfNewRenderersIsMadeOnSeveralThreadsAndTheirFaultsReachTheFrame) {
  // Recipes may run on several threads at once, and a std::set must not be changed by two of them
  // unguarded.
  std::mutex mutex;
  std::set<std::thread::id> makers;
  const auto made = [&] {
    const std::scoped_lock lock(mutex);
    makers.insert(std::this_thread::get_id());
  };
  // Hidden under the floor, each slow enough to keep a thread busy.
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 10; ++column) {
      const Vec3 at(column - 5, -3, row - 4);
      AddScenery(root, "Buried", MakeMesh([&made, at](MeshBuilder& b) {
                   made();
                   std::this_thread::sleep_for(std::chrono::milliseconds(1));
                   b.Box(at, Vec3(0.5f), kWhite);
                 }));
    }
  }
  MeshRenderer& shown = AddScenery(root, "Shown", Cube(kWhite));
  shown.SetMaterial(
      MakeMaterial(kWhite, Shading::Lit, Blend::Opaque, MakeTexture(4, 4, [&made](Bitmap& bitmap) {
                     made();
                     bitmap = Bitmap(4, 4, kRed);
                   })));
  Draw();
  EXPECT_EQ(HueAt({0, 2, 0}), "red");
  EXPECT_GT(makers.size(), 1u);

  // One recipe in 80 throws, possibly on another thread, and the exception must still come out of
  // Draw on the thread that called it.
  for (int i = 0; i < 80; ++i) {
    AddScenery(root, "Broken", MakeMesh([i](MeshBuilder&) {
                 if (i == 40) throw DataError("a broken model");
               }));
  }
  EXPECT_THROW(Draw(), DataError);
}

TEST_F(RendererTest, SceneryComesIntoViewAsTheCameraMovesAndLayersEndAtTheirDistance) {
  AddScenery(root, "Aside", Cube(kRed), {25, 0, 0});
  AddModel(root, "Far", Cube(kGreen), {25, 0, 15}).object().layer = 4;
  Draw();
  // The floor's tile is two triangles, so neither cube, both 25 units to the side, has been sent
  // to be drawn.
  EXPECT_LE(renderer.Stats().triangles, 2);

  Object& view = world.GetByName("View");
  view.SetPosition(view.Position() + kRight * 25.0f);
  Draw();
  EXPECT_EQ(HueAt({25, 2, 0}), "red");
  EXPECT_EQ(HueAt({25, 2, 15}), "green");

  // Only layer 4 is cut off at this distance. The green cube lies beyond it, so the grey behind
  // shows at its place.
  camera.layerCullDistances[4] = 38;
  Draw();
  EXPECT_EQ(HueAt({25, 2, 15}), "grey");
}

TEST_F(RendererTest, FiguresFollowTheirBonesWearOutlinesAndDissolveAlone) {
  const MeshPtr mesh = MakeMesh([](MeshBuilder& b) {
    b.Box({0, 1, 0}, Vec3(1), kRed);
    b.part = 1;
    b.Box({0, 2, 0}, Vec3(1), kGreen);
  });
  std::vector<FigureRenderer*> crowd;
  for (const float z : {0.0f, 4.0f, 8.0f}) {
    Object& body = root.AddChild("Body", {0, 0, z});
    crowd.push_back(&body.Add<FigureRenderer>(mesh));
    // The bones are bound where they stand now. Moving the head from {0, 2, 0} to {4, 2, 0} later
    // carries part 1, the green box, along by the same 4 units, while the red box stays with the
    // body.
    crowd.back()->Bind({body, body.AddChild("Head", {0, 2, 0})});
    body.Add<Outline>().width = 0.4f;
  }
  Object& first = crowd[0]->object();
  first.Child(0).SetLocalPosition({4, 2, 0});
  Draw();
  EXPECT_EQ(renderer.Stats().drawCalls, 3) << "the floor, the figures and their outlines";
  EXPECT_EQ(HueAt({0, 1, 0}), "red");
  EXPECT_EQ(HueAt({4, 2, 0}), "green");
  // The body ends at x = 0.5 and the outline is 0.4 wide, so this point is on the dark rim. Once
  // the outline is off, the brighter floor shows there.
  EXPECT_LT(At({0.62f, 1, 0}).r, 0.15f);

  first.Get<Outline>().SetEnabled(false);
  // The change goes to this figure's own material, so the third figure, which shares the mesh,
  // must keep its green head.
  crowd[1]->OwnMaterial()->SetFloat("_Factor", 0.999f);
  Draw();
  EXPECT_GT(At({0.62f, 1, 0}).r, 0.3f);
  EXPECT_EQ(HueAt({0, 2, 4}), "grey");
  EXPECT_EQ(HueAt({0, 2, 8}), "green");
}

TEST_F(RendererTest, WhatIsSeenThroughShowsThroughWhatHidesItButNotThroughItself) {
  const Vec3 centre{0, 1, 0};
  // The boxes below are placed along the line to the camera, so it must have settled in its place
  // before that line is measured.
  Run(1);
  const Vec3 toCamera = Normalized(camera.object().Position() - centre);
  // A part of its own lies behind its body.
  Object& hero = AddModel(root, "Hero", MakeMesh([=](MeshBuilder& b) {
                            b.Box(centre, Vec3(1), kRed);
                            b.Box(centre - toCamera * 0.8f, Vec3(0.3f), kRed);
                          }))
                     .object();
  hero.Add<SeenThrough>().color = kGreen;
  Draw();
  EXPECT_EQ(HueAt(centre), "red");

  // Drawn after the hero, since its surface sorts after the hero's.
  MeshRenderer& wall = AddModel(
      root, "Wall", MakeMesh([=](MeshBuilder& b) { b.Box(centre + toCamera * 3.0f, Vec3(3), kWhite); }));
  wall.SetMaterial(MakeMaterial(kWhite, Shading::Lit, Blend::Opaque, Plain(kBlue)));
  Draw();
  // The wall stands 3 units nearer on the line of sight and hides the hero, so green here is the
  // hero's mark. At 1.2 to the right, inside the wall's half width of 1.5 but past the hero's 0.5,
  // the wall keeps its own blue.
  EXPECT_EQ(HueAt(centre), "green");
  EXPECT_EQ(HueAt(centre + toCamera * 3.0f + camera.object().Right() * 1.2f), "blue");
}

TEST_F(RendererTest, DrawsLinesParticlesArcsAndPhotos) {
  auto& line = root.Add<LineRenderer>();
  // The line passes through {0, 1, 7.5}, midway between its ends, where its hue is read.
  line.points = {{-6, 1, 6}, {6, 1, 9}};
  line.color = kRed;
  const ParticleStyle drop{.shape = ParticleShape::Disc, .colors = {kBlue}, .speed = {0, 0}};
  root.AddChild("Drop", {5, 1, 0}).Add<ParticleSystem>(drop).playOnEnable = true;

  const TexturePtr photo = MakePhoto(16, 16, [](World& studio) {
    AddMainCamera(studio);
    AddViewCamera(studio, "View", {0, 1, 0}, 0.5f).object().Add<Lighting>();
    studio.Create("Subject").Add<MeshRenderer>(MakeMesh([](MeshBuilder& b) { b.Tile({}, {9, 9}, kGreen); }));
  });
  MeshRenderer& dial = AddModel(root, "Dial", MakeMesh([](MeshBuilder& b) {
                                  b.Disc({0, 0.1f, 0}, 3, kWhite);
                                }));
  dial.SetMaterial(MakeMaterial(kWhite, Shading::Unlit, Blend::Alpha, photo));
  // Leaves out the quarter of the dial between +x and +z. The floor shows at {1, 0, 1}, while the
  // photo's green stays at the points checked in two other quarters.
  dial.OwnMaterial()->SetFloat("_Arc1", 90);
  Draw();
  EXPECT_EQ(HueAt({0, 1, 7.5f}), "red");
  EXPECT_EQ(HueAt({5, 1, 0}), "blue");
  EXPECT_EQ(HueAt({1, 0, 1}), "grey");
  EXPECT_EQ(HueAt({1, 0, -1}), "green");
  EXPECT_EQ(HueAt({-1, 0, 1}), "green");

  // The drop does not move, so grey at its place means that it has ended and not that it has
  // drifted away.
  Run(1);
  Draw();
  EXPECT_EQ(HueAt({5, 1, 0}), "grey");
}

// A photo may be painted while a frame is half drawn, when a figure's texture is first wanted: the frame
// must go on with the state that it had set, or its marks and its shapes seen through would be lost.
TEST_F(RendererTest, APhotoTakenInTheMiddleOfAFrameLeavesItsStateAsItFoundIt) {
  const auto integer = [](GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
  };
  const auto real = [](GLenum name) {
    GLfloat value = 0;
    glGetFloatv(name, &value);
    return value;
  };
  glEnable(GL_STENCIL_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Apart from the GL_KEEP below, the values set here differ from OpenGL's defaults, such as
  // GL_ALWAYS, GL_LESS and an offset of 0. A photo that merely reset the state when done, and did
  // not restore it, would therefore be caught.
  glStencilFunc(GL_NOTEQUAL, 1, 0x7F);
  glStencilOp(GL_KEEP, GL_INCR, GL_REPLACE);
  glDepthFunc(GL_GREATER);
  glPolygonOffset(-1, -64);
  drawing::TakePhoto(renderer.gpu(), {8, 8}, [](World& studio) {
    AddMainCamera(studio);
    AddViewCamera(studio, "View", {0, 1, 0}, 0.5f).object().Add<Lighting>();
    studio.Create("Subject").Add<MeshRenderer>(MakeMesh([](MeshBuilder& b) { b.Tile({}, {9, 9}, kGreen); }));
  });
  EXPECT_TRUE(glIsEnabled(GL_STENCIL_TEST));
  EXPECT_TRUE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
  EXPECT_EQ(integer(GL_STENCIL_FUNC), GL_NOTEQUAL);
  EXPECT_EQ(integer(GL_STENCIL_REF), 1);
  EXPECT_EQ(integer(GL_STENCIL_VALUE_MASK), 0x7F);
  EXPECT_EQ(integer(GL_STENCIL_PASS_DEPTH_FAIL), GL_INCR);
  EXPECT_EQ(integer(GL_STENCIL_PASS_DEPTH_PASS), GL_REPLACE);
  EXPECT_EQ(integer(GL_DEPTH_FUNC), GL_GREATER);
  EXPECT_EQ(real(GL_POLYGON_OFFSET_FACTOR), -1);
  EXPECT_EQ(real(GL_POLYGON_OFFSET_UNITS), -64);
}

}  // namespace
}  // namespace lf
