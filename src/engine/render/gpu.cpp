#include "engine/render/gpu.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/render/drawing/photo.h"
#include "platform/game_data.h"

namespace lf {
namespace {

std::string Preamble(std::string_view defines) {
  std::string preamble = "#version 300 es\nprecision highp float;\n";
  std::istringstream words{std::string(defines)};
  for (std::string word; words >> word;) preamble += fmt::format("#define {}\n", word);
  return preamble + "#line 1\n";
}

/// Throws the first line of the log of a shader or a program that has failed `step`.
template <class Query, class ReadLog>
void Check(GLuint name, GLenum step, Query query, ReadLog readLog, std::string_view file) {
  GLint succeeded = GL_FALSE;
  query(name, step, &succeeded);
  if (succeeded) return;
  char log[512] = "";
  readLog(name, sizeof log, nullptr, log);
  const std::string_view text = log;
  throw DataError(fmt::format("{}: {}", file, text.substr(0, text.find('\n'))));
}

void AttachShader(GLuint program, GLenum kind, const std::string& file, std::string_view defines) {
  const std::string source = Preamble(defines) + ReadGameData(file);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // It goes when its program does.
  glDeleteShader(shader);
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
}

/// The next mipmap of premultiplied pixels.
std::vector<uint8_t> Shrunk(const std::vector<uint8_t>& bytes, glm::ivec2 from, glm::ivec2 to) {
  std::vector<uint8_t> smaller(static_cast<size_t>(to.x * to.y * 4));
  const int right = from.x > 1 ? 4 : 0;
  const int below = from.y > 1 ? from.x * 4 : 0;
  uint8_t* out = smaller.data();
  for (int y = 0; y < to.y; ++y) {
    for (int x = 0; x < to.x; ++x) {
      const uint8_t* in = bytes.data() + static_cast<ptrdiff_t>(y * from.x + x) * 8;
      for (int channel = 0; channel < 4; ++channel, ++in) {
        *out++ = static_cast<uint8_t>((in[0] + in[right] + in[below] + in[below + right] + 2) / 4);
      }
    }
  }
  return smaller;
}

void SendPixels(const Bitmap& pixels, Wrap wrap, bool mipmaps) {
  std::vector<uint8_t> bytes(pixels.Bytes().begin(), pixels.Bytes().end());
  for (size_t i = 0; i < bytes.size(); i += 4) {
    const int alpha = bytes[i + 3];
    if (alpha == 255) continue;
    for (size_t channel = i; channel < i + 3; ++channel) {
      bytes[channel] = static_cast<uint8_t>((bytes[channel] * alpha + 127) / 255);
    }
  }
  // The mipmaps are made here: for `glGenerateMipmap` a software rasteriser compiles shaders at every start.
  glm::ivec2 size{pixels.Width(), pixels.Height()};
  for (GLint level = 0;; ++level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    const glm::ivec2 half = glm::max(size / 2, 1);
    if (!mipmaps || half == size) break;
    bytes = Shrunk(bytes, size, half);
    size = half;
  }

  // One level at a time: blending two doubles the cost of a pixel on a software rasteriser.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

}  // namespace

struct Gpu::State {
  struct SentTexture {
    std::weak_ptr<const Texture> source;
    GLuint name = 0;
    uint32_t version = 0;
  };

  std::map<std::string, GLuint> programs;
  std::unordered_map<const Texture*, SentTexture> textures;
  /// Whether a program has been made since the last sweep.
  bool compiled = false;
};

Gpu::Gpu() : state(std::make_unique<State>()) {}

Gpu::~Gpu() {
  for (const auto& [key, program] : state->programs) glDeleteProgram(program);
  for (const auto& [source, sent] : state->textures) glDeleteTextures(1, &sent.name);
}

unsigned Gpu::Program(std::string_view name, std::string_view defines) {
  const std::string key = fmt::format("{} {}", name, defines);
  if (const auto known = state->programs.find(key); known != state->programs.end()) return known->second;

  const std::string stem = fmt::format("shaders/{}", name);
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, stem + ".vert", defines);
  AttachShader(program, GL_FRAGMENT_SHADER, stem + ".frag", defines);
  glLinkProgram(program);
  Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, stem);
  state->compiled = true;
  return state->programs[key] = program;
}

void Gpu::Bind(const Texture& texture, int unit) {
  if (texture.stage) {
    texture.pixels =
        drawing::TakePhoto(*this, {texture.width, texture.height}, std::exchange(texture.stage, nullptr));
  }

  State::SentTexture& sent = state->textures[&texture];
  if (sent.name == 0) glGenTextures(1, &sent.name);
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, sent.name);
  // An expired source means that this is a new texture at an old one's address.
  if (sent.source.expired() || sent.version != texture.version) {
    sent.source = texture.weak_from_this();
    sent.version = texture.version;
    SendPixels(texture.Pixels(), texture.wrap, texture.mipmaps);
    texture.Forget();
  }
  glActiveTexture(GL_TEXTURE0);
}

bool Gpu::WouldSend(const Texture& texture) const {
  const auto sent = state->textures.find(&texture);
  return sent == state->textures.end() || sent->second.source.expired() ||
         sent->second.version != texture.version;
}

void Gpu::Sweep() {
  std::erase_if(state->textures, [](const auto& entry) {
    if (!entry.second.source.expired()) return false;
    glDeleteTextures(1, &entry.second.name);
    return true;
  });
  // Once it has run, the compiler holds megabytes of its own for the next program. Programs are made on
  // first use, most of them in a scene's first frame, so after a frame that made one the compiler is let
  // go; the next program pays a few milliseconds to set it up again.
  if (std::exchange(state->compiled, false)) glReleaseShaderCompiler();
}

}  // namespace lf
