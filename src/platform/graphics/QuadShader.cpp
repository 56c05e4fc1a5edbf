#include "platform/graphics/QuadShader.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include <GLES2/gl2.h>

namespace platform {
namespace {

enum Attribute : GLuint { POSITION, TEX_COORD, TINT };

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

constexpr const char* FRAGMENT_HEAD = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 vTexCoord;
varying vec4 vTint;
)";

// A resized picture may ring above its alpha; the minimum keeps it from brightening what lies behind.
constexpr const char* PLAIN_FRAGMENT_SOURCE = R"(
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
      filter(glGetUniformLocation(id, "colorFilter")) {}

QuadShader::QuadShader() : plain_(PLAIN_FRAGMENT_SOURCE), filtered_(FILTERED_FRAGMENT_SOURCE) {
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
  glDeleteProgram(plain_.id);
  glDeleteProgram(filtered_.id);
}

void QuadShader::use(int windowWidth, int windowHeight) {
  // Another program may have been used since the last frame; a uniform stays in its program.
  current_ = nullptr;
  for (Program* program : {&plain_, &filtered_}) {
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

void QuadShader::draw(std::span<const QuadVertices> quads, const DrawState& filter) {
  // Most pictures are drawn as they are, and the filter costs each of their pixels.
  const Program& program = filter.saturation == 1 && filter.brightness == 0 ? plain_ : filtered_;
  if (current_ != &program) glUseProgram(program.id);
  current_ = &program;
  if (&program == &filtered_) {
    glUniform3f(program.filter, filter.saturation, filter.brightness * filter.shade, filter.shade);
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * quads.size()), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace platform
