#include "engine/display/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetError.h"

namespace engine {
namespace {

using platform::Blend;
using platform::Sampling;

// A quad that covers this part of the window is worth a draw call of its own with cheaper settings.
constexpr double LARGE_SHARE = 1.0 / 16;
// Plain linear sampling holds up to this many texels for a pixel.
constexpr double MAX_LINEAR_DENSITY = 1.8;
constexpr double MIN_ALPHA = 0.5 / 255;
// Screens enlarge their world by up to this much with their camera: a level fits its arena to the window.
constexpr double LARGEST_ZOOM = 4.0 / 3;
// An atlas is uploaded smaller only where that saves this much of its width or more.
constexpr double MIN_SHRINK = 0.95;
// The pictures of an atlas lie six pixels apart. Filtered smaller than this, one would reach into the next;
// mipmaps take over below it.
constexpr double MIN_SCALE = 0.5;

// Until frames are cached one by one, those of a sheet are put together on one page, this far apart.
constexpr int PADDING = 3;
constexpr int LARGEST_PAGE = 4096;

platform::Rgba premultiplied(Color color, double alpha) {
  const auto channel = [alpha](int value) { return static_cast<std::uint8_t>(std::lround(value * alpha)); };
  return {channel(redOf(color)), channel(greenOf(color)), channel(blueOf(color)), channel(255)};
}

platform::PixelBox pixelsOf(const Rect& rect) {
  const auto pixel = [](double edge) { return static_cast<int>(std::lround(edge)); };
  return {pixel(rect.x), pixel(rect.y), pixel(rect.right()), pixel(rect.bottom())};
}

Blend blendOf(const RenderState& state, bool hidesWhatIsBehind) {
  if (state.blendMode == BlendMode::add) return Blend::add;
  const bool solid = hidesWhatIsBehind || state.blendMode == BlendMode::none;
  return solid && state.alpha == 1 ? Blend::none : Blend::normal;
}

// Each distinct frame on shelves, with its edge repeated around it.
platform::Bitmap pageOf(const AtlasSheet& sheet, std::map<std::size_t, Rect>& frames) {
  std::map<std::size_t, const AtlasFrame*> distinct;
  double area = 0;
  int widest = 1;
  for (const auto& [name, clip] : sheet.clips) {
    for (const AtlasFrame& frame : clip.frames) {
      if (frame.width == 0 || !distinct.emplace(frame.offset, &frame).second) continue;
      area += static_cast<double>(frame.width + 2 * PADDING) * (frame.height + 2 * PADDING);
      widest = std::max(widest, frame.width + 2 * PADDING);
    }
  }
  const int width = std::clamp(static_cast<int>(std::sqrt(area) * 1.2), widest, LARGEST_PAGE);
  std::vector<std::pair<platform::Bitmap, const AtlasFrame*>> decoded;
  int x = 0, y = 0, shelf = 0;
  for (const auto& [offset, frame] : distinct) {
    const int w = frame->width + 2 * PADDING, h = frame->height + 2 * PADDING;
    if (x + w > width) y += std::exchange(shelf, 0), x = 0;
    frames[offset] = Rect{static_cast<double>(x + PADDING), static_cast<double>(y + PADDING),
                          static_cast<double>(frame->width), static_cast<double>(frame->height)};
    x += w;
    shelf = std::max(shelf, h);
    decoded.emplace_back(sheet.loadFrame(*frame), frame);
  }
  platform::Bitmap page(width, std::max(1, y + shelf));
  for (const auto& [pixels, frame] : decoded) {
    const Rect& at = frames[frame->offset];
    for (int row = -PADDING; row < pixels.height + PADDING; ++row) {
      for (int column = -PADDING; column < pixels.width + PADDING; ++column) {
        page.at(static_cast<int>(at.x) + column, static_cast<int>(at.y) + row) =
            pixels.at(std::clamp(column, 0, pixels.width - 1), std::clamp(row, 0, pixels.height - 1));
      }
    }
  }
  return page;
}

}  // namespace

const Renderer::Uploaded& Renderer::uploaded(const std::shared_ptr<const AtlasSheet>& sheet) {
  upload(sheet);
  for (const Uploaded& atlas : atlases_) {
    if (atlas.address == sheet.get() && !atlas.sheet.expired()) return atlas;
  }
  return atlases_.back();
}

const platform::GpuTexture& Renderer::upload(const std::shared_ptr<const AtlasSheet>& sheet) {
  for (const Uploaded& atlas : atlases_) {
    if (atlas.address == sheet.get() && !atlas.sheet.expired()) return *atlas.texture;
  }
  dropUnusedAtlases();
  std::map<std::size_t, Rect> frames;
  platform::Bitmap pixels = pageOf(*sheet, frames);
  const double across = static_cast<double>(pixels.width);
  const double down = static_cast<double>(pixels.height);
  const double scale = uploadScale(*sheet);
  if (scale < 1) {
    pixels = platform::resized(pixels, std::max(1, static_cast<int>(std::ceil(pixels.width * scale))),
                               std::max(1, static_cast<int>(std::ceil(pixels.height * scale))));
  }
  // Mipmaps cost a third more memory, and are needed only where linear sampling would skip texels.
  const auto mipmaps = sheet->density * scale > MAX_LINEAR_DENSITY * pixelsPerUnit_
                           ? platform::GpuTexture::Mipmaps::yes
                           : platform::GpuTexture::Mipmaps::no;
  try {
    atlases_.push_back(
        {sheet.get(), sheet, std::make_unique<platform::GpuTexture>(pixels, mipmaps), {}, scale});
  } catch (const std::runtime_error& error) {
    throw AssetError(sheet->pack, error.what());
  }
  // In the texture's own pixels.
  for (auto& [offset, frame] : frames) {
    const double x = atlases_.back().texture->width() / across;
    const double y = atlases_.back().texture->height() / down;
    frame = Rect{frame.x * x, frame.y * y, frame.width * x, frame.height * y};
  }
  atlases_.back().frames = std::move(frames);
  return *atlases_.back().texture;
}

double Renderer::uploadScale(const AtlasSheet& sheet) const {
  const double wanted = pixelsPerUnit_ * LARGEST_ZOOM;
  return wanted > 0 && wanted < MIN_SHRINK * sheet.density ? std::max(wanted / sheet.density, MIN_SCALE) : 1;
}

void Renderer::dropUnusedAtlases() {
  std::erase_if(atlases_, [](const Uploaded& atlas) { return atlas.sheet.expired(); });
}

void Renderer::beginFrame(int width, int height, double pixelsPerUnit, Color background) {
  window_ = Rect{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const bool finer = pixelsPerUnit > pixelsPerUnit_;
  pixelsPerUnit_ = pixelsPerUnit;
  // A larger window wants finer atlases: those uploaded smaller are uploaded again when next drawn.
  if (finer) {
    std::erase_if(atlases_, [this](const Uploaded& atlas) {
      const auto sheet = atlas.sheet.lock();
      return sheet && uploadScale(*sheet) > atlas.scale;
    });
  }
  dropUnusedAtlases();
  glyphs_.trim();
  batcher_.begin(width, height, premultiplied(background, 1));
}

void Renderer::drawRect(const RenderState& state, const Rect& area, Color color) {
  const GlyphCache::Glyph& white = glyphs_.white();
  if (!state.reaches(area)) return;
  submit(state, {*white.page, white.source, area, color,
                 isLarge(state, area) ? Sampling::nearest : Sampling::linear, true});
}

void Renderer::drawTexture(const RenderState& state, const Texture& texture, Color tint, bool smoothing) {
  if (!texture || !state.reaches(texture.frame().place)) return;
  if (texture.frame().width == 0) return;
  const Uploaded& atlas = uploaded(texture.sheet());
  const platform::GpuTexture& page = *atlas.texture;
  const Rect& source = atlas.frames.at(texture.frame().offset);
  const Rect& place = texture.frame().place;
  Sampling sampling = smoothing ? Sampling::mipmapped : Sampling::nearest;
  if (smoothing && isLarge(state, place) &&
      source.width <= MAX_LINEAR_DENSITY * place.width * state.toWindow.xAxis.length()) {
    sampling = Sampling::linear;
  }
  submit(state, {page, source, place, tint, sampling, texture.opaque()});
}

void Renderer::drawGlyph(const RenderState& state, const GlyphCache::Glyph& glyph, const Rect& area,
                         Color color) {
  if (glyph.page && state.reaches(area)) submit(state, {*glyph.page, glyph.source, area, color});
}

bool Renderer::isLarge(const RenderState& state, const Rect& area) const {
  const Rect shown = intersectionOf(state.toWindow.apply(area), state.clip);
  return shown.width * shown.height >= LARGE_SHARE * window_.width * window_.height;
}

void Renderer::submit(const RenderState& state, const Patch& patch) {
  if (state.alpha < MIN_ALPHA) return;
  const Rect& area = patch.area;
  platform::DrawState draw{.texture = &patch.texture,
                           .sampling = patch.sampling,
                           .blend = blendOf(state, patch.opaque && isLarge(state, area)),
                           .saturation = static_cast<float>(1 + state.filter.saturation),
                           .brightness = static_cast<float>(state.filter.brightness)};
  if (state.clip != window_) {
    const Rect box = intersectionOf(state.toWindow.apply(area), window_);
    if (pixelsOf(intersectionOf(box, state.clip)) != pixelsOf(box)) draw.scissor = pixelsOf(state.clip);
  }

  const platform::Rgba tint = premultiplied(patch.tint, state.alpha);
  const auto corner = [&](double across, double down) -> platform::Vertex {
    const Vec2 at = state.toWindow.apply(Vec2{area.x + across * area.width, area.y + down * area.height});
    const double u = (patch.source.x + across * patch.source.width) / patch.texture.width();
    const double v = (patch.source.y + down * patch.source.height) / patch.texture.height();
    return {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(u), static_cast<float>(v),
            tint};
  };
  batcher_.add(draw, {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
}

}  // namespace engine
