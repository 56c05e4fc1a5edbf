#include "platform/graphics/Batcher.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <GLES2/gl2.h>

#include "platform/graphics/QuadShader.h"

namespace platform {
namespace {

// Two quads count as overlapping when they touch the same cell of this many pixels.
constexpr int CELL = 8;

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

bool isUpright(const QuadVertices& quad) { return quad[0].y == quad[1].y && quad[0].x == quad[2].x; }

float unit(std::uint8_t channel) { return static_cast<float>(channel) / 255; }

}  // namespace

Batcher::Batcher() : shader_(std::make_unique<QuadShader>()) {}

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

void Batcher::add(const DrawState& state, const QuadVertices& quad) {
  const PixelBox window{0, 0, width_, height_};
  const PixelBox box = pixelsOf(quad, window);
  if (box.left >= box.right || box.top >= box.bottom) return;
  if (state.blend == Blend::none && !state.scissor && box == window && isUpright(quad)) {
    dropQuads();
    background_.reset();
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

bool Batcher::darken(float shade) {
  const std::span batches = std::span(batches_).first(batchCount_);
  if (std::any_of(batches.begin(), batches.end(),
                  [](const Batch& batch) { return batch.state.blend == Blend::add; })) {
    return false;
  }
  const auto darker = [shade](std::uint8_t& channel) {
    channel = static_cast<std::uint8_t>(std::lround(static_cast<float>(channel) * shade));
  };
  const auto darkenColour = [&](Rgba& color) {
    darker(color.red);
    darker(color.green);
    darker(color.blue);
  };
  if (background_) darkenColour(*background_);
  for (Batch& batch : batches) {
    batch.state.shade *= shade;
    for (QuadVertices& quad : batch.quads) {
      for (Vertex& corner : quad) darkenColour(corner.tint);
    }
  }
  return true;
}

void Batcher::end() {
  glViewport(0, 0, width_, height_);
  if (background_) {
    glClearColor(unit(background_->red), unit(background_->green), unit(background_->blue), 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  shader_->use(width_, height_);
  for (const Batch& batch : std::span(batches_).first(batchCount_)) {
    apply(batch.state);
    shader_->draw(batch.quads, batch.state);
  }
  glDisable(GL_SCISSOR_TEST);
}

void Batcher::apply(const DrawState& state) const {
  state.texture->bind(state.sampling);
  if (state.blend == Blend::none) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, state.blend == Blend::add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  }
  if (const auto& box = state.scissor) {
    glEnable(GL_SCISSOR_TEST);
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
