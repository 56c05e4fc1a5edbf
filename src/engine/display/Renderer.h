// Turns what display objects draw into quads for the GPU, and owns every texture there.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Color.h"
#include "engine/core/DecodingPace.h"
#include "engine/display/Current.h"
#include "engine/display/FrameCache.h"
#include "engine/display/GlyphCache.h"
#include "engine/display/RenderState.h"
#include "platform/graphics/Batcher.h"
#include "platform/graphics/RenderTarget.h"

namespace engine {

// Make it after the window and destroy it before: it needs the GL context. A run without a picture has
// none, and then no frame is ever decoded.
class Renderer : public Current<Renderer> {
 public:
  // Of the last frame. Read the pixels before the window's buffers are swapped.
  [[nodiscard]] int drawCalls() const { return batcher_.drawCalls(); }
  [[nodiscard]] platform::Bitmap readPixels() const { return batcher_.readPixels(); }
  // Before the first frame that shows anything: see platform::Batcher::prepareStates.
  void prepareStates() { batcher_.prepareStates(); }
  // Between frames, while a screen waits: makes the frame cache's spare page (see FrameCache::makeSparePage),
  // and draws from it once.
  void preparePage();
  // Between frames, while a screen waits: makes the glyph cache's spare page (see GlyphCache::makeSparePage),
  // and draws from it once.
  void prepareGlyphPage();
  // Between frames, while a loading screen waits: for a level, makes the targets of the window's size that
  // it takes for its copies and pictures, which would cost the frames that got them, or keeps those made
  // for the level before; for another screen, lets those go as any other spares.
  void prepareTargets(bool forLevel);
  // Between frames, while a loading screen waits, after prepareTargets: for a screen that copies a large
  // opaque picture of another size than the window's, as the menu's backdrop, which is larger, makes the
  // targets of that size that its copy and, where tints cost, its darkened copy take, kept for it until they
  // are taken or another loading screen lets them go. The size is the most that the picture's box on the
  // window rounds out to: a copy takes a target a little larger than it needs (see SPARE_ROOM).
  void prepareCopyTargets(int width, int height);
  // Between frames: where `hasTime`, draws the next band of each picture of a sprite held still that is being
  // made a band a frame (see drawStill), where the sprite is as the last frame drew it, which then draws no
  // band of its own; and, where `hasTime`, tells the next frame to leave its band to the time after it. One
  // band between two frames, however many times the loop lends that time.
  void drawBandsAhead(bool hasTime);
  // Between frames, until the deadline: draws the copies on their way, their targets and then their bands,
  // and makes the targets of the darkened copies that a veil has begun to ask for, each begun only where the
  // time left covers what it is expected to take, which would otherwise cost the frames that make them. A
  // target that a spare or a copy no longer drawn would give is left to the frame that needs it.
  void prepareUntil(std::chrono::steady_clock::time_point deadline);

  // The rest is for the stage and its objects.
  // `pixelsPerUnit` is the stage's scale on the window: it tells how finely atlas frames are kept.
  void beginFrame(int width, int height, double pixelsPerUnit, Color background);
  void endFrame();
  void drawRect(const RenderState& state, const Rect& area, Color color);
  // Decodes the frame the first time it is drawn. Throws AssetError.
  void drawTexture(const RenderState& state, const Texture& texture, Color tint, bool smoothing = true);
  // Draws a part of the picture over `area`. `share` is in shares of the picture's sides; a negative width or
  // height takes the part mirrored, from its right or bottom edge.
  void drawTexturePart(const RenderState& state, const Texture& texture, const Rect& share, const Rect& area,
                       Color tint);
  void drawGlyph(const RenderState& state, const GlyphCache::Glyph& glyph, const Rect& area, Color color);
  // A sprite held still, and what tells its pictures apart.
  struct Still {
    const DisplayObject* sprite;
    Lease life;
    int changes;
    // Draws the sprite again in the state given, as the frame does: between frames, for a band of its
    // picture.
    std::function<void(const RenderState&)> drawAgain;
    // What the picture shows, in the order drawn: all that the sprite shows but what moves, and what that
    // holds, each with its box on the window (none for a sprite, which draws only what it holds) and its
    // look. Something that moves and comes or goes leaves the picture as it was.
    struct Shown {
      const DisplayObject* object;
      Rect box;
      std::size_t look = 0;

      bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> pictured;
  };
  // What is left out of the picture of a sprite held still, since it moves: the state it is drawn in and its
  // box on the window. What nothing drawn after it covers is drawn over all the rest.
  struct Moving {
    DisplayObject* object;
    RenderState state;
    Rect box;
    bool overAll = false;
  };
  // Draws the sprite from the picture kept of it, which `drawLive` makes again when this frame's would not be
  // the same: only in the boxes of what came, went or moved in it, where that is all, and otherwise whole, a
  // band a frame, or between frames where there is time (see drawBandsAhead), while the sprite is drawn live
  // until the picture is done; or, where the sprite only shows more, drawn over all it showed, a band a frame
  // over a copy of the picture, which is drawn from meanwhile with what is added drawn live over it. In the
  // box of each of the `moving`, `drawLive` draws the sprite afresh, clipped to it, but for what moves over
  // all the rest: `drawAlone` draws that, last, on its own. Where those boxes are most of the window, the
  // sprite is drawn live whole, and the picture is left to the next frame that draws from it. Only the first
  // thing drawn in a frame is kept; the rest is drawn live.
  void drawStill(const Still& still, const RenderState& state,
                 const std::function<void(const RenderState&)>& drawLive, std::span<const Moving> moving,
                 const std::function<void(const Moving&)>& drawAlone);
  // A text standing still at its own size, whose glyphs lie within `box` on the window: once drawn the same
  // for some frames, it is drawn from a picture of its glyphs, one quad where they are many, which a software
  // rasteriser draws for a fraction of their cost. `paint` draws the glyphs in the state given. One in a
  // picture being made, faded, filtered, added or cut by its clip is painted as it is.
  void drawText(const DisplayObject& text, Lease life, std::size_t look, const RenderState& state,
                const platform::PixelBox& box, const std::function<void(const RenderState&)>& paint);
  // Whether a sprite leaves out that child of what it draws: what moves, from the picture being made of a
  // sprite held still, what moves over all the rest, from the boxes drawn afresh over the picture, and what a
  // kept picture shows already, where what is added to it is drawn.
  [[nodiscard]] bool leavesOut(const DisplayObject& child) const;
  // Of the sprites held still.
  [[nodiscard]] int keptPictures() const { return static_cast<int>(kept_.size()); }
  [[nodiscard]] int picturesMade() const { return picturesMade_; }  // Whole, not in boxes.
  // Of those, the ones made over the picture kept before, to which they only added.
  [[nodiscard]] int picturesMadeOver() const { return picturesMadeOver_; }
  // Of the large opaque pictures drawn from a copy at the window's scale (see `drawnFromCopy`): the copies
  // made, and the times a picture was drawn from one.
  [[nodiscard]] int copiesMade() const { return copiesMade_; }
  [[nodiscard]] int drawnFromCopies() const { return drawnFromCopies_; }
  [[nodiscard]] int darkCopiesMade() const { return darkCopiesMade_; }
  [[nodiscard]] int textPicturesMade() const { return textPicturesMade_; }
  // Those got for copies and for the pictures of sprites held still, ahead or in a frame.
  [[nodiscard]] int targetsMade() const { return targetsMade_; }
  // Of the last frame: the quads drawn from a darkened copy (see platform::DrawState::darkened), and whether
  // the GPU's rasteriser tints at a cost, as those are made only where it does.
  [[nodiscard]] int drawnDarkened() const { return batcher_.drawnDarkened(); }
  [[nodiscard]] bool tintsCost() const { return batcher_.tintsCost(); }

  [[nodiscard]] GlyphCache& glyphs() { return glyphs_; }
  [[nodiscard]] FrameCache& frames() { return frames_; }

