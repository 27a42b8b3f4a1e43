#include "engine/render/drawing/world_painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <utility>

#include "engine/render/drawing/ground_map.h"
#include "engine/render/drawing/models.h"
#include "engine/render/drawing/readying.h"
#include "engine/render/drawing/sprites.h"
#include "engine/render/drawing/worker.h"
#include "engine/scene/bake_store.h"

namespace lf::drawing {
namespace {

constexpr int kGroundUnit = 1;
/// What moves takes only this much of the ground's light, so that it stands out in the dark.
constexpr float kModelGroundShare = 0.5f;
/// In steps of the depth buffer.
constexpr float kOwnSurfaceOffset = 64;

/// A GL buffer that only ever grows, since freeing megabytes every frame is slow.
class Buffer {
 public:
  explicit Buffer(GLenum target) : target(target) { glGenBuffers(1, &name); }
  ~Buffer() { glDeleteBuffers(1, &name); }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  void Bind() const { glBindBuffer(target, name); }

  template <class T>
  void Send(const std::vector<T>& items) {
    const auto bytes = static_cast<GLsizeiptr>(items.size() * sizeof(T));
    Bind();
    if (bytes > capacity) {
      capacity = bytes + bytes / 4;
      glBufferData(target, capacity, nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) glBufferSubData(target, 0, bytes, items.data());
  }

 private:
  GLenum target;
  GLuint name = 0;
  GLsizeiptr capacity = 0;
};

/// The GL side of a `Batch`.
class BatchBuffers {
 public:
  Buffer vertices{GL_ARRAY_BUFFER};
  Buffer indices{GL_ELEMENT_ARRAY_BUFFER};

  BatchBuffers() {
    glGenVertexArrays(1, &layout);
    Bind();
    vertices.Bind();
    indices.Bind();
    const auto attribute = [](GLuint index, GLint count, GLenum type, size_t offset) {
      glEnableVertexAttribArray(index);
      glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(WorldVertex),
                            reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(WorldVertex, position));
    attribute(1, 4, GL_BYTE, offsetof(WorldVertex, normalAndGlow));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(WorldVertex, color));
    attribute(3, 2, GL_FLOAT, offsetof(WorldVertex, uv));
    glBindVertexArray(0);
  }
  ~BatchBuffers() { glDeleteVertexArrays(1, &layout); }

  void Bind() const { glBindVertexArray(layout); }

 private:
  GLuint layout = 0;
};

std::string DefinesOf(const Surface& surface) {
  std::string defines;
  if (surface.texture) defines += "TEXTURED ";
  if (surface.lit) defines += "LIT ";
  if (surface.blended) defines += "BLENDED ";
  if (surface.dissolve > 0) defines += "DISSOLVE ";
  if (surface.arc > 0) defines += "ARC ";
  return defines;
}

/// Everything that the ground map is painted from, but for the scenery.
std::vector<Vec4> GroundInputs(const Lighting& lighting, const std::vector<GroundLight*>& lights) {
  const auto channels = [](Color color) { return Vec4(color.r, color.g, color.b, color.a); };
  std::vector<Vec4> inputs{Vec4(lighting.keyDirection, 0), channels(lighting.ambient)};
  for (const GroundLight* light : lights) {
    const Vec3 position = light->object().Position();
    inputs.insert(inputs.end(), {Vec4(position.x, position.z, light->reach), channels(light->color)});
  }
  return inputs;
}

/// Waits for a worker when it goes, so that no task outlives the frame that handed it over.
class Settling {
 public:
  explicit Settling(Worker& worker) : worker(worker) {}
  ~Settling() { worker.Settle(); }
  Settling(const Settling&) = delete;
  Settling& operator=(const Settling&) = delete;

 private:
  Worker& worker;
};

}  // namespace

class WorldPainter::State {
 public:
  explicit State(Gpu& gpu) : gpu(gpu) { glGenTextures(1, &groundTexture); }
  ~State() { glDeleteTextures(1, &groundTexture); }

