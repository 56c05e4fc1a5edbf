#include "platform/graphics/QuadShader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <GLES2/gl2.h>

namespace platform {
namespace {

enum Attribute : GLuint { POSITION, TEX_COORD, TINT, BOUNDS };

// The quads of one draw call: 84 vertices of 48 bytes after the vertex program, within the 4 kB that such a
// rasteriser takes at once; 64 of 64 bytes for turned quads, which carry their bounds too.
constexpr std::size_t DRAWN_QUADS = 21;
constexpr std::size_t DRAWN_TURNED_QUADS = 16;

using TurnedQuad = std::array<TurnedVertex, 4>;

// How a turned quad of one tint maps the window onto its picture: u and v at a point, and their change along
// x and y.
struct Turn {
  double x, y;  // A corner.
  double u, v;
  double uByX, uByY, vByX, vByY;
  std::array<float, 4> bounds;  // Least u and v, most u and v.
};

// The map of a turned rectangle of one tint, or nothing for another quad.
std::optional<Turn> turnOf(const QuadVertices& quad) {
  // Named apart, since a lambda cannot take a structured binding everywhere the game is built.
  const Vertex &topLeft = quad[0], &topRight = quad[1], &bottomLeft = quad[2], &bottomRight = quad[3];
  const double acrossX = topRight.x - topLeft.x, acrossY = topRight.y - topLeft.y;
  const double downX = bottomLeft.x - topLeft.x, downY = bottomLeft.y - topLeft.y;
  const double area = acrossX * downY - acrossY * downX;
  constexpr double NEAR = 1.0 / 64;
  const bool parallelogram = std::abs(bottomRight.x - (topRight.x + downX)) < NEAR &&
                             std::abs(bottomRight.y - (topRight.y + downY)) < NEAR;
  if (!ofOneTint(quad) || !parallelogram || std::abs(area) < NEAR) return std::nullopt;
  const auto slopes = [&](float Vertex::*coordinate) {
    const double across = topRight.*coordinate - topLeft.*coordinate;
    const double down = bottomLeft.*coordinate - topLeft.*coordinate;
    return std::pair((across * downY - down * acrossY) / area, (down * acrossX - across * downX) / area);
  };
  const auto [uByX, uByY] = slopes(&Vertex::u);
  const auto [vByX, vByY] = slopes(&Vertex::v);
  const auto [leastU, mostU] = std::minmax({topLeft.u, topRight.u, bottomLeft.u, bottomRight.u});
  const auto [leastV, mostV] = std::minmax({topLeft.v, topRight.v, bottomLeft.v, bottomRight.v});
  return Turn{
      topLeft.x, topLeft.y, topLeft.u, topLeft.v, uByX, uByY, vByX, vByY, {leastU, leastV, mostU, mostV}};
}

// The window's rectangle from `left`, `top` to `right`, `bottom`, with the turned quad's picture on it. A
// software rasteriser draws it on its fast path with the rest of the window, where the triangles of the
// turned quad would have it shade every box of 64 pixels that they touch, and all that lies in it, on its
// slow one. It takes it for a rectangle only where the picture's coordinates change by exactly as much along
// its opposite edges: they are kept to a 4194304th, which floats below 4 add exactly. A coarser step would
// move the edges of a stretched texel, such as a rectangle of colour, by pixels.
TurnedQuad rectangleOf(const Turn& turn, Rgba tint, double left, double top, double right, double bottom) {
  constexpr double STEP = 1 << 22;
  const auto kept = [](double value) { return static_cast<float>(std::round(value * STEP) / STEP); };
  const float u = kept(turn.u + (left - turn.x) * turn.uByX + (top - turn.y) * turn.uByY);
  const float v = kept(turn.v + (left - turn.x) * turn.vByX + (top - turn.y) * turn.vByY);
  const float uAcross = kept((right - left) * turn.uByX), vAcross = kept((right - left) * turn.vByX);
  const float uDown = kept((bottom - top) * turn.uByY), vDown = kept((bottom - top) * turn.vByY);
  const auto corner = [&](double x, double y, float cornerU, float cornerV) {
    return TurnedVertex{static_cast<float>(x), static_cast<float>(y), cornerU, cornerV, tint, turn.bounds};
  };
  return TurnedQuad{corner(left, top, u, v), corner(right, top, u + uAcross, v + vAcross),
                    corner(left, bottom, u + uDown, v + vDown),
                    corner(right, bottom, u + uAcross + uDown, v + vAcross + vDown)};
}

// Bands of a turned quad's box are this tall, at most, where the quad is larger: each reaches only as far
// across as the quad does within it, with a pixel to spare for an edge that falls between pixels, so that
// the corners of the box that the quad leaves clear cost nothing.
constexpr double BAND = 32;
constexpr int MOST_BANDS = 8;

// The box round a turned quad, in bands across it, all of whose pixels outside the quad are clear. Nothing
// for a quad that is not a turned rectangle of one tint.
bool boxRound(const QuadVertices& quad, std::vector<TurnedQuad>& bands) {
  const std::optional<Turn> turn = turnOf(quad);
  if (!turn) return false;
  // Named apart, since a lambda cannot take a structured binding everywhere the game is built.
  const std::pair<float, float> acrossAll = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const std::pair<float, float> downAll = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  const double left = acrossAll.first, right = acrossAll.second;
  const double top = downAll.first, bottom = downAll.second;
  const int count = std::clamp(static_cast<int>(std::ceil((bottom - top) / BAND)), 1, MOST_BANDS);
  // Across the band from `from` to `to`: the corners within it and where the edges cross its sides.
  const std::array<int, 4> around{0, 1, 3, 2};
  const auto across = [&](double from, double to) {
    double least = right;
    double most = left;
    const auto take = [&](double x) {
      least = std::min(least, x);
      most = std::max(most, x);
    };
    for (std::size_t side = 0; side < around.size(); ++side) {
      const Vertex& a = quad[around[side]];
      const Vertex& b = quad[around[(side + 1) % around.size()]];
      if (a.y >= from && a.y <= to) take(a.x);
      for (const double y : {from, to}) {
        if ((a.y - y) * (b.y - y) < 0) take(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
      }
    }
    return std::pair(std::max(left, least - 1), std::min(right, most + 1));
  };
  double from = top;
  for (int band = 1; band <= count; ++band) {
    // Bands meet on whole pixels, so that each pixel is drawn once.
    const double to = band == count ? bottom : std::floor(top + (bottom - top) * band / count);
    if (to <= from) continue;
    const auto [bandLeft, bandRight] = across(from, to);
    if (bandRight > bandLeft)
      bands.push_back(rectangleOf(*turn, quad[0].tint, bandLeft, from, bandRight, to));
    from = to;
  }
  return true;
}

// The boxes round turned quads carry the bounds of the quad's picture too.
constexpr const char* TURNED = "#define TURNED\n";
constexpr const char* VERTEX_SOURCE = R"(
uniform vec2 pixelSize;
attribute vec2 position;
attribute vec2 texCoord;
attribute vec4 tint;
varying vec2 vTexCoord;
varying vec4 vTint;
#ifdef TURNED
attribute vec4 bounds;
varying vec4 vBounds;
#endif
void main() {
  gl_Position = vec4(position * pixelSize + vec2(-1.0, 1.0), 0.0, 1.0);
  vTexCoord = texCoord;
  vTint = tint;
#ifdef TURNED
  vBounds = bounds;
#endif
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

// A rectangle of one colour, drawn without its white texels: a software rasteriser fills it for less than
// half the cost of a picture, which tells on a flash over the whole window.
constexpr const char* PLAIN_FRAGMENT_SOURCE = R"(
uniform vec4 tint;
void main() {
  gl_FragColor = tint;
})";

// A quad whose corners differ in colour. The minimum keeps a tint brighter than its alpha from brightening
// what lies behind.
constexpr const char* SHADED_FRAGMENT_SOURCE = R"(
void main() {
  vec4 color = texture2D(picture, vTexCoord) * vTint;
  gl_FragColor = vec4(min(color.rgb, color.a), color.a);
})";

// The box round a turned quad: what lies outside the quad's own coordinates is clear.
constexpr const char* TURNED_FRAGMENT_SOURCE = R"(
varying vec4 vBounds;
void main() {
  bool inside = all(greaterThanEqual(vTexCoord, vBounds.xy)) && all(lessThanEqual(vTexCoord, vBounds.zw));
  vec4 color = inside ? texture2D(picture, vTexCoord) * vTint : vec4(0.0);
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

GLuint linkProgram(const char* vertexDefines, const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, {vertexDefines, VERTEX_SOURCE});
  attachShader(program, GL_FRAGMENT_SHADER, {FRAGMENT_HEAD, fragmentSource});
  glBindAttribLocation(program, POSITION, "position");
  glBindAttribLocation(program, TEX_COORD, "texCoord");
  glBindAttribLocation(program, TINT, "tint");
  glBindAttribLocation(program, BOUNDS, "bounds");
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

void feed(Attribute attribute, int components, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        // GL takes the offset into the bound buffer in the place of a pointer.
                        // NOLINTNEXTLINE(performance-no-int-to-ptr)
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

// The vertices of quads drawn as they are, or of turned quads drawn as the boxes round them.
template <class Corner>
void feedAll() {
  feed(POSITION, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, x));
  feed(TEX_COORD, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, u));
  feed(TINT, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, tint));
  if constexpr (std::is_same_v<Corner, TurnedVertex>) {
    feed(BOUNDS, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, bounds));
  } else {
    glDisableVertexAttribArray(BOUNDS);
  }
}

