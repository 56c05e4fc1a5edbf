#include "platform/graphics/QuadShader.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

#include <GLES2/gl2.h>

namespace platform {
namespace {

enum Attribute : GLuint { POSITION, TEX_COORD, TINT };

// The quads of one draw call: 84 vertices of 48 bytes after the vertex program, within the 4 kB that such a
// rasteriser takes at once.
constexpr std::size_t DRAWN_QUADS = 21;

constexpr const char* VERTEX_SOURCE = R"(
uniform vec2 pixelSize;
attribute vec2 position;
attribute vec2 texCoord;
attribute vec4 tint;
varying vec2 vTexCoord;
varying vec4 vTint;
void main() {
  gl_Position = vec4(position * pixelSize + vec2(-1.0, 1.0), 0.0, 1.0);
  vTexCoord = texCoord;
  vTint = tint;
})";

// A sampler of low precision would have the texels rounded to half floats and back in every pixel, which also
// keeps a software rasteriser from its fast path for plain textured quads.
constexpr const char* FRAGMENT_HEAD = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
uniform highp sampler2D picture;
#else
precision mediump float;
uniform sampler2D picture;
#endif
varying vec2 vTexCoord;
varying vec4 vTint;
)";

// Most quads are tinted white, and the others with one colour over the whole quad: such runs of quads are
// drawn with the tint as a uniform, with no work for each pixel but the texture's, which a software
// rasteriser does on its fast path. The texels are premultiplied and were kept within their alpha when the
// picture was resized, filtering between them keeps them so, and so does a premultiplied tint.
constexpr const char* UNTINTED_FRAGMENT_SOURCE = R"(
void main() {
  gl_FragColor = texture2D(picture, vTexCoord);
})";

constexpr const char* TINTED_FRAGMENT_SOURCE = R"(
uniform vec4 tint;
void main() {
  gl_FragColor = texture2D(picture, vTexCoord) * tint;
})";

// A quad whose corners differ in colour. The minimum keeps a tint brighter than its alpha from brightening
// what lies behind.
constexpr const char* SHADED_FRAGMENT_SOURCE = R"(
void main() {
  vec4 color = texture2D(picture, vTexCoord) * vTint;
  gl_FragColor = vec4(min(color.rgb, color.a), color.a);
})";

// The colour filter: saturation as a factor, brightness added, and the shade of a darkening that came
// after. The tints are darkened already; the filter's brightness and ceiling are darkened here.
constexpr const char* FILTERED_FRAGMENT_SOURCE = R"(
uniform vec3 colorFilter;
void main() {
  vec4 color = texture2D(picture, vTexCoord) * vTint;
  float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  vec3 filtered = mix(vec3(grey), color.rgb, colorFilter.x) + colorFilter.y * color.a;
  gl_FragColor = vec4(min(filtered, colorFilter.z * color.a), color.a);
})";

void attachShader(GLuint program, GLenum type, std::initializer_list<const char*> sources) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), std::data(sources), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint linkProgram(const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, {VERTEX_SOURCE});
  attachShader(program, GL_FRAGMENT_SHADER, {FRAGMENT_HEAD, fragmentSource});
  glBindAttribLocation(program, POSITION, "position");
  glBindAttribLocation(program, TEX_COORD, "texCoord");
  glBindAttribLocation(program, TINT, "tint");
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  std::array<char, 256> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  glDeleteProgram(program);
  throw std::runtime_error(std::string("the GL driver rejects the shader: ") + reason.data());
}

std::vector<GLushort> quadIndices() {
  std::vector<GLushort> indices;
  for (std::size_t quad = 0; quad < QuadShader::MAX_QUADS; ++quad) {
    for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(4 * quad + corner));
  }
  return indices;
}

void feed(Attribute attribute, int components, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex),
                        // GL takes the offset into the bound buffer in the place of a pointer.
                        // NOLINTNEXTLINE(performance-no-int-to-ptr)
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

QuadShader::Program::Program(const char* fragmentSource)
    : id(linkProgram(fragmentSource)),
      pixelSize(glGetUniformLocation(id, "pixelSize")),
      filter(glGetUniformLocation(id, "colorFilter")),
      tint(glGetUniformLocation(id, "tint")) {}

