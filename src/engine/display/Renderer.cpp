#include "engine/display/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/display/Sprite.h"
#include "platform/graphics/Apart.h"

namespace engine {
namespace {

using platform::Blend;
using platform::Sampling;

// A quad that covers this part of the window is worth a draw call of its own with cheaper settings.
constexpr double LARGE_SHARE = 1.0 / 16;
// A picture that covers this part of the window is worth drawing in pieces, when it has them.
constexpr double PIECES_SHARE = 1.0 / 64;
// An opaque picture that covers this part of the window is worth a copy at the window's scale, if the copy
// takes no more than the second share of it.
constexpr double COPY_SHARE = 1.0 / 4;
constexpr double COPY_MOST = 1.5;
// A copy costs more than drawing the picture twice, so it is made for a picture drawn the same way in this
// many frames running. At most this many copies are kept, each until it has not been drawn for a second, with
// a darkened one where a veil darkens it (see DARK_AFTER).
constexpr int COPY_AFTER = 10;
constexpr int COPY_BANDS = 4;
constexpr std::size_t MOST_COPIES = 2;
constexpr int COPY_FRAMES = 60;
// A target let go is kept a second for the next copy or picture of its size, and so many of them at most:
// getting one costs a software rasteriser a millisecond or two at 1280x720, in the frame that gets it. Those
// of the window's size that a level takes are made ahead while its loading screen waits, and kept for the
// level until they are taken: the copy of its background, the picture of the level under a pop-up, the one
// that the pop-up's card joins and, where tints cost, the background's darkened copy under it. Those of
// another size that a screen's copies take, such as the menu's backdrop's, larger than the window, are made
// ahead too.
constexpr std::size_t MOST_SPARES = 4;
// A copy takes a spare of up to this many pixels more across and down where none is of its size: the box of
// a picture that moves by less than a pixel rounds out to a pixel more or less, and one made ahead for it is
// of the most. A spare much larger would hold more memory than a target of the copy's own size.
constexpr int SPARE_ROOM = 2;
// Other targets are made between frames where the time left covers them: a copy's, and the bands drawn into
// it, once its picture has been drawn the same way for half the frames that the copy waits for (it is drawn
// from in the frame that would have drawn its last band, as before), and a darkened copy's once a veil has
// darkened the copy in a frame, a frame before the one that would get it.
constexpr int BETWEEN_FRAMES_AFTER = COPY_AFTER / 2;
// A text is drawn from a picture of it once it has been drawn the same for this many frames: a score that
// counts up changes in many frames running. At most this many texts are followed so.
constexpr int TEXT_AFTER = 10;
constexpr std::size_t MOST_TEXTS = 64;
// A copy is darkened as a veil darkens it once the veil has been the same for this many frames, its target
// got a frame before: one that fades in changes in every frame. A darkened copy is kept as long as its copy.
constexpr int DARK_AFTER = 3;
constexpr double MIN_ALPHA = 0.5 / 255;
// Over a sprite held still, what moves is drawn live in boxes; the sprite is drawn live whole rather than
// so when they cover more than this part of the window. So is its picture made again whole rather than in
// the boxes of what changed in it.
constexpr double LIVE_SHARE = 0.5;
// A picture made whole is drawn into its target in bands of whole rows of at most this many pixels, one a
// frame or between two frames, while its sprite is drawn live: a software rasteriser takes twice as long to
// draw into a texture as into the window. That of a small window is made in one.
constexpr double PICTURE_BAND_PIXELS = 1280.0 * 720 / 4;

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

// The boxes of whole pixels round them, with a pixel more on each side for an edge that falls between
// pixels, within `clip`. Those that overlap become the box round both, until none do.
std::vector<Rect> boxesOf(std::span<const Rect> moving, const Rect& clip) {
  std::vector<Rect> boxes;
  for (const Rect& box : moving) {
    const double left = std::floor(box.x) - 1, top = std::floor(box.y) - 1;
    const Rect pixels = intersectionOf(
        clip, {left, top, std::ceil(box.right()) + 1 - left, std::ceil(box.bottom()) + 1 - top});
    if (pixels.width > 0 && pixels.height > 0) boxes.push_back(pixels);
  }
  const auto overlap = [](const Rect& a, const Rect& b) {
    const Rect both = intersectionOf(a, b);
    return both.width > 0 && both.height > 0;
  };
  return platform::apart(std::move(boxes), overlap, unionOf);
}

// Keeps the target where it is of that size and makes one where not. Answers false where the GPU cannot.
bool fitted(std::unique_ptr<platform::RenderTarget>& target, int width, int height) {
  if (target && target->width() == width && target->height() == height) return true;
  target.reset();
  try {
    target = std::make_unique<platform::RenderTarget>(width, height);
  } catch (const std::runtime_error&) {
    return false;
  }
  return true;
}

std::size_t bytesOf(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

double areaOf(std::span<const Rect> boxes) {
  return std::accumulate(boxes.begin(), boxes.end(), 0.0,
                         [](double sum, const Rect& box) { return sum + box.width * box.height; });
}

}  // namespace

// Where two looks of a picture differ only in what it shows, and what stayed in it kept its order, the boxes
// on the window of what came, went or moved: there alone the picture is not as it would be drawn now.
std::optional<std::vector<Rect>> Renderer::changedBoxes(const Look& before, const Look& now) {
  Look same = now;
  same.pictured = before.pictured;
  if (same != before) return std::nullopt;
  std::unordered_map<const DisplayObject*, const Still::Shown*> then, later;
  for (const Still::Shown& shown : before.pictured) then.emplace(shown.object, &shown);
  for (const Still::Shown& shown : now.pictured) later.emplace(shown.object, &shown);
  // What lies over what may have changed anywhere they overlap.
  const auto stayed = [](const std::vector<Still::Shown>& pictured, const auto& other) {
    std::vector<const DisplayObject*> objects;
    for (const Still::Shown& shown : pictured) {
      if (other.contains(shown.object)) objects.push_back(shown.object);
    }
    return objects;
  };
  if (stayed(before.pictured, later) != stayed(now.pictured, then)) return std::nullopt;
  std::vector<Rect> boxes;
  // A sprite has no box of its own: one whose look changes, as in a fade, changes what it holds.
  std::vector<const Sprite*> faded;
  const auto changed = [&](const std::vector<Still::Shown>& pictured, const auto& other) {
    for (const Still::Shown& shown : pictured) {
      const auto found = other.find(shown.object);
      if (found != other.end() && *found->second == shown) continue;
      boxes.push_back(shown.box);
      // What was shown before and is gone may be gone for good: only what is shown still is looked into.
      if (found == other.end() || &pictured != &now.pictured) continue;
      if (const auto* sprite = dynamic_cast<const Sprite*>(shown.object)) faded.push_back(sprite);
    }
  };
  changed(before.pictured, later);
  changed(now.pictured, then);
  // Where what it holds came, went or moved meanwhile, those boxes are there already.
  for (const Sprite* sprite : faded) {
    for (const Still::Shown& shown : now.pictured) {
      if (shown.object != sprite && sprite->contains(*shown.object)) boxes.push_back(shown.box);
    }
  }
  return boxesOf(boxes, now.state.clip);
}

void Renderer::beginFrame(int width, int height, double pixelsPerUnit, Color background) {
  // Those made ahead for another size of the window are of no more use than any other spare.
  for (Spare& spare : spares_) spare.ahead = spare.ahead && spare.window == std::pair{width, height};
  window_ = Rect{0, 0, static_cast<double>(width), static_cast<double>(height)};
  pixelsPerUnit_ = pixelsPerUnit;
  background_ = premultiplied(background, 1);
  // A frame that follows another without time between them draws its bands.
  leavingBands_ = std::exchange(roomBetween_, false);
  textPictureMade_ = false;
  frames_.beginFrame(pixelsPerUnit);
  glyphs_.beginFrame();
  batcher_.begin(width, height, background_);
}

void Renderer::endFrame() {
  batcher_.end();
  if (batcher_.tintsCost()) {
    for (Copy& copy : copies_) {
      if (copy.made && copy.unseen == 0) darkenLike(copy);
    }
  }
  // A picture is kept only while its sprite is drawn held still, so one that moves again lets it go.
  for (Kept& kept : kept_) {
    if (kept.drawn && kept.life.valid()) continue;
    spare(std::move(kept.target));
    spare(std::move(kept.over));
  }
  std::erase_if(kept_, [](const Kept& kept) { return !kept.drawn || !kept.life.valid(); });
  for (Kept& kept : kept_) kept.drawn = false;
  // A text's picture is kept while the text lives, so that one not drawn for a while, as in a level's
  // picture under a pop-up until the level is drawn live again, is drawn from it again at once. One not yet
  // made counts its frames anew.
  std::erase_if(texts_, [](const TextPicture& text) { return !text.life.valid(); });
  for (TextPicture& text : texts_) {
    if (std::exchange(text.drawn, false)) {
      text.unseen = 0;
      continue;
    }
    ++text.unseen;
    if (!text.made) text.frames = 0;
  }
  for (Copy& copy : copies_) {
    std::swap(copy.drawnBefore, copy.drawnAt);
    copy.drawnAt.clear();
    if (copy.unseen++ < (copy.made ? COPY_FRAMES : 1)) continue;
    letGo(copy);
    copy.unseen = -1;
  }
  std::erase_if(copies_, [](const Copy& copy) { return copy.unseen < 0; });
  for (Spare& spare : spares_) {
    if (!spare.ahead) ++spare.unused;
  }
  std::erase_if(spares_, [](const Spare& spare) { return spare.unused > COPY_FRAMES; });
}

Renderer::Kept& Renderer::keptOf(const Still& still) {
  for (Kept& kept : kept_) {
    if (kept.sprite == still.sprite && kept.life.valid()) return kept;
  }
  return kept_.emplace_back(Kept{.sprite = still.sprite, .life = still.life});
}

bool Renderer::leavesOut(const DisplayObject& child) const {
  // A sprite shown already may hold what is added.
  if (leavingOutShown_ && !dynamic_cast<const Sprite*>(&child) &&
      std::binary_search(shownAlready_.begin(), shownAlready_.end(), &child)) {
    return true;
  }
  return ((makingPicture_ || leavingOutMoving_) && child.moving()) ||
         std::find(drawnAlone_.begin(), drawnAlone_.end(), &child) != drawnAlone_.end();
}

void Renderer::drawStill(const Still& still, const RenderState& state,
                         const std::function<void(const RenderState&)>& drawLive,
                         std::span<const Moving> moving,
                         const std::function<void(const Moving&)>& drawAlone) {
  // A sprite held still inside one whose picture is being made is drawn into that picture. The picture holds
  // the clear colour and hides what was drawn before it, so it is kept only of the first thing drawn: laid
  // over others, added lights would darken what lies under them.
  if (drawingAhead_ && !makingPicture_) return drawBandAhead(still, state, drawLive);
  if (makingPicture_ || !canKeepPictures_ || !batcher_.blank()) return drawLive(state);
  const int width = static_cast<int>(window_.width), height = static_cast<int>(window_.height);
  if (width <= 0 || height <= 0) return drawLive(state);
  Kept& kept = keptOf(still);
  kept.drawn = true;
  kept.drawAgain = still.drawAgain;
  kept.drawnIn = state;

  // Where what moves covers most of the window, the picture would save nothing: the sprite is drawn live, and
  // the picture is left as it was, to be brought up to date in the first frame that draws from it.
  std::vector<Rect> under;
  for (const Moving& mover : moving) {
    if (!mover.overAll) under.push_back(mover.box);
  }
  const std::vector<Rect> boxes = boxesOf(under, state.clip);
  if (coversMost(boxes)) return drawLive(state);

  const Look look{state, still.changes, still.pictured, width, height, pixelsPerUnit_, background_};
  // A picture being made in bands is brought up to date with its bands (below).
  // The picture kept is whole also while one is made over it.
  const std::optional<std::vector<Rect>> changed =
      kept.look && kept.look != look && (!kept.making || kept.over) ? changedBoxes(*kept.look, look)
                                                                    : std::nullopt;
  bool addedTo = false;  // Drawn in this frame from the picture kept, with what is added to it drawn live.
  const auto stopAdding = [&] {
    spare(std::move(kept.over));
    kept.making.reset();
    kept.bands = 0;
  };
  // What was being added to it has gone again.
  if (kept.over && kept.look == look) stopAdding();
  if (changed && !coversMost(*changed)) {
    if (kept.over) stopAdding();
    redrawWithin(*kept.target, *changed, state, drawLive);
    kept.look = look;
  } else if (kept.look && kept.look != look && addsTo(*kept.look, look) &&
             drawAddedTo(kept, look, state, drawLive)) {
    addedTo = kept.look != look;
  } else if (kept.look != look) {
    // A picture being made over the one kept gives way to one made whole.
    if (kept.over) stopAdding();
    if (!fittedFromSpares(kept.target, width, height)) {
      // A GPU that cannot draw into a texture draws such sprites in every frame.
      canKeepPictures_ = false;
      return drawLive(state);
    }
    if (kept.making != look) followLook(kept, look, *kept.target, state, drawLive);
    // Once a band is begun, the target holds the picture of no look until the last one is drawn.
    kept.look.reset();
    if (leavingBands_ || !drawBand(kept, look, state, drawLive)) return drawLive(state);
  }

  for (const Moving& mover : moving) {
    if (mover.overAll) drawnAlone_.push_back(mover.object);
  }
  const auto corner = [&](float across, float down) {
    return platform::Vertex{across * static_cast<float>(width),
                            down * static_cast<float>(height),
                            across,
                            1 - down,
                            {255, 255, 255, 255}};
  };
  batcher_.add({.texture = &kept.target->texture(), .sampling = Sampling::nearest, .blend = Blend::none},
               {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
  if (addedTo) {
    leavingOutShown_ = leavingOutMoving_ = true;
    drawLive(state);
    leavingOutShown_ = leavingOutMoving_ = false;
  }
  for (const Rect& box : boxes) {
    RenderState inBox = state;
    inBox.clip = box;
    drawLive(inBox);
  }
  drawnAlone_.clear();
  for (const Moving& mover : moving) {
    if (mover.overAll) drawAlone(mover);
  }
}

bool Renderer::drawBand(Kept& kept, const Look& look, const RenderState& state,
                        const std::function<void(const RenderState&)>& drawLive) {
  const Rect inBand = bandAfter(kept.bands);
  redrawWithin(*kept.target, std::span(&inBand, 1), state, drawLive);
  ++kept.bands;
  if (inBand.bottom() < window_.height) return false;
  kept.look = look;
  kept.making.reset();
  ++picturesMade_;
  return true;
}

void Renderer::drawBandsAhead(bool hasTime) {
  // One band between two frames: the loop may lend that time in more than one call.
  if (roomBetween_) return;
  roomBetween_ = hasTime && canKeepPictures_;
  if (!roomBetween_) return;
  bool drew = false;
  // Drawing a sprite again finds its own among those kept, and adds none.
  for (std::size_t index = 0; index < kept_.size(); ++index) {
    Kept& kept = kept_[index];
    if (!kept.making || !kept.drawAgain || !kept.life.valid()) continue;
    const std::function<void(const RenderState&)> drawAgain = kept.drawAgain;
    drawingAhead_ = true;
    drawAgain(kept.drawnIn);
    drawingAhead_ = false;
    drew = true;
  }
  // Sent to the GPU now, so that it has drawn the bands before the next frame waits for it.
  if (drew) batcher_.flush();
}

void Renderer::drawBandAhead(const Still& still, const RenderState& state,
                             const std::function<void(const RenderState&)>& drawLive) {
  const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& kept) {
    return kept.sprite == still.sprite && kept.life.valid();
  });
  if (found == kept_.end() || !found->making) return;
  Kept& kept = *found;
  const Look look{state,
                  still.changes,
                  still.pictured,
                  static_cast<int>(window_.width),
                  static_cast<int>(window_.height),
                  pixelsPerUnit_,
                  background_};
  // What changed since the last frame is left to the next one to see.
  if (kept.making != look) return;
  if (!kept.over) {
    drawBand(kept, look, state, drawLive);
    return;
  }
  showAlready(*kept.look);
  drawBandAdded(kept, look, state, drawLive);
}

Rect Renderer::bandAfter(int bands) const {
  const double rows = std::max(1.0, std::floor(PICTURE_BAND_PIXELS / window_.width));
  return {0, bands * rows, window_.width, std::min(rows, window_.height - bands * rows)};
}

bool Renderer::addsTo(const Look& before, const Look& now) {
  return now.state == before.state && now.changes == before.changes && now.width == before.width &&
         now.height == before.height && now.pixelsPerUnit == before.pixelsPerUnit &&
         now.background == before.background && now.pictured.size() > before.pictured.size() &&
         std::equal(before.pictured.begin(), before.pictured.end(), now.pictured.begin());
}

void Renderer::followLook(Kept& kept, const Look& look, const platform::RenderTarget& target,
                          const RenderState& state, const std::function<void(const RenderState&)>& drawLive) {
  // What changed since the bands drawn so far, in boxes, is drawn again there, as in a picture made; a look
  // changed beyond that starts the bands again.
  const std::optional<std::vector<Rect>> since =
      kept.making && kept.bands > 0 ? changedBoxes(*kept.making, look) : std::nullopt;
  if (since && !coversMost(*since)) {
    redrawWithin(target, *since, state, drawLive);
  } else {
    kept.bands = 0;
  }
  kept.making = look;
}

bool Renderer::drawAddedTo(Kept& kept, const Look& look, const RenderState& state,
                           const std::function<void(const RenderState&)>& drawLive) {
  const int width = static_cast<int>(window_.width), height = static_cast<int>(window_.height);
  if (!fittedFromSpares(kept.over, width, height)) return false;
  if (kept.making != look) followLook(kept, look, *kept.over, state, drawLive);
  showAlready(*kept.look);
  if (!leavingBands_) drawBandAdded(kept, look, state, drawLive);
  return true;
}

void Renderer::showAlready(const Look& kept) {
  shownAlready_.clear();
  for (const Still::Shown& shown : kept.pictured) shownAlready_.push_back(shown.object);
  std::sort(shownAlready_.begin(), shownAlready_.end());
}

void Renderer::drawBandAdded(Kept& kept, const Look& look, const RenderState& state,
                             const std::function<void(const RenderState&)>& drawLive) {
  const int width = static_cast<int>(window_.width), height = static_cast<int>(window_.height);
  // The band of the picture kept, with what is added drawn over it there: the darkening of a veil added
  // darkens the band's quad.
  const Rect inBand = bandAfter(kept.bands);
  pictures_.begin(width, height, background_);
  pictures_.drawOver();
  const auto corner = [&](double across, double y) {
    return platform::Vertex{static_cast<float>(across * window_.width),
                            static_cast<float>(y),
                            static_cast<float>(across),
                            static_cast<float>(1 - y / window_.height),
                            {255, 255, 255, 255}};
  };
  pictures_.add(
      {.texture = &kept.target->texture(), .sampling = Sampling::nearest, .blend = Blend::none},
      {corner(0, inBand.y), corner(1, inBand.y), corner(0, inBand.bottom()), corner(1, inBand.bottom())});
  RenderState inBox = state;
  inBox.clip = intersectionOf(inBand, state.clip);
  makingPicture_ = leavingOutShown_ = true;
  drawLive(inBox);
  makingPicture_ = leavingOutShown_ = false;
  pictures_.end(*kept.over);
  ++kept.bands;
  if (inBand.bottom() < window_.height) return;

  std::swap(kept.target, kept.over);
  spare(std::move(kept.over));
  kept.look = look;
  kept.making.reset();
  ++picturesMade_;
  ++picturesMadeOver_;
}

bool Renderer::coversMost(std::span<const Rect> boxes) const {
  return areaOf(boxes) > LIVE_SHARE * window_.width * window_.height;
}

void Renderer::redrawWithin(const platform::RenderTarget& target, std::span<const Rect> boxes,
                            const RenderState& state,
                            const std::function<void(const RenderState&)>& drawLive) {
  const int width = static_cast<int>(window_.width), height = static_cast<int>(window_.height);
  pictures_.begin(width, height, background_);
  pictures_.drawOver();
  const GlyphCache::Glyph& white = glyphs_.white();
  const float u = static_cast<float>(white.source.center().x / white.page->width());
  const float v = static_cast<float>(white.source.center().y / white.page->height());
  makingPicture_ = true;
  for (const Rect& box : boxes) {
    // Each box starts as the whole picture does, with the clear colour.
    const auto corner = [&](double x, double y) {
      return platform::Vertex{static_cast<float>(x), static_cast<float>(y), u, v, background_};
    };
    pictures_.add({.texture = white.page,
                   .sampling = Sampling::nearest,
                   .blend = Blend::none,
                   .white = whiteOf(*white.page)},
                  {corner(box.x, box.y), corner(box.right(), box.y), corner(box.x, box.bottom()),
                   corner(box.right(), box.bottom())});
    // A band reaches across the window, beyond a clip that the sprite may have.
    RenderState inBox = state;
    inBox.clip = intersectionOf(box, state.clip);
    drawLive(inBox);
  }
  makingPicture_ = false;
  pictures_.end(target);
}

void Renderer::drawText(const DisplayObject& text, Lease life, std::size_t look, const RenderState& state,
                        const platform::PixelBox& box, const std::function<void(const RenderState&)>& paint) {
  const int width = box.right - box.left, height = box.bottom - box.top;
  const Rect area{static_cast<double>(box.left), static_cast<double>(box.top), static_cast<double>(width),
                  static_cast<double>(height)};
  const bool blended = state.blendMode == BlendMode::normal || state.blendMode == BlendMode::inherit;
  const bool plain = state.alpha == 1 && state.filter == ColorFilter{} && blended;
  if (makingPicture_ || lettering_ || !canPictureTexts_ || !plain || width <= 0 || height <= 0 ||
      intersectionOf(area, state.clip) != area) {
    return paint(state);
  }
  auto found = std::find_if(texts_.begin(), texts_.end(), [&](const TextPicture& picture) {
    return picture.text == &text && picture.life.valid();
  });
  if (found == texts_.end()) {
    if (texts_.size() >= MOST_TEXTS) {
      // The one not drawn for longest makes room, but for one drawn in this frame or the one before.
      const auto oldest =
          std::max_element(texts_.begin(), texts_.end(),
                           [](const auto& one, const auto& other) { return one.unseen < other.unseen; });
      if (oldest->unseen == 0 || oldest->drawn) return paint(state);
      texts_.erase(oldest);
    }
    found = texts_.insert(texts_.end(), TextPicture{.text = &text, .life = std::move(life)});
  }
  TextPicture& picture = *found;
  // Drawn twice in a frame, it counts once.
  const bool again = std::exchange(picture.drawn, true);
  // Moved by whole pixels, it is the same picture.
  if (picture.look != look || picture.width != width || picture.height != height) {
    picture.look = look;
    picture.width = width;
    picture.height = height;
    picture.frames = 0;
    picture.made = false;
  }
  if (!picture.made) {
    if (!again) ++picture.frames;
    // One picture is made a frame: the texts of a screen that comes up stand still from the same frame on.
    if (picture.frames < TEXT_AFTER || textPictureMade_) return paint(state);
    const int largest = platform::GpuTexture::largestSize();
    if (width > largest || height > largest) return paint(state);
    if (!fitted(picture.target, width, height)) {
      // A GPU that cannot draw into a texture draws texts as they are.
      canPictureTexts_ = false;
      return paint(state);
    }
    textPictureMade_ = true;
    // The glyphs are drawn as into the window, which starts at the picture's top left.
    RenderState inPicture = state;
    inPicture.toWindow.origin = state.toWindow.origin - Vec2{area.x, area.y};
    inPicture.clip = Rect{0, 0, area.width, area.height};
    letters_.begin(width, height, {0, 0, 0, 0});
    lettering_ = &letters_;
    paint(inPicture);
    lettering_ = nullptr;
    letters_.end(*picture.target);
    picture.made = true;
    ++textPicturesMade_;
  }
  // Its rows run upward.
  const auto corner = [&](int across, int down) {
    return platform::Vertex{static_cast<float>(box.left + across * width),
                            static_cast<float>(box.top + down * height), static_cast<float>(across),
                            static_cast<float>(1 - down), premultiplied(WHITE, 1)};
  };
  batcher().add(
      {.texture = &picture.target->texture(), .sampling = Sampling::nearest, .blend = Blend::normal},
      {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
}

void Renderer::preparePage() {
  frames_.makeSparePage();
  if (const platform::GpuTexture* spare = frames_.sparePage()) batcher_.drawFrom(*spare);
}

void Renderer::prepareGlyphPage() {
  glyphs_.makeSparePage();
  if (const platform::GpuTexture* spare = glyphs_.sparePage()) batcher_.drawFrom(*spare);
}

void Renderer::drawRect(const RenderState& state, const Rect& area, Color color) {
  const GlyphCache::Glyph& white = glyphs_.white();
  if (!state.reaches(area)) return;
  // With the alpha that the quad's tint would have.
  std::optional<float> veil;
  if (isVeil(state, area, color))
    veil = 1 - static_cast<float>(premultiplied(WHITE, state.alpha).alpha) / 255;
  submit(state,
         {*white.page, white.source, area, color,
          isLarge(state, area, LARGE_SHARE) ? Sampling::nearest : Sampling::linear, true},
         false, veil);
}

void Renderer::drawTexture(const RenderState& state, const Texture& texture, Color tint, bool smoothing) {
  if (!texture || !state.reaches(texture.frame().place)) return;
  const FrameCache::Stored& frame = frames_.get(texture);
  if (!frame.page) return;
  const Patch whole{*frame.page,
                    frame.source,
                    texture.frame().place,
                    tint,
                    smoothing ? Sampling::linear : Sampling::nearest,
                    texture.opaque()};
  if (drawnFromCopy(state, texture, whole)) return;
  // Without blending, even the clear parts are drawn. Pieces meet without a gap only along upright edges.
  if (frame.pieces.empty() || state.blendMode == BlendMode::none || !state.toWindow.upright() ||
      !isLarge(state, whole.area, PIECES_SHARE)) {
    return submit(state, whole);
  }
  // They do not overlap: the opaque ones first, which share a draw call.
  for (const bool opaque : {true, false}) {
    for (const FramePiece& piece : frame.pieces) {
      if (piece.opaque != opaque) continue;
      const auto across = [&](int pixel) { return pixel / whole.source.width; };
      const auto down = [&](int pixel) { return pixel / whole.source.height; };
      Patch part = whole;
      part.part = {across(piece.left), down(piece.top), across(piece.right), down(piece.bottom)};
      part.opaque = opaque;
      submit(state, part, opaque);
    }
  }
}

void Renderer::drawTexturePart(const RenderState& state, const Texture& texture, const Rect& share,
                               const Rect& area, Color tint) {
  if (!texture || !state.reaches(area)) return;
  const FrameCache::Stored& frame = frames_.get(texture);
  if (!frame.page) return;
  const Rect& whole = frame.source;
  const Rect source{whole.x + share.x * whole.width, whole.y + share.y * whole.height,
                    share.width * whole.width, share.height * whole.height};
  submit(state, {*frame.page, source, area, tint});
}

void Renderer::drawGlyph(const RenderState& state, const GlyphCache::Glyph& glyph, const Rect& area,
                         Color color) {
  if (glyph.page && state.reaches(area)) submit(state, {*glyph.page, glyph.source, area, color});
}

// The rectangles of colour are drawn from the middle of the glyphs' white, where filtering meets only white;
// the glyphs beside it on its page lie outside that box.
std::optional<std::array<float, 4>> Renderer::whiteOf(const platform::GpuTexture& texture) const {
  const GlyphCache::Glyph& white = glyphs_.white();
  if (&texture != white.page) return std::nullopt;
  const double width = texture.width(), height = texture.height();
  const Rect& texels = white.source;
  return std::array{static_cast<float>(texels.x / width), static_cast<float>(texels.y / height),
                    static_cast<float>((texels.x + texels.width) / width),
                    static_cast<float>((texels.y + texels.height) / height)};
}

// A black layer over the whole window, such as the backdrop of a pop-up, darkens what lies under it.
bool Renderer::isVeil(const RenderState& state, const Rect& area, Color color) const {
  const bool blended = state.blendMode == BlendMode::normal || state.blendMode == BlendMode::inherit;
  if (color != BLACK || !blended || state.filter.brightness != 0 || !state.toWindow.upright()) return false;
  return state.clip == window_ &&
         pixelsOf(intersectionOf(state.toWindow.apply(area), window_)) == pixelsOf(window_);
}

bool Renderer::isLarge(const RenderState& state, const Rect& area, double share) const {
  const Rect shown = intersectionOf(state.toWindow.apply(area), state.clip);
  return shown.width * shown.height >= share * window_.width * window_.height;
}

std::pair<platform::DrawState, platform::QuadVertices> Renderer::quadOf(const RenderState& state,
                                                                        const Patch& patch,
                                                                        bool hidesWhatIsBehind) const {
  // Every corner is computed from the same shares, so that pieces of a picture meet without a gap or seam.
  const auto [left, top, right, bottom] = patch.part;
  const auto at = [&](double across, double down) {
    return Vec2{patch.area.x + across * patch.area.width, patch.area.y + down * patch.area.height};
  };
  const Vec2 topLeft = at(left, top);
  const Vec2 bottomRight = at(right, bottom);
  const Rect area{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
  platform::DrawState draw{
      .texture = &patch.texture,
      .sampling = patch.sampling,
      .blend = blendOf(state, hidesWhatIsBehind || (patch.opaque && isLarge(state, area, LARGE_SHARE))),
      .saturation = static_cast<float>(1 + state.filter.saturation),
      .brightness = static_cast<float>(state.filter.brightness)};
  draw.white = whiteOf(patch.texture);

  const platform::Rgba tint = premultiplied(patch.tint, state.alpha);
  const auto corner = [&](double across, double down) -> platform::Vertex {
    const Vec2 point = state.toWindow.apply(at(across, down));
    const double u = (patch.source.x + across * patch.source.width) / patch.texture.width();
    const double v = (patch.source.y + down * patch.source.height) / patch.texture.height();
    return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(u),
            static_cast<float>(v), tint};
  };
  return {draw, {corner(left, top), corner(right, top), corner(left, bottom), corner(right, bottom)}};
}

std::optional<platform::PixelBox> Renderer::scissorOf(const RenderState& state,
                                                      const platform::QuadVertices& quad) const {
  if (state.clip == window_) return std::nullopt;
  const auto [first, last] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [highest, lowest] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  const Rect box = intersectionOf({first, highest, last - first, lowest - highest}, window_);
  if (pixelsOf(intersectionOf(box, state.clip)) == pixelsOf(box)) return std::nullopt;
  return pixelsOf(state.clip);
}

bool Renderer::drawnFromCopy(const RenderState& state, const Texture& texture, const Patch& whole) {
  if (!canCopy_ || !canKeepPictures_ || !state.toWindow.upright() || !isLarge(state, whole.area, COPY_SHARE))
    return false;
  // Plain names rather than a structured binding, which a lambda of C++20 captures but clang 14 does not.
  const std::pair<platform::DrawState, platform::QuadVertices> drawn = quadOf(state, whole, false);
  const platform::DrawState& draw = drawn.first;
  const platform::QuadVertices& quad = drawn.second;
  if (draw.blend != Blend::none) return false;
  const auto [first, last] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [highest, lowest] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  const float left = std::floor(first), top = std::floor(highest);
  const int width = static_cast<int>(std::ceil(last) - left);
  const int height = static_cast<int>(std::ceil(lowest) - top);
  if (static_cast<double>(width) * height > COPY_MOST * window_.width * window_.height) return false;
  // A float's rounding depends on its size: the same picture moved by whole pixels is the same to a 256th.
  const auto toSubpixels = [](double place) { return static_cast<float>(std::round(place * 256) / 256); };
  platform::QuadVertices local = quad;
  for (platform::Vertex& corner : local) {
    corner.x = toSubpixels(static_cast<double>(corner.x) - left);
    corner.y = toSubpixels(static_cast<double>(corner.y) - top);
  }

  const auto found = std::find_if(copies_.begin(), copies_.end(), [&](const Copy& copy) {
    return copy.texture == texture && copy.draw == draw && copy.local == local;
  });
  // Moved by less than a pixel since it was last drawn from a copy, as a backdrop that bobs slowly, it is
  // drawn from that copy at the nearest whole pixel, until it has been drawn so long where it is that it is
  // copied there.
  const auto offset = [&](const Copy& copy) {
    const Vec2 here{quad[0].x - copy.local[0].x, quad[0].y - copy.local[0].y};
    std::optional<Vec2> nearest;
    for (const std::vector<Vec2>* places : {&copy.drawnAt, &copy.drawnBefore}) {
      for (const Vec2& place : *places) {
        if (!nearest || (here - place).length() < nearest->length()) nearest = here - place;
      }
    }
    return nearest.value_or(Vec2{1, 1});
  };
  const auto movedFrom = [&](const Copy& copy) {
    if (!copy.made || copy.texture != texture || copy.draw != draw) return false;
    if (std::abs(offset(copy).x) >= 1 || std::abs(offset(copy).y) >= 1) return false;
    constexpr float SUBPIXEL = 1.0F / 128;
    for (std::size_t corner = 0; corner < local.size(); ++corner) {
      const platform::Vertex &here = local[corner], &there = copy.local[corner];
      const auto apart = [](float a, float b) { return std::abs(a - b) > SUBPIXEL; };
      if (here.u != there.u || here.v != there.v || here.tint != there.tint ||
          apart(here.x - local[0].x, there.x - copy.local[0].x) ||
          apart(here.y - local[0].y, there.y - copy.local[0].y))
        return false;
    }
    return true;
  };
  const auto drawnNear = [&] {
    auto near = copies_.end();
    for (auto copy = copies_.begin(); copy != copies_.end(); ++copy) {
      if (movedFrom(*copy) && (near == copies_.end() || offset(*copy).length() < offset(*near).length()))
        near = copy;
    }
    if (near == copies_.end()) return false;
    near->unseen = 0;
    drawCopy(*near, std::lround(quad[0].x - near->local[0].x), std::lround(quad[0].y - near->local[0].y),
             state);
    return true;
  };
  if (found == copies_.end()) {
    copies_.push_back(
        {.texture = texture, .draw = draw, .local = local, .width = width, .height = height, .frames = 1});
    return drawnNear();
  }
  Copy& copy = *found;
  if (copy.unseen > 0) ++copy.frames;  // Drawn twice in a frame, it counts once.
  copy.unseen = 0;
  if (!copy.made) {
    // The target is got a frame before the copy is drawn into it, which costs as much again, a band a frame:
    // drawing the whole picture into a texture costs a software rasteriser twice what it costs in the window.
    if (copy.frames >= COPY_AFTER - 1 && !copy.target && !targetFor(copy, width, height)) return drawnNear();
    if (copy.frames < COPY_AFTER) return drawnNear();
    // Bands drawn between frames leave the frames less to draw, but the copy is drawn from in the same frame.
    const int bands = bandsOf(copy.target->height());
    if (copy.bands < bands) copyBand(copy.draw, copy.local, *copy.target, copy.bands);
    if (copy.bands < bands || copy.frames < COPY_AFTER - 1 + bands) return drawnNear();
    copy.made = true;
    ++copiesMade_;
  }

  drawCopy(copy, static_cast<long>(left), static_cast<long>(top), state);
  return true;
}

void Renderer::drawCopy(Copy& copy, long left, long top, const RenderState& state) {
  ++drawnFromCopies_;
  copy.drawnAt.push_back(Vec2{static_cast<double>(left), static_cast<double>(top)});
  const auto width = static_cast<float>(copy.target->width());
  const auto height = static_cast<float>(copy.target->height());
  // The copy's quad covers the pixels that the picture's would, each at its texel's centre, within the
  // window, so that the edges that the window cuts fall between pixels: a software rasteriser copies the
  // texels of a quad with such edges. Its rows run upward.
  platform::QuadVertices onWindow = copy.local;
  for (platform::Vertex& corner : onWindow) {
    corner.x = std::clamp(corner.x + static_cast<float>(left), 0.0F, static_cast<float>(window_.width));
    corner.y = std::clamp(corner.y + static_cast<float>(top), 0.0F, static_cast<float>(window_.height));
    corner.u = (corner.x - static_cast<float>(left)) / width;
    corner.v = 1 - (corner.y - static_cast<float>(top)) / height;
    corner.tint = {255, 255, 255, 255};
  }
  platform::DrawState drawn{
      .texture = &copy.target->texture(), .sampling = Sampling::nearest, .blend = Blend::none, .whole = true};
  drawn.scissor = scissorOf(state, onWindow);
  if (copy.darkMade) {
    drawn.darkened = &copy.dark->texture();
    drawn.darkTint = copy.darkTint;
  }
  batcher().add(drawn, onWindow);
}

// Neither is a copy drawn in this frame or the one before given up: one may yet be drawn in this frame.
bool Renderer::Copy::unused() const { return target && unseen > 1; }

Renderer::Copy* Renderer::unusedOf(int width, int height) {
  for (Copy& copy : copies_) {
    if (copy.unused() && copy.target->width() == width && copy.target->height() == height) return &copy;
  }
  return nullptr;
}

bool Renderer::targetFor(Copy& copy, int width, int height) {
  if (auto spared = spareOf(width, height, SPARE_ROOM)) {
    copy.target = std::move(spared);
    return true;
  }
  if (Copy* other = unusedOf(width, height)) {
    copy.target = std::move(other->target);
    letGo(*other);
    return true;
  }
  const auto held = [](const Copy& one) { return one.target != nullptr; };
  if (static_cast<std::size_t>(std::count_if(copies_.begin(), copies_.end(), held)) >= MOST_COPIES) {
    // The one drawn longest ago makes room.
    Copy* oldest = nullptr;
    for (Copy& other : copies_) {
      if (other.unused() && (!oldest || other.unseen > oldest->unseen)) oldest = &other;
    }
    if (!oldest) return false;
    letGo(*oldest);
  }
  const int largest = platform::GpuTexture::largestSize();
  if (width > largest || height > largest) return false;
  try {
    copy.target = std::make_unique<platform::RenderTarget>(width, height);
  } catch (const std::runtime_error&) {
    canCopy_ = false;
    return false;
  }
  ++targetsMade_;
  return true;
}

void Renderer::letGo(Copy& copy) {
  spare(std::move(copy.target));
  spare(std::move(copy.dark));
  copy.made = false;
  copy.frames = 0;
  copy.bands = 0;
  copy.darkTint = {};
  copy.darkFrames = copy.darkBands = 0;
  copy.darkMade = false;
}

int Renderer::bandRows(int height) { return (height + COPY_BANDS - 1) / COPY_BANDS; }

int Renderer::bandsOf(int height) { return (height + bandRows(height) - 1) / bandRows(height); }

bool Renderer::copyBand(platform::DrawState state, const platform::QuadVertices& quad,
                        const platform::RenderTarget& target, int& bands) {
  const int width = target.width(), height = target.height();
  const int band = bandRows(height);
  state.scissor = platform::PixelBox{0, bands * band, width, std::min(height, (bands + 1) * band)};
  // Each band is drawn whole, over what the target held; what the picture leaves of it is never shown.
  copier_.begin(width, height, {});
  copier_.drawOver();
  copier_.add(state, quad);
  copier_.end(target);
  // A picture of few rows has fewer bands.
  return ++bands * band >= height;
}

void Renderer::darkenLike(Copy& copy) {
  const std::optional<platform::Rgba> tint = batcher_.darkTintOf(copy.target->texture());
  if (!tint) {
    copy.darkFrames = 0;
    return;
  }
  if (*tint != copy.darkTint) {
    copy.darkTint = *tint;
    copy.darkFrames = copy.darkBands = 0;
    copy.darkMade = false;
  }
  if (copy.darkMade || !canDarken_ || ++copy.darkFrames < DARK_AFTER - 1) return;
  const int width = copy.target->width(), height = copy.target->height();
  if (!copy.dark) {
    if (!fittedFromSpares(copy.dark, width, height)) {
      canDarken_ = false;
      return;
    }
    copy.darkBands = 0;
  }
  if (copy.darkFrames < DARK_AFTER) return;
  const auto corner = [&](int across, int down) {
    return platform::Vertex{static_cast<float>(across * width), static_cast<float>(down * height),
                            static_cast<float>(across), static_cast<float>(1 - down), copy.darkTint};
  };
  const platform::DrawState whole{
      .texture = &copy.target->texture(), .sampling = Sampling::nearest, .blend = Blend::none};
  if (!copyBand(whole, {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)}, *copy.dark, copy.darkBands))
    return;
  copy.darkMade = true;
  ++darkCopiesMade_;
}

void Renderer::prepareTargets(bool forLevel) {
  for (Spare& spare : spares_) spare.ahead = false;
  const int width = static_cast<int>(window_.width), height = static_cast<int>(window_.height);
  if (!forLevel || !canCopy_ || width <= 0 || height <= 0) return;
  // Spares of the window's size, as those made for the level before, are kept for this one.
  holdAhead(width, height, batcher_.tintsCost() ? 4 : 3);
}

void Renderer::prepareCopyTargets(int width, int height) {
  if (!canCopy_ || width <= 0 || height <= 0 || window_.width <= 0 || window_.height <= 0) return;
  const int largest = platform::GpuTexture::largestSize();
  // A picture whose box, rounded out to a pixel less each way at least, takes more of the window than a copy
  // may is drawn as it is.
  const double least = static_cast<double>(width - 1) * (height - 1);
  if (width > largest || height > largest || least > COPY_MOST * window_.width * window_.height) return;
  // Those of the size left from before, as by the screen's last visit, are kept for it.
  holdAhead(width, height, batcher_.tintsCost() ? 2 : 1);
}

void Renderer::holdAhead(int width, int height, std::size_t wanted) {
  const std::pair window{static_cast<int>(window_.width), static_cast<int>(window_.height)};
  std::size_t ahead = 0;
  for (Spare& spare : spares_) {
    if (ahead == wanted || spare.ahead || spare.target->width() != width || spare.target->height() != height)
      continue;
    spare.ahead = true;
    spare.window = window;
    spare.unused = 0;
    ++ahead;
  }
  for (; ahead < wanted; ++ahead) {
    std::unique_ptr<platform::RenderTarget> target;
    try {
      target = std::make_unique<platform::RenderTarget>(width, height);
    } catch (const std::runtime_error&) {
      return;  // Each is then got in the frame that needs it, or not at all.
    }
    ++targetsMade_;
    // Cleared, so that its memory is in place before a frame draws into it.
    copier_.begin(width, height, {});
    copier_.end(*target);
    spares_.push_back({.target = std::move(target), .ahead = true, .window = window});
  }
}

void Renderer::prepareUntil(std::chrono::steady_clock::time_point deadline) {
  using Clock = std::chrono::steady_clock;
  // Each piece of work is begun only where the time left covers it, and waited for, so that what it costs
  // the GPU is paid now rather than in the next frame. A target is not cleared: its bands cover it.
  const auto fits = [deadline](const DecodingPace& pace, std::size_t bytes) {
    return deadline - Clock::now() >= pace.needed(bytes);
  };
  const auto made = [this](Clock::time_point start, const platform::RenderTarget& target) {
    target.finish();
    targetPace_.record(bytesOf(target.width(), target.height()), Clock::now() - start);
  };
  // Whether the last of a copy's bands is drawn.
  const auto banded = [&](Copy& copy) {
    const platform::RenderTarget& target = *copy.target;
    const std::size_t bytes = bytesOf(target.width(), bandRows(target.height()));
    while (copy.bands < bandsOf(target.height())) {
      if (!fits(bandPace_, bytes)) return false;
      const Clock::time_point start = Clock::now();
      copyBand(copy.draw, copy.local, target, copy.bands);
      target.finish();
      bandPace_.record(bytes, Clock::now() - start);
    }
    return true;
  };
  for (Copy& copy : copies_) {
    if (!canCopy_ || copy.made || copy.frames < BETWEEN_FRAMES_AFTER) continue;
    if (!copy.target) {
      // Where a spare or a copy no longer drawn would give one, the frame that needs it takes it.
      if (hasSpareOf(copy.width, copy.height, SPARE_ROOM) || unusedOf(copy.width, copy.height)) continue;
      if (!fits(targetPace_, bytesOf(copy.width, copy.height))) return;
      const Clock::time_point start = Clock::now();
      const int before = targetsMade_;
      // Where the copies drawn lately hold all the targets that may be, none is made.
      if (!targetFor(copy, copy.width, copy.height)) continue;
      if (targetsMade_ > before) made(start, *copy.target);
    }
    if (!banded(copy)) return;
  }
  if (!batcher_.tintsCost()) return;
  // A darkened copy's bands are left to the frames, which make it only for a darkening that stays the same
  // while they do.
  for (Copy& copy : copies_) {
    // Darkened in the frame just drawn.
    if (!canDarken_ || !copy.made || copy.unseen != 1 || copy.dark || copy.darkFrames < DARK_AFTER - 2)
      continue;
    const int width = copy.target->width(), height = copy.target->height();
    if (hasSpareOf(width, height)) continue;
    if (!fits(targetPace_, bytesOf(width, height))) return;
    const Clock::time_point start = Clock::now();
    if (!fittedFromSpares(copy.dark, width, height)) {
      canDarken_ = false;
      return;
    }
    copy.darkBands = 0;
    made(start, *copy.dark);
  }
}

bool Renderer::serves(const Spare& spare, int width, int height, int room) const {
  const int spareWidth = spare.target->width(), spareHeight = spare.target->height();
  if (spareWidth == width && spareHeight == height) return true;
  // One of the window's size is left to the pictures of the window, which need no other.
  const int across = spareWidth - width, down = spareHeight - height;
  return across >= 0 && across <= room && down >= 0 && down <= room &&
         (spareWidth != static_cast<int>(window_.width) || spareHeight != static_cast<int>(window_.height));
}

bool Renderer::hasSpareOf(int width, int height, int room) const {
  return std::any_of(spares_.begin(), spares_.end(),
                     [&](const Spare& spare) { return serves(spare, width, height, room); });
}

std::unique_ptr<platform::RenderTarget> Renderer::spareOf(int width, int height, int room) {
  const auto pixels = [](const Spare& spare) {
    return static_cast<long>(spare.target->width()) * spare.target->height();
  };
  auto found = spares_.end();
  for (auto spare = spares_.begin(); spare != spares_.end(); ++spare) {
    if (!serves(*spare, width, height, room)) continue;
    if (found == spares_.end() || pixels(*spare) < pixels(*found)) found = spare;
  }
  if (found == spares_.end()) return nullptr;
  std::unique_ptr<platform::RenderTarget> target = std::move(found->target);
  spares_.erase(found);
  return target;
}

void Renderer::spare(std::unique_ptr<platform::RenderTarget> target) {
  if (!target) return;
  spares_.push_back({.target = std::move(target)});
  // The one let go longest ago makes room; those made ahead do not count.
  const auto letGo = [](const Spare& spare) { return !spare.ahead; };
  while (static_cast<std::size_t>(std::count_if(spares_.begin(), spares_.end(), letGo)) > MOST_SPARES) {
    auto oldest = spares_.end();
    for (auto spare = spares_.begin(); spare != spares_.end(); ++spare) {
      if (letGo(*spare) && (oldest == spares_.end() || spare->unused > oldest->unused)) oldest = spare;
    }
    spares_.erase(oldest);
  }
}

bool Renderer::fittedFromSpares(std::unique_ptr<platform::RenderTarget>& target, int width, int height) {
  if (target && target->width() == width && target->height() == height) return true;
  std::unique_ptr<platform::RenderTarget> spared = spareOf(width, height);
  spare(std::move(target));
  target = std::move(spared);
  if (target) return true;
  if (!fitted(target, width, height)) return false;
  ++targetsMade_;
  return true;
}

void Renderer::submit(const RenderState& state, const Patch& patch, bool hidesWhatIsBehind,
                      std::optional<float> veilShade) {
  if (state.alpha < MIN_ALPHA) return;
  auto [draw, quad] = quadOf(state, patch, hidesWhatIsBehind);
  draw.scissor = scissorOf(state, quad);
  if (veilShade) {
    batcher().darken(*veilShade, draw, quad);
  } else {
    batcher().add(draw, quad);
  }
}

}  // namespace engine