 private:
  // A rectangle of a texture, and where it goes in the object's units.
  struct Patch {
    const platform::GpuTexture& texture;
    Rect source;
    Rect area;
    Color tint;
    platform::Sampling sampling = platform::Sampling::linear;
    bool opaque = false;
    // The part of both that is drawn, as shares of their sides: left, top, right and bottom.
    std::array<double, 4> part{0, 0, 1, 1};
  };

  // Where the texture is white, for the quads of one colour drawn from it: see platform::DrawState::white.
  [[nodiscard]] std::optional<std::array<float, 4>> whiteOf(const platform::GpuTexture& texture) const;
  [[nodiscard]] bool isVeil(const RenderState& state, const Rect& area, Color color) const;
  [[nodiscard]] bool isLarge(const RenderState& state, const Rect& area, double share) const;
  // What a kept picture was made of: the same again draws the same picture.
  struct Look {
    RenderState state;
    int changes;
    std::vector<Still::Shown> pictured;
    int width, height;
    double pixelsPerUnit;
    platform::Rgba background;

    bool operator==(const Look&) const = default;
  };
  struct Kept {
    const DisplayObject* sprite;
    Lease life;
    std::optional<Look> look;  // None until a picture is made.
    std::unique_ptr<platform::RenderTarget> target;
    std::optional<Look> making;  // Of a picture made whole, a band a frame: `bands` are drawn.
    int bands = 0;
    // Where the look being made only adds to the one kept, as a pop-up come to rest over its level, the
    // picture is made into this target over a copy of the one kept, which frames go on drawing from.
    std::unique_ptr<platform::RenderTarget> over;
    bool drawn = false;  // In this frame.
    // How the last frame drew the sprite, for the bands drawn between frames.
    std::function<void(const RenderState&)> drawAgain;
    RenderState drawnIn;
  };

  // A large opaque picture drawn the same way in frames running, and the copy of it made once it has been
  // drawn so for long enough that the copy pays. A picture moved by whole pixels is drawn the same way.
  struct Copy {
    Texture texture;  // Keeps the picture's atlas, so that no other takes its place while this one may be.
    platform::DrawState draw;
    // The picture's quad on the window, from the corner of the whole pixels round it, to the 256th of a
    // pixel that a rasteriser places corners by.
    platform::QuadVertices local;
    int width = 0, height = 0;                       // Of its target.
    std::unique_ptr<platform::RenderTarget> target;  // None until a frame before then, or between frames.
    int bands = 0;                                   // Drawn into the target.
    bool made = false;
    int frames = 0;  // Drawn so, running, until the copy is made.
    int unseen = 0;  // Frames since it was drawn.
    // The window's pixels at the copy's top left where it was drawn in this frame and in the one before.
    std::vector<Vec2> drawnAt, drawnBefore;
    // The copy as the darkenings of the frames before left it, such as a pop-up's backdrop, drawn in its
    // place where they do so again: see platform::DrawState::darkened.
    std::unique_ptr<platform::RenderTarget> dark;  // None until a frame before then, or between frames.
    platform::Rgba darkTint{};
    int darkFrames = 0;  // Of that tint, running.
    int darkBands = 0;
    bool darkMade = false;

    // Holding a target, and drawn neither in this frame nor in the one before.
    [[nodiscard]] bool unused() const;
  };

  struct Spare {
    std::unique_ptr<platform::RenderTarget> target;
    int unused = 0;  // Frames since it was let go.
    // Made or kept while a loading screen waited, for the screen it opens, in a window of that size.
    bool ahead = false;
    std::pair<int, int> window{};
  };

  // A text's picture, made once the text has been drawn the same in frames running, and kept while it lives.
  struct TextPicture {
    const DisplayObject* text;
    Lease life;
    std::size_t look = 0;
    int width = 0, height = 0;
    int frames = 0;  // Drawn so, running, until the picture is made.
    std::unique_ptr<platform::RenderTarget> target;
    bool made = false;
    bool drawn = false;  // In this frame.
    int unseen = 0;      // Frames since it was drawn.
  };