QuadShader::QuadShader()
    : untinted_(UNTINTED_FRAGMENT_SOURCE),
      tinted_(TINTED_FRAGMENT_SOURCE),
      shaded_(SHADED_FRAGMENT_SOURCE),
      filtered_(FILTERED_FRAGMENT_SOURCE) {
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  const std::vector<GLushort> indices = quadIndices();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()),
               indices.data(), GL_STATIC_DRAW);
}

QuadShader::~QuadShader() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  for (const Program* program : {&untinted_, &tinted_, &shaded_, &filtered_}) glDeleteProgram(program->id);
}

void QuadShader::use(int windowWidth, int windowHeight) {
  // Another program may have been used since the last frame; a uniform stays in its program.
  current_ = nullptr;
  for (Program* program : {&untinted_, &tinted_, &shaded_, &filtered_}) {
    if (program->window == std::pair(windowWidth, windowHeight)) continue;
    program->window = {windowWidth, windowHeight};
    glUseProgram(program->id);
    current_ = program;
    glUniform2f(program->pixelSize, 2.0F / static_cast<float>(windowWidth),
                -2.0F / static_cast<float>(windowHeight));
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  feed(POSITION, 2, GL_FLOAT, offsetof(Vertex, x));
  feed(TEX_COORD, 2, GL_FLOAT, offsetof(Vertex, u));
  feed(TINT, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
}

void QuadShader::select(const Program& program) {
  if (current_ != &program) glUseProgram(program.id);
  current_ = &program;
}

void QuadShader::draw(std::span<const QuadVertices> quads, const DrawState& filter) {
  // Most pictures are drawn as they are, and the filter costs each of their pixels.
  if (filter.saturation != 1 || filter.brightness != 0) {
    select(filtered_);
    glUniform3f(filtered_.filter, filter.saturation, filter.brightness * filter.shade, filter.shade);
    return drawQuads(quads);
  }
  // The tint of the whole quad, if it has one within its alpha and the picture runs across and down the quad
  // as the window does: turned a quarter, it loses a row of pixels on that rasteriser's fast path.
  const auto tintOf = [](const QuadVertices& quad) -> std::optional<Rgba> {
    const auto [topLeft, topRight, bottomLeft, bottomRight] = quad;
    const Rgba& tint = topLeft.tint;
    const bool within = tint.red <= tint.alpha && tint.green <= tint.alpha && tint.blue <= tint.alpha;
    const bool whole =
        std::all_of(quad.begin(), quad.end(), [&](const Vertex& corner) { return corner.tint == tint; });
    const bool along = topLeft.u == bottomLeft.u && topRight.u == bottomRight.u && topLeft.v == topRight.v &&
                       bottomLeft.v == bottomRight.v;
    return within && whole && along ? std::optional(tint) : std::nullopt;
  };
  // Runs of quads of one tint, in their order, each with its program.
  for (auto run = quads.begin(); run != quads.end();) {
    const std::optional<Rgba> tint = tintOf(*run);
    const auto end = std::find_if(run + 1, quads.end(),
                                  [&](const QuadVertices& quad) { return !tint || tintOf(quad) != tint; });
    if (!tint) {
      select(shaded_);
    } else if (*tint == Rgba{255, 255, 255, 255}) {
      select(untinted_);
    } else {
      select(tinted_);
      const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
      glUniform4f(tinted_.tint, unit(tint->red), unit(tint->green), unit(tint->blue), unit(tint->alpha));
    }
    drawQuads(std::span(run, end));
    run = end;
  }
}

void QuadShader::drawQuads(std::span<const QuadVertices> quads) {
  // A software rasteriser takes the two triangles of a quad for the rectangle they make, and shades it on its
  // fast path, only when they come in the same part of a draw call, of fewer vertices than a batch often has.
  for (std::size_t first = 0; first < quads.size(); first += DRAWN_QUADS) {
    const std::span part = quads.subspan(first, std::min(DRAWN_QUADS, quads.size() - first));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(part.size_bytes()), part.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * part.size()), GL_UNSIGNED_SHORT, nullptr);
  }
}

}  // namespace platform