  void Draw(const Graphics& graphics, const std::function<void()>& meanwhile) {
    const Camera* camera = graphics.MainCamera();
    Clear(graphics.screenSize, camera ? camera->background : kBlack);
    if (!camera) {
      if (meanwhile) meanwhile();
      return;
    }
    view = View(*camera, graphics.screenSize);
    lighting = graphics.All<Lighting>().empty() ? &usualLighting : graphics.All<Lighting>().back();

    readying.Ready(graphics, gpu);
    // The building is culled for the view on the outliner while the figures are gathered. The figures and
    // their outlines are then placed on two other threads while the building is sent. The outliner also
    // places a part of the figures, so that both are done at about the same time, and the placer the flat
    // shapes of what is seen through.
    bool culled = false;
    const Settling settling{placer};
    const Settling outlining{outliner};
    const bool sceneryChanged = scenery.Refresh(graphics);
    outliner.Start([this, &culled] { culled = scenery.Cull(view); });
    models.Gather(graphics, view);
    moving.Clear();
    movingSecond.Clear();
    seenThrough.Clear();
    outlines.Clear();
    models.MakeRoom(moving, movingSecond, outlines);
    outliner.Wait();
    placer.Start([this] {
      models.AddOpaque(moving, view, Models::Share::First);
      models.AddSeenThrough(seenThrough, view);
    });
    outliner.Start([this] {
      models.AddOutlines(outlines, view);
      models.AddOpaque(movingSecond, view, Models::Share::Second);
    });
    PrepareScenery(graphics, sceneryChanged, culled);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    if (!graphics.isolation.alone) {
      DrawRuns(scenery.Drawn(), sceneryBuffers, 0, scenery.Drawn().runs.size(), 1);
      // The rasteriser draws each part of the frame while the next is sent: the building, the figures, their
      // outlines, and the rest. The driver also holds less working memory for these four parts than for two
      // or three: it takes them in turns on two sets, so the building and the figures never share a set.
      glFlush();
    }
    placer.Wait();
    outliner.Wait();
    moving.Append(movingSecond);
    const auto [opaqueRuns, seenThroughRuns] = PrepareModels(graphics);
    // What follows only sends what was gathered, so the world is the other thread's to read.
    if (meanwhile) placer.Start(meanwhile);
    // The nearest surface at each pixel leaves its mark, or none, in the stencil.
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawRuns(moving, movingBuffers, 0, opaqueRuns, kModelGroundShare, Stencil::Marks);
    glFlush();
    DrawRuns(outlines, outlineBuffers, 0, outlines.runs.size(), kModelGroundShare, Stencil::Marks);
    glDisable(GL_STENCIL_TEST);
    glFlush();

    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawRuns(moving, movingBuffers, opaqueRuns, seenThroughRuns, kModelGroundShare);
    DrawSeenThrough(seenThroughRuns);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    placer.Wait();
  }

 private:
  static void Clear(glm::ivec2 size, Color color) {
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }

  /// Sends what has changed of the building and its ground map.
  void PrepareScenery(const Graphics& graphics, bool changed, bool culled) {
    sceneryBuffers.Bind();
    if (changed) sceneryBuffers.vertices.Send(scenery.Drawn().vertices);
    if (culled) sceneryBuffers.indices.Send(scenery.Drawn().indices);

    std::vector<Vec4> inputs = GroundInputs(*lighting, graphics.All<GroundLight>());
    if (!changed && inputs == groundInputs) return;
    groundInputs = std::move(inputs);
    const GroundMap map = GroundMapFor(graphics);
    groundScaleAndOffset = {1.0f / map.size, -map.corner / map.size};
    BindGround();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, map.pixels.Width(), map.pixels.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, map.pixels.Bytes().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glActiveTexture(GL_TEXTURE0);
  }

  /// Takes the map from the disk where it was painted from all the same before, and keeps it there
  /// otherwise: the shadows of a whole building take long to paint.
  GroundMap GroundMapFor(const Graphics& graphics) const {
    const std::vector<GroundLight*>& lights = graphics.All<GroundLight>();
    if (graphics.bakeFolder.empty()) return PaintGroundMap(scenery, *lighting, lights);
    const BakeStore store(graphics.bakeFolder, "ground");
    const uint64_t key = GroundMapKey(scenery, *lighting, lights);
    if (auto kept = store.Find(key)) {
      if (std::optional<GroundMap> map = Unpacked(std::move(*kept))) return std::move(*map);
    }
    GroundMap map = PaintGroundMap(scenery, *lighting, lights);
    store.Keep(key, Packed(map));
    return map;
  }

  /// Adds what follows the opaque models to the batch, and sends it and the outlines. Returns how many of
  /// the batch's runs are opaque, and where the blended ones that follow them end: the shapes of what is
  /// seen through the rest come last.
  std::pair<size_t, size_t> PrepareModels(const Graphics& graphics) {
    const size_t opaqueRuns = moving.runs.size();
    const bool everything = !graphics.isolation.alone;
    if (everything) AddBlobShadows(moving, graphics, view);
    models.AddBlended(moving, view);
    if (everything) AddLines(moving, graphics, view);
    if (everything) AddParticles(moving, graphics, view);
    const size_t seenThroughRuns = moving.runs.size();
    moving.Append(seenThrough, /*apart=*/true);
    movingBuffers.Bind();
    movingBuffers.vertices.Send(moving.vertices);
    movingBuffers.indices.Send(moving.indices);
    outlineBuffers.Bind();
    outlineBuffers.vertices.Send(outlines.vertices);
    outlineBuffers.indices.Send(outlines.indices);
    return {opaqueRuns, seenThroughRuns};
  }