// Draws the quads in parts of `perCall`.
template <class Quad>
void drawParts(std::span<const Quad> quads, std::size_t perCall) {
  for (std::size_t first = 0; first < quads.size(); first += perCall) {
    const std::span part = quads.subspan(first, std::min(perCall, quads.size() - first));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(part.size_bytes()), part.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * part.size()), GL_UNSIGNED_SHORT, nullptr);
  }
}

QuadShader::Program::Program(const char* fragmentSource, const char* vertexDefines)
    : id(linkProgram(vertexDefines, fragmentSource)),
      pixelSize(glGetUniformLocation(id, "pixelSize")),
      filter(glGetUniformLocation(id, "colorFilter")),
      tint(glGetUniformLocation(id, "tint")) {}

QuadShader::QuadShader() : QuadShader(GpuTexture::bluesFirst()) {}

QuadShader::QuadShader(bool inRuns)
    : untinted_(UNTINTED_FRAGMENT_SOURCE),
      tinted_(TINTED_FRAGMENT_SOURCE),
      plain_(PLAIN_FRAGMENT_SOURCE),
      shaded_(SHADED_FRAGMENT_SOURCE),
      turned_(TURNED_FRAGMENT_SOURCE, TURNED),
      filtered_(FILTERED_FRAGMENT_SOURCE),
      inRuns_(inRuns) {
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
  for (const Program* program : {&untinted_, &tinted_, &plain_, &shaded_, &turned_, &filtered_})
    glDeleteProgram(program->id);
}

