#include "platform/graphics/Batcher.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>

#include <GLES2/gl2.h>

#include "platform/graphics/Apart.h"
#include "platform/graphics/QuadShader.h"
#include "platform/graphics/RenderTarget.h"

namespace platform {
namespace {

// Two quads count as overlapping when they touch the same cell of this many pixels.
constexpr int CELL = 8;
// An earlier quad is cut around an opaque one that hides at least so many of its pixels.
constexpr int LEAST_HIDDEN = 128 * 128;

// The pixels of `limit` whose centres the quad's upright box holds.
PixelBox pixelsOf(const QuadVertices& quad, const PixelBox& limit) {
  const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  const auto pixel = [](double edge, int low, int high) {
    return static_cast<int>(std::fmin(std::fmax(edge + 0.5, low), high));
  };
  return {pixel(left, limit.left, limit.right), pixel(top, limit.top, limit.bottom),
          pixel(right, limit.left, limit.right), pixel(bottom, limit.top, limit.bottom)};
}

// Whether some of the quad's upright box lies outside the box from the origin to that corner.
bool reachesBeyond(const QuadVertices& quad, int width, int height) {
  const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  return left < 0 || top < 0 || right > static_cast<float>(width) || bottom > static_cast<float>(height);
}

bool isUpright(const QuadVertices& quad) { return quad[0].y == quad[1].y && quad[0].x == quad[2].x; }

// Whether its picture runs along the window's axes too, as an upright quad's does unless it was turned.
bool isUprightPicture(const QuadVertices& quad) {
  return isUpright(quad) && quad[0].v == quad[1].v && quad[0].u == quad[2].u;
}

bool contains(const PixelBox& outer, const PixelBox& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

PixelBox intersectionOf(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

int areaOf(const PixelBox& box) {
  return std::max(0, box.right - box.left) * std::max(0, box.bottom - box.top);
}

// The part of an upright quad between those edges, whose picture is spread over it as before. The quad's own
// edges are kept as they were, so that the parts of a quad meet without a gap.
QuadVertices partOf(const QuadVertices& quad, float partLeft, float partTop, float partRight,
                    float partBottom) {
  const Vertex& first = quad[0];
  const auto at = [&](float x, float y) {
    const float across = (x - first.x) / (quad[1].x - first.x);
    const float down = (y - first.y) / (quad[2].y - first.y);
    return Vertex{x, y, first.u + across * (quad[1].u - first.u), first.v + down * (quad[2].v - first.v),
                  first.tint};
  };
  const float left = std::min(first.x, quad[1].x), right = std::max(first.x, quad[1].x);
  const auto x = [&](float edge) { return edge == left ? left : edge == right ? right : edge; };
  return {at(x(partLeft), partTop), at(x(partRight), partTop), at(x(partLeft), partBottom),
          at(x(partRight), partBottom)};
}

float edgeOf(int pixel) { return static_cast<float>(pixel); }

// The parts of an upright quad that lie outside `hole`, whose edges run between pixels, so that every pixel
// of the quad but those of the hole is drawn once.
void cutAround(const QuadVertices& quad, const PixelBox& hole, std::vector<QuadVertices>& parts) {
  // Plain names rather than a structured binding, which a lambda of C++20 captures but clang 14 does not.
  const float left = std::min(quad[0].x, quad[1].x), right = std::max(quad[0].x, quad[1].x);
  const float top = std::min(quad[0].y, quad[2].y), bottom = std::max(quad[0].y, quad[2].y);
  const auto part = [&](float partLeft, float partTop, float partRight, float partBottom) {
    if (partLeft < partRight && partTop < partBottom) {
      parts.push_back(partOf(quad, partLeft, partTop, partRight, partBottom));
    }
  };
  const float holeTop = std::max(top, edgeOf(hole.top));
  const float holeBottom = std::min(bottom, edgeOf(hole.bottom));
  part(left, top, right, holeTop);
  part(left, holeTop, std::min(right, edgeOf(hole.left)), holeBottom);
  part(std::max(left, edgeOf(hole.right)), holeTop, right, holeBottom);
  part(left, holeBottom, right, bottom);
}

// The part of an upright quad that lies within `hole`, if any of it does.
std::optional<QuadVertices> partWithin(const QuadVertices& quad, const PixelBox& hole) {
  const float left = std::max(std::min(quad[0].x, quad[1].x), edgeOf(hole.left));
  const float right = std::min(std::max(quad[0].x, quad[1].x), edgeOf(hole.right));
  const float top = std::max(std::min(quad[0].y, quad[2].y), edgeOf(hole.top));
  const float bottom = std::min(std::max(quad[0].y, quad[2].y), edgeOf(hole.bottom));
  if (left >= right || top >= bottom) return std::nullopt;
  return partOf(quad, left, top, right, bottom);
}

bool overlaps(const PixelBox& a, const PixelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

float unit(std::uint8_t channel) { return static_cast<float>(channel) / 255; }

}  // namespace

Batcher::Batcher() : shader_(std::make_shared<QuadShader>()) {}

Batcher::Batcher(const std::shared_ptr<QuadShader>& programs) : shader_(programs) {}

Batcher::~Batcher() = default;

void Batcher::begin(int width, int height, Rgba background) {
  width_ = width;
  height_ = height;
  background_ = background;
  columns_ = width / CELL + 1;
  dropQuads();
}

void Batcher::dropQuads() {
  batchCount_ = 0;
  topBatch_.assign(static_cast<std::size_t>(columns_) * (height_ / CELL + 1), 0);
}

void Batcher::add(const DrawState& state, const QuadVertices& given) {
  const PixelBox window{0, 0, width_, height_};
  const PixelBox box = pixelsOf(given, window);
  if (box.left >= box.right || box.top >= box.bottom) return;
  // An upright picture of one tint (its parts take that of its first corner) that reaches beyond the window
  // is cut to it: a software rasteriser fills one that reaches far beyond, as a background zooming in does,
  // off its fast path.
  QuadVertices quad = given;
  if (ofOneTint(given) && isUprightPicture(given) && reachesBeyond(given, width_, height_)) {
    if (const auto within = partWithin(given, window)) quad = *within;
  }
  if (state.blend == Blend::none && !state.scissor && isUpright(quad)) {
    if (box == window) {
      dropQuads();
      background_.reset();
    } else {
      hide(box);
    }
  }

  const auto forEachRow = [&](auto visit) {
    const int first = box.left / CELL;
    const int count = (box.right - 1) / CELL - first + 1;
    for (int row = box.top / CELL; row <= (box.bottom - 1) / CELL; ++row) {
      visit(std::span(topBatch_).subspan(row * columns_ + first, count));
    }
  };
  std::uint32_t earliest = 0;
  forEachRow(
      [&](auto cells) { earliest = std::max(earliest, *std::max_element(cells.begin(), cells.end())); });
  const std::size_t index = batchFor(state, earliest);
  forEachRow([&](auto cells) { std::fill(cells.begin(), cells.end(), index); });
  batches_[index].quads.push_back(quad);
}

void Batcher::hide(const PixelBox& box) {
  // Within a pixel of its edges, a pixel may be left to the quads under it.
  const PixelBox hidden{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
  if (areaOf(hidden) < LEAST_HIDDEN) return;
  const PixelBox window{0, 0, width_, height_};
  for (Batch& batch : std::span(batches_).first(batchCount_)) {
    if (batch.state.whole) continue;
    // A pixel whose centre lies on the quad's edge may be drawn beside its box.
    const auto hides = [&](const QuadVertices& quad) {
      const PixelBox own = pixelsOf(quad, window);
      return contains(hidden, {own.left - 1, own.top - 1, own.right + 1, own.bottom + 1});
    };
    const auto seen = [&](const QuadVertices& quad) {
      return !hides(quad) && (areaOf(intersectionOf(pixelsOf(quad, window), hidden)) < LEAST_HIDDEN ||
                              !isUprightPicture(quad));
    };
    if (std::all_of(batch.quads.begin(), batch.quads.end(), seen)) continue;
    cut_.clear();
    for (const QuadVertices& quad : batch.quads) {
      if (seen(quad)) {
        cut_.push_back(quad);
      } else if (!hides(quad)) {
        cutAround(quad, hidden, cut_);
      }
    }
    std::swap(batch.quads, cut_);
  }
}

std::size_t Batcher::batchFor(const DrawState& state, std::size_t earliest) {
  for (std::size_t index = earliest; index < batchCount_; ++index) {
    const Batch& batch = batches_[index];
    if (batch.state == state && batch.quads.size() < QuadShader::MAX_QUADS) return index;
  }
  if (batchCount_ == batches_.size()) batches_.emplace_back();
  batches_[batchCount_].state = state;
  batches_[batchCount_].quads.clear();
  return batchCount_++;
}

void Batcher::darken(float shade, const DrawState& veil, const QuadVertices& quad) {
  const std::span batches = std::span(batches_).first(batchCount_);
  const PixelBox window{0, 0, width_, height_};
  // A pixel whose centre lies on a quad's edge may be drawn beside its box.
  const auto around = [&](const QuadVertices& drawn) {
    const PixelBox own = pixelsOf(drawn, window);
    return PixelBox{own.left - 1, own.top - 1, own.right + 1, own.bottom + 1};
  };
  std::vector<PixelBox> boxes;
  for (const Batch& batch : batches) {
    if (batch.state.blend != Blend::add) continue;
    for (const QuadVertices& light : batch.quads) boxes.push_back(intersectionOf(around(light), window));
  }
  const std::vector<PixelBox> lights =
      apart(std::move(boxes), overlaps, [](const PixelBox& a, const PixelBox& b) {
        return PixelBox{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                        std::max(a.bottom, b.bottom)};
      });
  const auto underLight = [&](const QuadVertices& under) {
    const PixelBox own = around(under);
    return std::any_of(lights.begin(), lights.end(),
                       [&](const PixelBox& light) { return overlaps(own, light); });
  };
  // What is under a light is cut along its box, which needs an upright picture and a colour that the shade
  // of its draw call leaves alone. The clear colour lies under every light.
  const auto foldable = [&](const Batch& batch) {
    const bool plain = batch.state.saturation == 1 && batch.state.brightness == 0;
    return batch.state.blend == Blend::add ||
           std::all_of(batch.quads.begin(), batch.quads.end(), [&](const QuadVertices& under) {
             return !underLight(under) || (plain && isUprightPicture(under));
           });
  };
  if ((background_ && !lights.empty()) || !std::all_of(batches.begin(), batches.end(), foldable)) {
    return add(veil, quad);
  }

  const auto darker = [shade](std::uint8_t& channel) {
    channel = static_cast<std::uint8_t>(std::lround(static_cast<float>(channel) * shade));
  };
  const auto darkenColour = [&](Rgba& color) {
    darker(color.red);
    darker(color.green);
    darker(color.blue);
  };
  const auto darkenQuad = [&](QuadVertices& under) {
    for (Vertex& corner : under) darkenColour(corner.tint);
  };
  if (background_) darkenColour(*background_);
  for (Batch& batch : batches) {
    // The lights are left as they are, and so is what lies under them, over which the quad is drawn.
    if (batch.state.blend == Blend::add) continue;
    batch.state.shade *= shade;
    if (lights.empty() || !std::any_of(batch.quads.begin(), batch.quads.end(), underLight)) {
      std::for_each(batch.quads.begin(), batch.quads.end(), darkenQuad);
      continue;
    }
    cut_.clear();
    for (QuadVertices& under : batch.quads) {
      if (!underLight(under)) {
        darkenQuad(under);
        cut_.push_back(under);
        continue;
      }
      // The boxes do not overlap: a part outside one may lie under the next.
      std::vector<QuadVertices> outside{under};
      for (const PixelBox& light : lights) {
        std::vector<QuadVertices> left;
        for (const QuadVertices& part : outside) {
          if (!overlaps(around(part), light)) {
            left.push_back(part);
            continue;
          }
          if (const auto within = partWithin(part, light)) cut_.push_back(*within);
          cutAround(part, light, left);
        }
        outside = std::move(left);
      }
      for (QuadVertices& part : outside) {
        darkenQuad(part);
        cut_.push_back(part);
      }
    }
    std::swap(batch.quads, cut_);
  }
  for (const PixelBox& light : lights) {
    if (const auto within = partWithin(quad, light)) add(veil, *within);
  }
}

void Batcher::prepareStates() {
  constexpr Rgba WHITE{255, 255, 255, 255};
  // Of a side that is a power of two, as the pages of frames are, and of one that is not.
  const GpuTexture square(Bitmap(1, 1, WHITE));
  const GpuTexture oblong(Bitmap(3, 1, WHITE));
  std::optional<RenderTarget> target;
  try {
    target.emplace(2, 2);
  } catch (const std::runtime_error&) {
    // Pictures are then drawn live.
  }
  // White, of one tint, and shaded from corner to corner: each tint has its program.
  const auto quad = [](Rgba tint, Rgba lastCorner) {
    const auto corner = [](float x, float y, Rgba color) { return Vertex{x, y, x, y, color}; };
    return QuadVertices{corner(0, 0, tint), corner(1, 0, tint), corner(0, 1, tint), corner(1, 1, lastCorner)};
  };
  const Rgba grey{128, 128, 128, 255};
  // And turned, which has a program of its own where it blends.
  const auto corner = [&](float x, float y, float u, float v) { return Vertex{x, y, u, v, WHITE}; };
  const QuadVertices turned{corner(1, 0, 0, 0), corner(2, 1, 1, 0), corner(0, 1, 0, 1), corner(1, 2, 1, 1)};
  const std::array tints{quad(WHITE, WHITE), quad(grey, grey), quad(WHITE, grey), turned};
  for (const bool intoTarget : {false, true}) {
    if (intoTarget && !target) continue;
    // Larger than the quads, so that none of them hides the others.
    begin(2, 2, {0, 0, 0, 0});
    for (const GpuTexture* texture : {&square, &oblong}) {
      for (const Sampling sampling : {Sampling::nearest, Sampling::linear}) {
        for (const Blend blend : {Blend::none, Blend::normal, Blend::add}) {
          const DrawState state{.texture = texture, .sampling = sampling, .blend = blend};
          for (const QuadVertices& tinted : tints) add(state, tinted);
          DrawState filtered = state;
          filtered.saturation = 0.5F;
          add(filtered, tints.front());
          // And of one colour, where the texture is white.
          DrawState plain = state;
          plain.white = std::array{0.0F, 0.0F, 1.0F, 1.0F};
          add(plain, tints[1]);
        }
      }
    }
    if (intoTarget) {
      end(*target);
    } else {
      end();
    }
  }
}

void Batcher::drawFrom(const GpuTexture& texture) {
  std::optional<RenderTarget> target;
  try {
    target.emplace(1, 1);
  } catch (const std::runtime_error&) {
    return;  // The GPU draws into no texture: the page is then made ready in the frame that needs it.
  }
  const auto corner = [](float x, float y) { return Vertex{x, y, 0, 0, {255, 255, 255, 255}}; };
  begin(1, 1, {0, 0, 0, 0});
  add({.texture = &texture, .sampling = Sampling::nearest, .blend = Blend::none},
      {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
  end(*target);
}

void Batcher::end() {
  glViewport(0, 0, width_, height_);
  if (background_) {
    glClearColor(unit(background_->red), unit(background_->green), unit(background_->blue),
                 unit(background_->alpha));
    glClear(GL_COLOR_BUFFER_BIT);
  }
  shader_->use(width_, height_);
  drawnDarkened_ = 0;
  std::optional<DrawState> applied;
  for (const Batch& batch : std::span(batches_).first(batchCount_)) {
    if (batch.state.darkened) {
      drawDarkened(batch, applied);
      continue;
    }
    drawRun(batch.state, batch.quads, applied);
  }
  glDisable(GL_SCISSOR_TEST);
}

void Batcher::drawDarkened(const Batch& batch, std::optional<DrawState>& applied) {
  const auto dark = [&](const QuadVertices& quad) {
    return std::all_of(quad.begin(), quad.end(),
                       [&](const Vertex& corner) { return corner.tint == batch.state.darkTint; });
  };
  cut_.clear();
  dark_.clear();
  for (const QuadVertices& quad : batch.quads) {
    if (!dark(quad)) {
      cut_.push_back(quad);
      continue;
    }
    QuadVertices untinted = quad;
    for (Vertex& corner : untinted) corner.tint = {255, 255, 255, 255};
    dark_.push_back(untinted);
  }
  drawnDarkened_ += static_cast<int>(dark_.size());
  // They do not overlap, so that either may be drawn first.
  DrawState plain = batch.state;
  plain.darkened = nullptr;
  DrawState darkened = plain;
  darkened.texture = batch.state.darkened;
  darkened.white.reset();
  for (const auto& [state, quads] : {std::pair(&darkened, &dark_), std::pair(&plain, &cut_)}) {
    if (!quads->empty()) drawRun(*state, *quads, applied);
  }
}

void Batcher::drawRun(const DrawState& state, std::span<const QuadVertices> quads,
                      std::optional<DrawState>& applied) {
  apply(state, applied ? &*applied : nullptr);
  shader_->draw(quads, state);
  applied = state;
}

std::optional<Rgba> Batcher::darkTintOf(const GpuTexture& texture) const {
  constexpr Rgba WHITE{255, 255, 255, 255};
  std::optional<Rgba> found;
  for (const Batch& batch : std::span(batches_).first(batchCount_)) {
    if (batch.state.texture != &texture) continue;
    for (const QuadVertices& quad : batch.quads) {
      const Rgba tint = quad[0].tint;
      if (tint == WHITE) continue;
      if (!ofOneTint(quad) || (found && *found != tint)) return std::nullopt;
      found = tint;
    }
  }
  return found;
}

bool Batcher::tintsCost() const { return shader_->inRuns(); }

void Batcher::flush() const { glFlush(); }

void Batcher::end(const RenderTarget& target) {
  const RenderTarget::Drawing into(target);
  end();
}

// Each call into GL costs a page more than it costs a native program, so what the batches share is set once a
// frame: the first batch sets it all, since other drawing may have come between two frames.
void Batcher::apply(const DrawState& state, const DrawState* before) const {
  if (!before || state.texture != before->texture || state.sampling != before->sampling) {
    state.texture->bind(state.sampling);
  }
  if (!before || state.blend != before->blend) {
    if (state.blend == Blend::none) {
      glDisable(GL_BLEND);
    } else {
      if (!before || before->blend == Blend::none) glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, state.blend == Blend::add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
  }
  if (before && state.scissor == before->scissor) return;
  if (const auto& box = state.scissor) {
    if (!before || !before->scissor) glEnable(GL_SCISSOR_TEST);
    glScissor(box->left, height_ - box->bottom, box->right - box->left, box->bottom - box->top);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
}

Bitmap Batcher::readPixels() const {
  Bitmap picture(width_, height_);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // GL's rows run upward.
  for (int y = 0; y < height_ / 2; ++y) {
    Rgba* row = &picture.at(0, y);
    std::swap_ranges(row, row + width_, &picture.at(0, height_ - 1 - y));
  }
  for (Rgba& pixel : picture.pixels) pixel.alpha = 255;
  return picture;
}

}  // namespace platform
