#include "engine/render/drawing/passes.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <unordered_map>

namespace lf::drawing {
namespace {

constexpr int kGroundUnit = 1;
/// What moves takes only this much of the ground's light, so that it stands out in the dark.
constexpr float kModelGroundShare = 0.5f;
/// In steps of the depth buffer.
constexpr float kOwnSurfaceOffset = 64;
/// Even under the fullest wash things keep some colour of their own.
constexpr float kFullestWash = 0.6f;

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
  BatchBuffers(const BatchBuffers&) = delete;
  BatchBuffers& operator=(const BatchBuffers&) = delete;

  void Bind() const { glBindVertexArray(layout); }

  void Send(const Batch& batch) {
    Bind();
    vertices.Send(batch.vertices);
    indices.Send(batch.indices);
  }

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

/// Where a surface program keeps its uniforms, looked up once for each program rather than on every
/// draw call.
struct SurfaceUniforms {
  explicit SurfaceUniforms(GLuint program) {
    const auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
    viewProjection = at("uViewProjection");
    edgeAndFactor = at("uEdgeAndFactor");
    arc = at("uArc");
    ground = at("uGround");
    groundScaleAndOffset = at("uGroundScaleAndOffset");
    groundShare = at("uGroundShare");
    eye = at("uEye");
    toKey = at("uToKey");
    key = at("uKey");
    sky = at("uSky");
    bounce = at("uBounce");
    rim = at("uRim");
    shadowLoss = at("uShadowLoss");
    wash = at("uWash");
  }

  GLint viewProjection, edgeAndFactor, arc, ground, groundScaleAndOffset, groundShare, eye, toKey, key, sky,
      bounce, rim, shadowLoss, wash;
};

}  // namespace

struct Passes::State {
  explicit State(Gpu& gpu) : gpu(gpu) { glGenTextures(1, &groundTexture); }
  ~State() { glDeleteTextures(1, &groundTexture); }
  State(const State&) = delete;
  State& operator=(const State&) = delete;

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
    const SurfaceUniforms& at = uniforms.try_emplace(program, program).first->second;
    const auto setRgb = [](GLint location, Color c) { glUniform3f(location, c.r, c.g, c.b); };
    const auto setRgba = [](GLint location, Color c) { glUniform4f(location, c.r, c.g, c.b, c.a); };

    glUniformMatrix4fv(at.viewProjection, 1, GL_FALSE, glm::value_ptr(view->viewProjection));
    setRgba(at.edgeAndFactor, surface.edge.WithAlpha(surface.dissolve));
    glUniform1f(at.arc, glm::radians(surface.arc));
    if (!surface.lit) return;

    BindGround();
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(at.ground, kGroundUnit);
    glUniform4fv(at.groundScaleAndOffset, 1, glm::value_ptr(groundScaleAndOffset));
    glUniform1f(at.groundShare, groundShare);
    glUniform3fv(at.eye, 1, glm::value_ptr(view->eye));
    glUniform3fv(at.toKey, 1, glm::value_ptr(-Normalized(lighting->keyDirection)));
    setRgb(at.key, lighting->key);
    setRgb(at.sky, lighting->sky);
    setRgb(at.bounce, lighting->bounce);
    setRgb(at.rim, lighting->rim);
    setRgb(at.shadowLoss, kWhite - lighting->shadow);
    setRgba(at.wash, lighting->washColor.WithAlpha(Clamp01(lighting->wash) * kFullestWash));
  }

  Gpu& gpu;
  const View* view = nullptr;
  const Lighting* lighting = nullptr;
  std::unordered_map<GLuint, SurfaceUniforms> uniforms;
  BatchBuffers sceneryBuffers;
  BatchBuffers movingBuffers;
  BatchBuffers outlineBuffers;
  GLuint groundTexture = 0;
  Vec4 groundScaleAndOffset;
};

Passes::Passes(Gpu& gpu) : state(std::make_unique<State>(gpu)) {}

Passes::~Passes() = default;

void Passes::Clear(glm::ivec2 size, Color color) {
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Passes::Begin(const View& view, const Lighting& lighting) {
  state->view = &view;
  state->lighting = &lighting;
}

void Passes::SendScenery(const Batch& scenery, bool vertices, bool indices) {
  state->sceneryBuffers.Bind();
  if (vertices) state->sceneryBuffers.vertices.Send(scenery.vertices);
  if (indices) state->sceneryBuffers.indices.Send(scenery.indices);
}

void Passes::SendGround(const GroundMap& map) {
  state->groundScaleAndOffset = {1.0f / map.size, -map.corner / map.size};
  state->BindGround();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, map.pixels.Width(), map.pixels.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, map.pixels.Bytes().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glActiveTexture(GL_TEXTURE0);
}

void Passes::SendModels(const Batch& moving, const Batch& outlines) {
  state->movingBuffers.Send(moving);
  state->outlineBuffers.Send(outlines);
}

void Passes::DrawScenery(const Batch& scenery, bool alone) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  if (alone) return;
  state->DrawRuns(scenery, state->sceneryBuffers, 0, scenery.runs.size(), 1);
  // The rasteriser draws each part of the frame while the next is sent: the building, the figures, their
  // outlines, and the rest. The driver also holds less working memory for these four parts than for two or
  // three: it takes them in turns on two sets, so the building and the figures never share a set.
  glFlush();
}

void Passes::DrawOpaqueModels(const Batch& moving, size_t opaqueRuns, const Batch& outlines) {
  // The nearest surface at each pixel leaves its mark, or none, in the stencil.
  glEnable(GL_STENCIL_TEST);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  state->DrawRuns(moving, state->movingBuffers, 0, opaqueRuns, kModelGroundShare, State::Stencil::Marks);
  glFlush();
  state->DrawRuns(outlines, state->outlineBuffers, 0, outlines.runs.size(), kModelGroundShare,
                  State::Stencil::Marks);
  glDisable(GL_STENCIL_TEST);
  glFlush();
}

void Passes::DrawBlendedModels(const Batch& moving, size_t opaqueRuns, size_t seenThroughRuns) {
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  state->DrawRuns(moving, state->movingBuffers, opaqueRuns, seenThroughRuns, kModelGroundShare);

  // Where a figure that must stay in sight is hidden, its flat shape is laid over what hides it. The
  // stencil holds the rank of such figures where they show, so that none is shaded where one of its own
  // parts or one of a rank as high stands before it, and each pixel is shaded once for each rank.
  if (seenThroughRuns != moving.runs.size()) {
    glEnable(GL_STENCIL_TEST);
    // Drawn a hair nearer, so that a figure is never found behind its own surface.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -kOwnSurfaceOffset);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDepthFunc(GL_GREATER);
    state->DrawRuns(moving, state->movingBuffers, seenThroughRuns, moving.runs.size(), 0,
                    State::Stencil::Over);
    glDepthFunc(GL_LESS);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
  }

  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace lf::drawing