  [[nodiscard]] platform::Batcher& batcher() {
    return lettering_ ? *lettering_ : makingPicture_ ? pictures_ : batcher_;
  }
  // The state and the corners of a patch on the window, without its scissor.
  [[nodiscard]] std::pair<platform::DrawState, platform::QuadVertices> quadOf(const RenderState& state,
                                                                              const Patch& patch,
                                                                              bool hidesWhatIsBehind) const;
  [[nodiscard]] std::optional<platform::PixelBox> scissorOf(const RenderState& state,
                                                            const platform::QuadVertices& quad) const;
  // Draws a large opaque picture that has been drawn the same way for some frames, as a background is, from a
  // copy of it at the window's scale, each texel on its pixel: a software rasteriser copies such texels
  // rather than filtering them, at a fraction of the cost. The pixels are the same. Answers false, and draws
  // nothing, where it is to be drawn as it is.
  bool drawnFromCopy(const RenderState& state, const Texture& texture, const Patch& whole);
  // With the copy's top left texel at that pixel of the window.
  void drawCopy(Copy& copy, long left, long top, const RenderState& state);
  // Answers false where the GPU cannot draw into a texture, or where the copies drawn in this frame or the
  // one before hold all the targets that may be.
  bool targetFor(Copy& copy, int width, int height);
  // A copy of that size no longer drawn, as a loading screen's once its level shows, whose target goes to a
  // copy that needs one rather than a new one being got.
  [[nodiscard]] Copy* unusedOf(int width, int height);
  // Its targets become spares.
  void letGo(Copy& copy);
  // A target let go, or made ahead, for a copy or picture of that size, if there is one. With `room`, one of
  // up to that many pixels more across and down serves where none is of the size, the least of them, but for
  // one of the window's size: for a copy's own target, which it draws into and from by the target's size, not
  // for a darkened copy, which must be of its copy's, nor for a picture, which must be of the window's.
  [[nodiscard]] std::unique_ptr<platform::RenderTarget> spareOf(int width, int height, int room = 0);
  [[nodiscard]] bool hasSpareOf(int width, int height, int room = 0) const;
  [[nodiscard]] bool serves(const Spare& spare, int width, int height, int room) const;
  void spare(std::unique_ptr<platform::RenderTarget> target);
  // Keeps `wanted` spares of that size for the screen that a loading screen opens, in the window as it is:
  // those there already, and as many more made.
  void holdAhead(int width, int height, std::size_t wanted);
  // As `fitted`, from a spare where one fits, the target that does not becoming one. False where the GPU
  // cannot draw into a texture.
  bool fittedFromSpares(std::unique_ptr<platform::RenderTarget>& target, int width, int height);
  // After a frame that drew from the copy, where the GPU's rasteriser tints at a cost: a copy darkened for
  // as long as the darkening has been the same, a band a frame.
  void darkenLike(Copy& copy);
  // Draws the next of the bands that a copy is made in, `bands` of them drawn, of the quad into the target:
  // whether that was the last.
  bool copyBand(platform::DrawState state, const platform::QuadVertices& quad,
                const platform::RenderTarget& target, int& bands);
  // Of each band of a picture of that many rows, and the bands.
  [[nodiscard]] static int bandRows(int height);
  [[nodiscard]] static int bandsOf(int height);
  [[nodiscard]] Kept& keptOf(const Still& still);
  // While a picture is made in bands into the target, for a look that is not the one being made: brings the
  // bands drawn so far up to it, or starts them again.
  void followLook(Kept& kept, const Look& look, const platform::RenderTarget& target,
                  const RenderState& state, const std::function<void(const RenderState&)>& drawLive);
  // The band of whole rows of the window that a picture made in bands draws after `bands` of them.
  [[nodiscard]] Rect bandAfter(int bands) const;
  // Whether `now` shows all that `before` does, in the same places and looks, and more drawn after it.
  [[nodiscard]] static bool addsTo(const Look& before, const Look& now);
  // For a look that adds to the picture kept: draws the next band of the picture over a copy of the one kept,
  // where it is not left to the time between frames, and this frame's picture, from the one kept with what is
  // added to it drawn live, or from the picture once it is done. False where no target can be got for it, and
  // nothing is drawn.
  bool drawAddedTo(Kept& kept, const Look& look, const RenderState& state,
                   const std::function<void(const RenderState&)>& drawLive);
  // What the picture kept shows already is left out of what is drawn added to it.
  void showAlready(const Look& kept);
  // The next band of a picture made over a copy of the one kept, and once it is the last, the picture kept.
  void drawBandAdded(Kept& kept, const Look& look, const RenderState& state,
                     const std::function<void(const RenderState&)>& drawLive);
  [[nodiscard]] static std::optional<std::vector<Rect>> changedBoxes(const Look& before, const Look& now);
  // Draws the next band of a picture made whole into its target. Answers whether that was the last one.
  bool drawBand(Kept& kept, const Look& look, const RenderState& state,
                const std::function<void(const RenderState&)>& drawLive);
  // Between frames, where the sprite is drawn again: the next band of its picture, where the look is the one
  // being made.
  void drawBandAhead(const Still& still, const RenderState& state,
                     const std::function<void(const RenderState&)>& drawLive);
  // Whether the boxes of what moved or changed are so much of the window that it is drawn whole rather than
  // in them.
  [[nodiscard]] bool coversMost(std::span<const Rect> boxes) const;
  // Makes the picture in the target again within `boxes` of the window, which start clear.
  void redrawWithin(const platform::RenderTarget& target, std::span<const Rect> boxes,
                    const RenderState& state, const std::function<void(const RenderState&)>& drawLive);
  // A veil darkens what lies under it by its shade rather than being drawn: see Batcher::darken.
  void submit(const RenderState& state, const Patch& patch, bool hidesWhatIsBehind = false,
              std::optional<float> veilShade = {});