void QuadShader::use(int windowWidth, int windowHeight) {
  // Another program may have been used since the last frame; a uniform stays in its program.
  current_ = nullptr;
  for (Program* program : {&untinted_, &tinted_, &plain_, &shaded_, &turned_, &filtered_}) {
    if (program->window == std::pair(windowWidth, windowHeight)) continue;
    program->window = {windowWidth, windowHeight};
    glUseProgram(program->id);
    current_ = program;
    glUniform2f(program->pixelSize, 2.0F / static_cast<float>(windowWidth),
                -2.0F / static_cast<float>(windowHeight));
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  feedAll<Vertex>();
  turnedFed_ = false;
}

void QuadShader::select(const Program& program) {
  if (current_ != &program) glUseProgram(program.id);
  current_ = &program;
}

void QuadShader::selectTinted(const Program& program, Rgba tint) {
  select(program);
  const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
  glUniform4f(program.tint, unit(tint.red), unit(tint.green), unit(tint.blue), unit(tint.alpha));
}

void QuadShader::draw(std::span<const QuadVertices> quads, const DrawState& filter) {
  // Most pictures are drawn as they are, and the filter costs each of their pixels.
  if (filter.saturation != 1 || filter.brightness != 0) {
    select(filtered_);
    glUniform3f(filtered_.filter, filter.saturation, filter.brightness * filter.shade, filter.shade);
    return drawQuads(quads);
  }
  // A browser draws through a GPU or a rasteriser without that fast path, and each call costs it more: the
  // batch is drawn whole, as it comes, with the tints of its corners; without them where all are white, as
  // most are, which a rasteriser then has no tint to apply to each pixel.
  if (!inRuns_) {
    const auto white = [](const QuadVertices& quad) {
      return std::all_of(quad.begin(), quad.end(), [](const Vertex& corner) {
        return corner.tint == Rgba{255, 255, 255, 255};
      });
    };
    select(std::all_of(quads.begin(), quads.end(), white) ? untinted_ : shaded_);
    return drawQuads(quads);
  }
  // Runs of quads of one kind, in their order, each with its program: of one tint, drawn on that rasteriser's
  // fast path where the picture runs across and down the quad as the window does, though turned a quarter it
  // loses a row of pixels there; of one colour from the texture's white, drawn without it; of corners of
  // other colours; and turned, drawn as the boxes round them where they blend, since an opaque box would hide
  // what lies beside the quad.
  const bool boxed = filter.blend != Blend::none;
  const auto kindOf = [&](const QuadVertices& quad) -> Kind {
    const Vertex &topLeft = quad[0], &topRight = quad[1], &bottomLeft = quad[2], &bottomRight = quad[3];
    const Rgba& tint = topLeft.tint;
    const bool upright = topLeft.x == bottomLeft.x && topRight.x == bottomRight.x &&
                         topLeft.y == topRight.y && bottomLeft.y == bottomRight.y;
    if (!upright) return boxed && turnOf(quad) ? Kind{Kind::turned} : Kind{Kind::shaded};
    const bool within = tint.red <= tint.alpha && tint.green <= tint.alpha && tint.blue <= tint.alpha;
    if (!within || !ofOneTint(quad)) return Kind{Kind::shaded};
    const auto white = [&](const Vertex& corner) {
      const auto& [leastU, leastV, mostU, mostV] = *filter.white;
      return corner.u >= leastU && corner.u <= mostU && corner.v >= leastV && corner.v <= mostV;
    };
    if (filter.white && std::all_of(quad.begin(), quad.end(), white)) return Kind{Kind::plain, tint};
    const bool along = topLeft.u == bottomLeft.u && topRight.u == bottomRight.u && topLeft.v == topRight.v &&
                       bottomLeft.v == bottomRight.v;
    return along ? Kind{Kind::tinted, tint} : Kind{Kind::shaded};
  };
  // Each quad's kind is found once: the quad that ends a run begins the next.
  if (quads.empty()) return;
  Kind kind = kindOf(quads.front());
  for (auto run = quads.begin(); run != quads.end();) {
    auto end = run + 1;
    Kind next = kind;
    while (end != quads.end() && (next = kindOf(*end)) == kind) ++end;
    switch (kind.kind) {
      case Kind::tinted:
        if (kind.tint == Rgba{255, 255, 255, 255}) {
          select(untinted_);
        } else {
          selectTinted(tinted_, kind.tint);
        }
        drawQuads(std::span(run, end));
        break;
      case Kind::plain:
        selectTinted(plain_, kind.tint);
        drawQuads(std::span(run, end));
        break;
      case Kind::shaded:
        select(shaded_);
        drawQuads(std::span(run, end));
        break;
      case Kind::turned:
        select(turned_);
        drawTurned(std::span(run, end));
        break;
    }
    run = end;
    kind = next;
  }
}

void QuadShader::drawQuads(std::span<const QuadVertices> quads) {
  if (turnedFed_) feedAll<Vertex>();
  turnedFed_ = false;
  // A software rasteriser takes the two triangles of a quad for the rectangle they make, and shades it on its
  // fast path, only when they come in the same part of a draw call, of fewer vertices than a batch often has.
  drawParts(quads, inRuns_ ? DRAWN_QUADS : MAX_QUADS);
}

void QuadShader::drawTurned(std::span<const QuadVertices> quads) {
  boxes_.clear();
  for (const QuadVertices& quad : quads) boxRound(quad, boxes_);
  if (!turnedFed_) feedAll<TurnedVertex>();
  turnedFed_ = true;
  drawParts(std::span<const TurnedQuad>(boxes_), DRAWN_TURNED_QUADS);
}

}  // namespace platform