  // Where a figure that must stay in sight is hidden, its flat shape is laid over what hides it. The
  // stencil holds the rank of such figures where they show, so that none is shaded where one of its own
  // parts or one of a rank as high stands before it, and each pixel is shaded once for each rank.
  void DrawSeenThrough(size_t first) {
    if (first == moving.runs.size()) return;
    glEnable(GL_STENCIL_TEST);
    // Drawn a hair nearer, so that a figure is never found behind its own surface.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -kOwnSurfaceOffset);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDepthFunc(GL_GREATER);
    DrawRuns(moving, movingBuffers, first, moving.runs.size(), 0, Stencil::Over);
    glDepthFunc(GL_LESS);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
  }

  void BindGround() const {
    glActiveTexture(GL_TEXTURE0 + kGroundUnit);
    glBindTexture(GL_TEXTURE_2D, groundTexture);
  }

  enum class Stencil {
    Kept,
    /// Each run leaves its mark in the stencil where it shows.
    Marks,
    /// Each run shows only where the stencil holds a lower mark than its own.
    Over,
  };

  void DrawRuns(const Batch& batch, const BatchBuffers& buffers, size_t first, size_t end, float groundShare,
                Stencil stencil = Stencil::Kept) {
    buffers.Bind();
    for (size_t i = first; i < end; ++i) {
      const Batch::Run& run = batch.runs[i];
      const size_t endIndex = i + 1 < batch.runs.size() ? batch.runs[i + 1].firstIndex : batch.indices.size();
      const auto count = static_cast<GLsizei>(endIndex - run.firstIndex);
      if (count == 0) continue;
      if (stencil == Stencil::Marks) glStencilFunc(GL_ALWAYS, run.surface.marks, 0xFF);
      if (stencil == Stencil::Over) glStencilFunc(GL_GREATER, run.surface.marks, 0xFF);
      Use(run.surface, groundShare);
      glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(run.firstIndex * sizeof(uint32_t)));
      gpu.stats.triangles += count / 3;
      ++gpu.stats.drawCalls;
    }
  }

  void Use(const Surface& surface, float groundShare) {
    if (surface.texture) gpu.Bind(*surface.texture);
    const GLuint program = gpu.Program("surface", DefinesOf(surface));
    glUseProgram(program);
    const auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
    const auto setRgb = [&](const char* name, Color c) { glUniform3f(at(name), c.r, c.g, c.b); };
    const auto setRgba = [&](const char* name, Color c) { glUniform4f(at(name), c.r, c.g, c.b, c.a); };

    glUniformMatrix4fv(at("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    setRgba("uEdgeAndFactor", surface.edge.WithAlpha(surface.dissolve));
    glUniform1f(at("uArc"), glm::radians(surface.arc));
    if (!surface.lit) return;

    BindGround();
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(at("uGround"), kGroundUnit);
    glUniform4fv(at("uGroundScaleAndOffset"), 1, glm::value_ptr(groundScaleAndOffset));
    glUniform1f(at("uGroundShare"), groundShare);
    glUniform3fv(at("uEye"), 1, glm::value_ptr(view.eye));
    glUniform3fv(at("uToKey"), 1, glm::value_ptr(-Normalized(lighting->keyDirection)));
    setRgb("uKey", lighting->key);
    setRgb("uSky", lighting->sky);
    setRgb("uBounce", lighting->bounce);
    setRgb("uRim", lighting->rim);
    setRgb("uShadowLoss", kWhite - lighting->shadow);
    setRgba("uWash", lighting->washColor.WithAlpha(Clamp01(lighting->wash) * kFullestWash));
  }

  /// Even under the fullest wash things keep some colour of their own.
  static constexpr float kFullestWash = 0.6f;

  Gpu& gpu;
  View view;
  Lighting usualLighting;
  const Lighting* lighting = nullptr;

  Scenery scenery;
  BatchBuffers sceneryBuffers;
  GLuint groundTexture = 0;
  Vec4 groundScaleAndOffset;
  std::vector<Vec4> groundInputs;

  Readying readying;
  Models models;
  Batch moving;
  /// The opaque pieces that the outliner places, and the flat shapes of what is seen through, which join
  /// `moving` once placed.
  Batch movingSecond;
  Batch seenThrough;
  BatchBuffers movingBuffers;
  Batch outlines;
  BatchBuffers outlineBuffers;
  // Last, so that they stop before what their tasks work on goes.
  Worker placer;
  Worker outliner;
};

WorldPainter::WorldPainter(Gpu& gpu) : state(std::make_unique<State>(gpu)) {}

WorldPainter::~WorldPainter() = default;

void WorldPainter::Draw(const World& world, const std::function<void()>& meanwhile) {
  state->Draw(world.Service<Graphics>(), meanwhile);
}

}  // namespace lf::drawing