  platform::Batcher batcher_;
  platform::Batcher pictures_{batcher_.programs()};  // For the kept pictures.
  bool makingPicture_ = false;
  bool drawingAhead_ = false;  // While drawBandsAhead draws the sprites again.
  bool roomBetween_ = false;   // The last time between frames had room for a band.
  bool leavingBands_ = false;  // This frame follows such a time, and leaves its bands to the next.
  // While what is added to a kept picture is drawn: of what the picture shows, sorted, what is left out.
  std::vector<const DisplayObject*> shownAlready_;
  bool leavingOutShown_ = false;
  bool leavingOutMoving_ = false;
  std::vector<const DisplayObject*> drawnAlone_;  // While the boxes over a picture are drawn.
  bool canKeepPictures_ = true;
  std::vector<Kept> kept_;
  int picturesMade_ = 0;
  int picturesMadeOver_ = 0;
  platform::Batcher copier_{batcher_.programs()};  // For the copies.
  std::vector<Copy> copies_;
  // Targets let go, for the next copy or picture of their size: a picture that moves from time to time, as a
  // background in a shake, is copied again where it comes to rest. And those made ahead.
  std::vector<Spare> spares_;
  bool canCopy_ = true;           // False once the GPU has failed to make a copy's target.
  bool canDarken_ = true;         // And a darkened copy's.
  bool canPictureTexts_ = true;   // And a text's picture.
  bool textPictureMade_ = false;  // In this frame.
  int copiesMade_ = 0;
  int drawnFromCopies_ = 0;
  int darkCopiesMade_ = 0;
  std::vector<TextPicture> texts_;
  platform::Batcher letters_{batcher_.programs()};  // For the texts' pictures.
  platform::Batcher* lettering_ = nullptr;          // While a text's picture is made.
  int textPicturesMade_ = 0;
  int targetsMade_ = 0;
  // How long making a target between frames takes, and drawing a band of a copy into one, by their bytes.
  DecodingPace targetPace_{0};
  DecodingPace bandPace_{0};
  GlyphCache glyphs_;
  FrameCache frames_;
  Rect window_;
  double pixelsPerUnit_ = 1;
  platform::Rgba background_;
};

}  // namespace engine
