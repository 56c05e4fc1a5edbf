#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Easing.h"
#include "engine/display/AnimationSequence.h"
#include "engine/display/Button.h"
#include "engine/display/DisplayFixtures.h"
#include "engine/display/ParticleSystem.h"
#include "engine/display/Quad.h"
#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/scene/State.h"
#include "platform/sdl/Window.h"

namespace engine {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;

MATCHER_P(Looks, color, fmt::format("is about {:06X}", color)) {
  *result_listener << fmt::format("{:06X}", arg);
  return std::abs(redOf(arg) - redOf(color)) <= 2 && std::abs(greenOf(arg) - greenOf(color)) <= 2 &&
         std::abs(blueOf(arg) - blueOf(color)) <= 2;
}

// The largest difference of a channel between two pictures of the same size, left of column `right`.
int worstDifference(const platform::Bitmap& a, const platform::Bitmap& b, int right) {
  int worst = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < right; ++x) {
      const platform::Rgba one = a.at(x, y), other = b.at(x, y);
      worst = std::max({worst, std::abs(one.red - other.red), std::abs(one.green - other.green),
                        std::abs(one.blue - other.blue)});
    }
  }
  return worst;
}

struct Drawing : testing::Test {
  void render() {
    stage.render(renderer);
    picture = renderer.readPixels();
  }
  // A frame, kept apart from the next.
  platform::Bitmap rendered() {
    render();
    return picture;
  }

  // Of `frames` frames, each drawn after `step` of its number from 1, the most glyphs that one rasterised.
  int mostGlyphsAFrame(int frames, const std::function<void(int)>& step) {
    int most = 0;
    for (int frame = 1; frame <= frames; ++frame) {
      step(frame);
      const int before = renderer.glyphs().size();
      render();
      most = std::max(most, renderer.glyphs().size() - before);
    }
    return most;
  }

  // Holds `level` still, then shows `object`, hides it and shows it again: each frame is as `shown` or
  // `hidden` were drawn live, and the picture is made whole only once.
  void expectHeldAsLive(Sprite& level, DisplayObject& object, const platform::Bitmap& shown,
                        const platform::Bitmap& hidden) {
    level.holdStill();
    for (const bool visible : {true, false, true}) {
      object.visible = visible;
      render();
      EXPECT_LE(worstDifference(picture, visible ? shown : hidden, picture.width), 1) << visible;
    }
    EXPECT_EQ(renderer.picturesMade(), 1);
  }

  [[nodiscard]] Color pixel(int x, int y) const {
    const platform::Rgba found = picture.at(x, y);
    return rgb(found.red, found.green, found.blue);
  }

  // The box around the pixels of exactly that colour.
  [[nodiscard]] Rect areaOf(Color color) const {
    std::optional<Rect> area;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (pixel(x, y) != color) continue;
        const Rect dot{static_cast<double>(x), static_cast<double>(y), 1, 1};
        area = unionOf(area.value_or(dot), dot);
      }
    }
    return area.value_or(Rect{});
  }

  platform::Window window{{.size = platform::ScreenSize{320, 200}, .offscreen = true}};
  Renderer renderer;
  Stage stage{320, 200};
  Juggler juggler;
  TextureAtlas atlas = squaresAtlas();
  platform::Bitmap picture;
};

TEST_F(Drawing, PutsATrimmedPictureWhereViewportAndTransformSay) {
  stage.setViewport(320, 200, {-10, 20, 160, 100});
  auto& image = stage.add<Image>(atlas.getTexture("trimmed"));
  image.setPosition(30, 40);
  render();
  EXPECT_EQ(areaOf(GREEN), (Rect{92, 42, 8, 4}));

  image.scaleX = -1;
  image.rotation = PI / 2;
  render();
  EXPECT_EQ(areaOf(GREEN), (Rect{74, 20, 4, 8}));
}

struct Mix {
  const char* name;
  const char* picture;
  std::function<void(Sprite& parent, Image& image)> setUp;
  Color expected;
};

const Mix MIXES[] = {
    {"tint", "white", [](auto&, auto& image) { image.color = 0x336699; }, 0x336699},
    {"transparent picture", "glass", [](auto&, auto&) {}, 0x2020A0},
    {"alpha", "red", [](auto& parent, auto& image) { parent.alpha = image.alpha = 0.5; }, 0x703030},
    {"add", "red", [](auto& parent, auto&) { parent.blendMode = BlendMode::add; }, 0xFF4040},
    {"none", "glass", [](auto&, auto& image) { image.blendMode = BlendMode::none; }, 0x000080},
    {"grey", "red", [](auto& parent, auto&) { parent.filter.saturation = -1; }, 0x4C4C4C},
    {"white flash", "red", [](auto& parent, auto& image) { parent.filter.brightness = 1, image.color = 0; },
     WHITE},
    {"flash keeps alpha", "glass", [](auto& parent, auto&) { parent.filter.brightness = 1; }, 0xA0A0A0},
};

TEST_F(Drawing, MixesColoursAsTintAlphaBlendModeAndFilterSay) {
  stage.color = 0x404040;
  for (const auto& test : MIXES) {
    for (const double scale : {1, 40}) {  // Large pictures take another path.
      Sprite parent;
      stage.addChild(parent);
      parent.setScale(scale);
      test.setUp(parent, parent.add<Image>(atlas.getTexture(test.picture)));
      render();
      EXPECT_THAT(pixel(4, 4), Looks(test.expected)) << test.name << " at scale " << scale;
    }
  }
}

// A veil is not drawn as a layer of its own: what lies under it is drawn darker.
TEST_F(Drawing, ABlackVeilOverTheWholeWindowDarkensWhatLiesUnderItAndNothingElse) {
  constexpr double DARKNESS = 0.7;
  const auto darkened = [](Color color) {
    const auto channel = [](int value) { return static_cast<int>(std::lround(value * (1 - 179.0 / 255))); };
    return rgb(channel(redOf(color)), channel(greenOf(color)), channel(blueOf(color)));
  };
  stage.color = 0x404040;
  for (const auto& test : MIXES) {
    for (const double scale : {1, 40}) {
      Sprite parent;
      stage.addChild(parent);
      parent.setScale(scale);
      test.setUp(parent, parent.add<Image>(atlas.getTexture(test.picture)));
      Sprite veil;
      stage.addChild(veil);
      veil.add<Quad>(320, 200, BLACK).alpha = DARKNESS;
      veil.add<Quad>(10, 10, GREEN).setPosition(300, 180);
      render();
      EXPECT_THAT(pixel(4, 4), Looks(darkened(test.expected))) << test.name << " at scale " << scale;
      EXPECT_THAT(pixel(305, 185), Looks(GREEN)) << test.name << " at scale " << scale;
      EXPECT_THAT(pixel(200, 100), Looks(darkened(scale > 1 ? test.expected : 0x404040)))
          << test.name << " at scale " << scale;
      // The picture and the green square; a light under the veil needs the veil drawn.
      EXPECT_EQ(renderer.drawCalls(), std::string_view(test.name) == "add" ? 3 : 2) << test.name;
    }
  }

  // A black quad that leaves a column of the window bare is drawn as any other.
  stage.add<Quad>(319, 200, BLACK).alpha = DARKNESS;
  render();
  EXPECT_THAT(pixel(100, 100), Looks(darkened(0x404040)));
  EXPECT_THAT(pixel(319, 100), Looks(0x404040));
}

// Added lights that pass white under a veil: only over them is the veil drawn, and what lies under them is
// cut out of the darkening. The same pile under a veil a column short of the window, which is drawn as any
// quad, is the measure, in the columns that both veil.
TEST_F(Drawing, AVeilOverAddedLightsLooksAsItWouldDrawn) {
  for (const bool turned :
       {false, true}) {  // A turned picture under a light cannot be cut: the veil is drawn.
    const auto pile = [&](double veilWidth) {
      Stage scene(320, 200);
      Random random(4);
      scene.add<Quad>(320, 200, 0xC08040).blendMode = BlendMode::none;
      for (int index = 0; index < 40; ++index) {
        auto& quad = scene.add<Quad>(10 + random.below(90), 10 + random.below(70), random.below(WHITE));
        quad.setPosition(random.below(320) - 40 + 0.25 * random.below(4), random.below(200) - 30 + 0.5);
        quad.alpha = 0.4 + 0.1 * random.below(6);
        if (index % 4 == 0) quad.blendMode = BlendMode::add;
        if (turned && index == 9) quad.rotation = 0.3;
      }
      auto& veil = scene.add<Quad>(veilWidth, 200, BLACK);
      veil.alpha = 0.7;
      scene.add<Quad>(30, 30, GREEN).setPosition(100, 100);
      scene.render(renderer);
      return renderer.readPixels();
    };
    const platform::Bitmap drawn = pile(319);
    const platform::Bitmap folded = pile(320);
    int worst = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 319; ++x) {
        const platform::Rgba a = drawn.at(x, y), b = folded.at(x, y);
        worst = std::max(
            {worst, std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
      }
    }
    EXPECT_LE(worst, 2) << (turned ? "turned" : "upright");
  }
}

// A level in small: an opaque ground, then blended, added, faded, greyed and turned pictures at fractional
// places, text among them, and a moving square that another covers in part.
struct StillLevel {
  explicit StillLevel(Stage& stage, const TextureAtlas& atlas) {
    stage.addChild(level);
    level.add<Quad>(320, 200, 0x305070).blendMode = BlendMode::none;
    Random random(5);
    for (int index = 0; index < 30; ++index) {
      auto& image = level.add<Image>(atlas.getTexture(index % 3 ? "white" : "glass"));
      image.setPosition(random.below(300) + 0.25 * random.below(4), random.below(180) + 0.5);
      image.setScale(1 + random.below(12));
      image.color = random.below(WHITE);
      image.alpha = 0.4 + 0.1 * random.below(7);
      if (index % 5 == 0) image.blendMode = BlendMode::add;
      if (index % 7 == 0) image.filter.saturation = -0.6;
      if (index % 9 == 0) image.rotation = 0.4;
    }
    level.add<TextField>(120, 30, "Level 9", TextFormat{.font = "title", .size = 20}).setPosition(100, 60);
    flame = &level.add<Quad>(20, 30, 0xFFA020);
    flame->setPosition(40.5, 120);
    flame->movesWhileStill = true;
    cover = &level.add<Quad>(40, 10, 0x20FF20);
    cover->setPosition(30, 130);  // Over the flame.
  }

  Sprite level;
  Quad* flame = nullptr;
  Quad* cover = nullptr;
};

TEST_F(Drawing, ASpriteHeldStillDrawsFromItsKeptPictureWhatItWouldDrawLive) {
  addBakedFonts(stage.fonts);
  stage.color = 0x404040;
  StillLevel still(stage, atlas);
  // Live, with what moves in two more places.
  std::vector<platform::Bitmap> live;
  for (const double x : {40.5, 60.25, 80.0}) {
    still.flame->x = x;
    render();
    live.push_back(picture);
  }

  still.level.holdStill();
  for (int index = 0; index < 3; ++index) {
    still.flame->x = std::array{40.5, 60.25, 80.0}.at(index);
    render();
    EXPECT_LE(worstDifference(picture, live[index], picture.width), 1) << "the flame at " << still.flame->x;
  }
  EXPECT_EQ(renderer.picturesMade(), 1);

  // What stops moving is taken into the picture, where it lies under what covers it: the picture is drawn
  // again in its box alone.
  still.flame->movesWhileStill = false;
  render();
  EXPECT_LE(worstDifference(picture, live.back(), picture.width), 1);
  EXPECT_EQ(renderer.picturesMade(), 1);

  // A change of look in it is seen, here over the whole window, and so is one that the sprite is told of.
  dynamic_cast<Quad&>(still.level.getChildAt(0)).color = 0x703050;
  render();
  EXPECT_EQ(pixel(1, 1), 0x703050);
  EXPECT_EQ(renderer.picturesMade(), 2);
  still.level.changed();
  render();
  EXPECT_EQ(renderer.picturesMade(), 3);

  // Moving again, it lets its picture go.
  still.level.holdStill(false);
  render();
  EXPECT_EQ(renderer.keptPictures(), 0);
}

// Where what moves covers most of the window, as a pop-up's card springing in over a level, the sprite is
// drawn live, and its picture waits for the first frame that draws from it, which shows what changed
// meanwhile.
TEST_F(Drawing,
       ASpriteHeldStillUnderWhatMovesOverMostOfTheWindowIsDrawnLiveAndItsPictureMadeOnlyWhenDrawnFrom) {
  addBakedFonts(stage.fonts);
  StillLevel still(stage, atlas);
  auto& card = still.level.add<Quad>(300, 150, 0x8040C0);
  card.setPosition(10.5, 20);
  card.movesWhileStill = true;
  card.alpha = 0.5;
  // Under what covers the flame, and so not over all the rest.
  still.level.removeChild(*still.cover);
  still.level.addChildAt(*still.cover, still.level.numChildren());
  const platform::Bitmap live = rendered();
  auto& ground = dynamic_cast<Quad&>(still.level.getChildAt(0));
  ground.color = 0x703050;
  const platform::Bitmap liveChanged = rendered();
  card.setScale(0.1);
  const platform::Bitmap liveSmall = rendered();
  ground.color = 0x305070;
  card.setScale(1);

  still.level.holdStill();
  render();
  EXPECT_LE(worstDifference(picture, live, picture.width), 1);
  ground.color = 0x703050;
  render();
  EXPECT_LE(worstDifference(picture, liveChanged, picture.width), 1);
  EXPECT_EQ(renderer.picturesMade(), 0);
  card.setScale(0.1);
  render();
  EXPECT_LE(worstDifference(picture, liveSmall, picture.width), 1);
  EXPECT_EQ(renderer.picturesMade(), 1);
}

// What moves but shows nothing, as a level's glitches all hidden between their bursts, takes no box on the
// window, however far what it hides would reach: here that would be most of it, and the level would be drawn
// live rather than from its picture.
TEST_F(Drawing, WhatMovesButShowsNothingLeavesASpriteHeldStillDrawnFromItsPicture) {
  addBakedFonts(stage.fonts);
  StillLevel still(stage, atlas);
  for (const int depth : {1, 2}) {
    SCOPED_TRACE(depth);
    auto& glitches = still.level.add<Sprite>();
    glitches.movesWhileStill = true;
    Sprite* holder = &glitches;
    for (int level = 1; level < depth; ++level) holder = &holder->add<Sprite>();
    for (const double x : {0.0, 200.0}) {
      auto& glitch = holder->add<Quad>(120, 190, RED);
      glitch.setPosition(x, 5);
      glitch.visible = false;
    }
    // Under what is still, as glitches are under the HUD.
    auto& over = still.level.add<Quad>(10, 10, GREEN);
    over.setPosition(150, 100);
    const platform::Bitmap live = rendered();
    const int before = renderer.picturesMade();
    still.level.holdStill();
    render();
    EXPECT_LE(worstDifference(picture, live, picture.width), 1);
    EXPECT_EQ(renderer.picturesMade(), before + 1);
    // Shown, a glitch is drawn over the picture where it is.
    holder->getChildAt(1).visible = true;
    render();
    EXPECT_EQ(pixel(300, 100), RED);
    EXPECT_EQ(renderer.picturesMade(), before + 1);
    still.level.holdStill(false);
    still.level.removeChild(glitches);
    still.level.removeChild(over);
  }
}

// That level on a screen's layer, under a pop-up on a layer above: a veil and a card.
struct LevelUnderPopUp {
  LevelUnderPopUp(Stage& stage, const TextureAtlas& atlas) : still(stage, atlas) {
    stage.addChild(screen.view());
    screen.layer(1).addChild(still.level);
    Sprite& popUp = screen.layer(5);
    popUp.add<Quad>(320, 200, BLACK).alpha = 0.6;
    card = &popUp.add<Quad>(200, 120, 0x8040C0);
    card->setPosition(60.5, 40);
  }

  State screen;
  StillLevel still;
  Quad* card = nullptr;
};

// A window of a phone's size, where a kept picture made whole is made a band a frame.
struct LargeDrawing : testing::Test {
  platform::Bitmap rendered() {
    stage.render(renderer);
    return renderer.readPixels();
  }

  platform::Window window{{.size = platform::ScreenSize{1280, 720}, .offscreen = true}};
  Renderer renderer;
  Stage stage{320, 200};
  TextureAtlas atlas = squaresAtlas();
};

TEST_F(LargeDrawing, AKeptPictureIsMadeWholeABandAFrameWhileTheSpriteIsDrawnLiveAndAfreshForANewLook) {
  addBakedFonts(stage.fonts);
  stage.setViewport(1280, 720, {0, 0, 320, 200});
  StillLevel still(stage, atlas);
  auto& ground = dynamic_cast<Quad&>(still.level.getChildAt(0));
  std::vector<platform::Bitmap> live;
  for (const Color color : {0x305070, 0x703050, 0x205020}) {
    ground.color = color;
    live.push_back(rendered());
  }

  // Four bands of 180 rows.
  ground.color = 0x305070;
  still.level.holdStill();
  for (int frame = 1; frame <= 5; ++frame) {
    EXPECT_LE(worstDifference(rendered(), live[0], 1280), 1) << frame;
    EXPECT_EQ(renderer.picturesMade(), frame < 4 ? 0 : 1) << frame;
  }
  // Changed over the whole window, the picture is made again; back as it was after a band, and changed again
  // halfway, from its first band each time.
  ground.color = 0x703050;
  EXPECT_LE(worstDifference(rendered(), live[1], 1280), 1);
  ground.color = 0x305070;
  for (int frame = 1; frame <= 5; ++frame) {
    EXPECT_LE(worstDifference(rendered(), live[0], 1280), 1) << frame;
    EXPECT_EQ(renderer.picturesMade(), frame < 4 ? 1 : 2) << frame;
  }
  ground.color = 0x703050;
  for (int frame = 1; frame <= 2; ++frame) EXPECT_LE(worstDifference(rendered(), live[1], 1280), 1) << frame;
  ground.color = 0x205020;
  for (int frame = 1; frame <= 5; ++frame) {
    EXPECT_LE(worstDifference(rendered(), live[2], 1280), 1) << frame;
    EXPECT_EQ(renderer.picturesMade(), frame < 4 ? 2 : 3) << frame;
  }
}

// What changes in a box while the bands are drawn, as a star twinkles on the end's card, is drawn again
// there, and the bands go on.
TEST_F(LargeDrawing, AKeptPictureMadeInBandsTakesAChangeInABoxWithoutStartingAgain) {
  addBakedFonts(stage.fonts);
  stage.setViewport(1280, 720, {0, 0, 320, 200});
  StillLevel still(stage, atlas);
  // In the first band, drawn before the change.
  auto& image = dynamic_cast<Image&>(still.level.getChildAt(1));
  image.setPosition(10, 10);
  const Color before = image.color;
  rendered();
  image.color = 0x20C0FF;
  const platform::Bitmap changed = rendered();
  image.color = before;
  const platform::Bitmap live = rendered();

  still.level.holdStill();
  EXPECT_LE(worstDifference(rendered(), live, 1280), 1);
  image.color = 0x20C0FF;
  for (int frame = 2; frame <= 5; ++frame) {
    EXPECT_LE(worstDifference(rendered(), changed, 1280), 1) << frame;
    EXPECT_EQ(renderer.picturesMade(), frame < 4 ? 0 : 1) << frame;
  }
}

// Where the time between frames has room, the bands of a picture, made whole or added to, are drawn in it,
// one after each frame, rather than in the frames; but not for a sprite changed since the frame, as by a
// touch, which is left to the next frame. Without room, the frames draw them.
TEST_F(LargeDrawing, TheBandsOfAKeptPictureAreDrawnBetweenFramesWhereThereIsTime) {
  addBakedFonts(stage.fonts);
  stage.setViewport(1280, 720, {0, 0, 320, 200});
  LevelUnderPopUp scene(stage, atlas);
  State& screen = scene.screen;
  auto& ground = dynamic_cast<Quad&>(scene.still.level.getChildAt(0));
  const platform::Bitmap live = rendered();

  // The first band is the first frame's, as none had room before it.
  screen.holdStillUnder(4);
  for (int frame = 1; frame <= 4; ++frame) {
    EXPECT_LE(worstDifference(rendered(), live, 1280), 1) << frame;
    if (frame == 2) ground.color = 0x703050;
    renderer.drawBandsAhead(true);
    ground.color = 0x305070;
    EXPECT_EQ(renderer.picturesMade(), frame < 4 ? 0 : 1) << frame;
  }
  screen.holdStillThrough(5);
  for (int frame = 1; frame <= 4; ++frame) {
    EXPECT_LE(worstDifference(rendered(), live, 1280), 1) << frame;
    // The loop may lend the time between two frames in more than one call: one band is drawn in it all the
    // same, and the next frame is not held up behind more.
    renderer.drawBandsAhead(true);
    renderer.drawBandsAhead(true);
    EXPECT_EQ(renderer.picturesMadeOver(), frame < 4 ? 0 : 1) << frame;
  }
  EXPECT_LE(worstDifference(rendered(), live, 1280), 1);

  screen.moveAgain();
  rendered();
  renderer.drawBandsAhead(false);
  screen.holdStillUnder(4);
  for (int frame = 1; frame <= 4; ++frame) {
    EXPECT_LE(worstDifference(rendered(), live, 1280), 1) << frame;
    renderer.drawBandsAhead(false);
    // The one added to counts too.
    EXPECT_EQ(renderer.picturesMade(), frame < 4 ? 2 : 3) << frame;
  }
}

// A band reaches across the window, and the picture of a sprite inside a clipped one is drawn within that
// clip all the same.
TEST_F(LargeDrawing, AKeptPictureMadeInBandsKeepsToTheClipItIsDrawnIn) {
  addBakedFonts(stage.fonts);
  stage.setViewport(1280, 720, {0, 0, 320, 200});
  StillLevel still(stage, atlas);
  auto& clipped = stage.add<Sprite>();
  clipped.clipRect = Rect{20.5, 30, 200, 120};
  clipped.addChild(still.level);
  rendered();  // The first frame of a clip's glyphs and pictures differs from the next by a step or two.
  const platform::Bitmap live = rendered();
  still.level.holdStill();
  for (int frame = 1; frame <= 5; ++frame) {
    EXPECT_LE(worstDifference(rendered(), live, 1280), 1) << frame;
  }
  EXPECT_EQ(renderer.picturesMade(), 1);
}

// A pop-up that comes to rest over its level joins the layers held still: their picture, kept, is added to a
// band a frame, over a copy of it, while the frames go on drawing from it with the pop-up drawn live over it.
TEST_F(LargeDrawing, APopUpComeToRestOverItsLevelIsDrawnIntoThePictureKeptOfTheLevel) {
  addBakedFonts(stage.fonts);
  stage.setViewport(1280, 720, {0, 0, 320, 200});
  LevelUnderPopUp scene(stage, atlas);
  State& screen = scene.screen;
  Quad& card = *scene.card;
  const platform::Bitmap live = rendered();
  card.color = 0x40C080;
  const platform::Bitmap liveGreen = rendered();
  card.color = 0x8040C0;

  screen.holdStillUnder(4);
  for (int frame = 1; frame <= 5; ++frame) EXPECT_LE(worstDifference(rendered(), live, 1280), 1) << frame;
  EXPECT_EQ(renderer.picturesMade(), 1);
  screen.holdStillThrough(5);
  for (int frame = 1; frame <= 5; ++frame) {
    EXPECT_LE(worstDifference(rendered(), live, 1280), 1) << frame;
    EXPECT_EQ(renderer.picturesMadeOver(), frame < 4 ? 0 : 1) << frame;
  }
  // What changes in a box while it is added to is drawn again there, and the bands go on; told of a change
  // in what it shows, it is made again whole. No target is got for either.
  const int targets = renderer.targetsMade();
  const auto joined = [&] {
    screen.moveAgain();
    screen.holdStillUnder(4);
    for (int frame = 1; frame <= 4; ++frame) rendered();
    screen.holdStillThrough(5);
    rendered();
  };
  joined();
  card.color = 0x40C080;
  for (int frame = 2; frame <= 5; ++frame) {
    EXPECT_LE(worstDifference(rendered(), liveGreen, 1280), 1) << frame;
    EXPECT_EQ(renderer.picturesMadeOver(), frame < 4 ? 1 : 2) << frame;
  }
  joined();
  screen.stillChanged();
  const int made = renderer.picturesMade();
  for (int frame = 2; frame <= 6; ++frame) {
    EXPECT_LE(worstDifference(rendered(), liveGreen, 1280), 1) << frame;
    EXPECT_EQ(renderer.picturesMade(), made + (frame < 5 ? 0 : 1)) << frame;
  }
  EXPECT_EQ(renderer.picturesMadeOver(), 2);
  EXPECT_EQ(renderer.targetsMade(), targets);
}

// Under a pop-up over play that goes on, cells and sparks come and go: each would have cost a new picture.
// What is still and comes, goes or moves is drawn again in its boxes, or, where they are most of the window,
// the picture is made again whole.
TEST_F(Drawing, AKeptPictureIsDrawnAgainWhereSomethingStillComesOrGoesButNotForWhatMoves) {
  addBakedFonts(stage.fonts);
  StillLevel still(stage, atlas);
  auto& spark = still.level.add<Quad>(6, 6, WHITE);
  spark.setPosition(200.5, 20);
  spark.movesWhileStill = true;
  const platform::Bitmap withSpark = rendered();
  spark.visible = false;
  const platform::Bitmap withoutSpark = rendered();
  still.level.removeChild(*still.cover);
  const platform::Bitmap uncovered = rendered();
  still.level.addChildAt(*still.cover, still.level.numChildren() - 1);
  DisplayObject& ground = still.level.getChildAt(0);
  ground.x = 0.5;
  const platform::Bitmap shifted = rendered();
  ground.x = 0;

  still.level.holdStill();
  const struct {
    bool sparkShown, covered, groundShifted;
    const platform::Bitmap& looks;
    int pictures;  // Made whole until then.
  } FRAMES[] = {{true, true, false, withSpark, 1},     {false, true, false, withoutSpark, 1},
                {true, true, false, withSpark, 1},     {false, false, false, uncovered, 1},
                {false, true, false, withoutSpark, 1}, {false, true, true, shifted, 2}};
  for (const auto& [sparkShown, covered, groundShifted, looks, pictures] : FRAMES) {
    spark.visible = sparkShown;
    ground.x = groundShifted ? 0.5 : 0;
    if (!covered) still.level.removeChild(*still.cover);
    if (covered && !still.cover->parent())
      still.level.addChildAt(*still.cover, still.level.numChildren() - 1);
    render();
    EXPECT_LE(worstDifference(picture, looks, picture.width), 1) << pictures;
    EXPECT_EQ(renderer.picturesMade(), pictures);
  }
}

// What changes its look in place in a level held still, as in a fade, a frame of a clip, a colour, a text or
// a button pressed, let go or disabled, is drawn again in its box, without the picture being made whole; a
// sprite that fades, in the boxes of what it holds.
TEST_F(Drawing, AKeptPictureIsDrawnAgainWhereALookInItChanges) {
  addBakedFonts(stage.fonts);
  std::vector<int> pictures;
  // The same level through the same changes, drawn live or held still: the frame after each.
  const auto play = [&](bool held) {
    StillLevel still(stage, atlas);
    auto& image = still.level.add<Image>(atlas.getTexture("white"));
    image.setPosition(250, 30);
    image.setScale(8);
    auto& label = still.level.add<TextField>(100, 30, "Level 9", TextFormat{.font = "title", .size = 20});
    label.setPosition(180, 150);
    auto& group = still.level.add<Sprite>();
    auto& dot = group.add<Quad>(20, 20, 0x4080FF);
    dot.setPosition(10, 160);
    auto& button = still.level.add<Button>(atlas.getTexture("red"));
    button.setPosition(260, 120);
    button.setScale(5);
    still.level.holdStill(held);
    std::vector<platform::Bitmap> frames{rendered()};
    const std::initializer_list<std::function<void()>> changes{
        [&] { image.alpha = 0.5; }, [&] { image.texture = atlas.getTexture("glass"); },
        [&] { image.color = 0xFF8040; }, [&] { label.text = "Level 10"; }, [&] { dot.color = WHITE; },
        [&] { group.alpha = 0.3; },
        // A button is let go, and disabled, a frame after its last change, which its picture has caught up
        // with through the drawing of what moves.
        [&] {
          stage.touches.press(0, {270, 130});
        },
        [] {}, [&] { stage.touches.lift(0); }, [] {}, [&] { button.enabled = false; }};
    for (const std::function<void()>& change : changes) {
      change();
      frames.push_back(rendered());
      if (held) pictures.push_back(renderer.picturesMade());
    }
    return frames;
  };
  const std::vector<platform::Bitmap> live = play(false);
  const std::vector<platform::Bitmap> kept = play(true);
  for (std::size_t frame = 0; frame < live.size(); ++frame) {
    EXPECT_LE(worstDifference(kept[frame], live[frame], live[frame].width), 1) << frame;
  }
  EXPECT_THAT(pictures, testing::Each(1));
}

// A text that comes to rest in a level held still is drawn again until it has settled at its own size, as
// live: its size settles only as it is drawn.
TEST_F(Drawing, AKeptPictureShowsATextThatComesToRestAtItsOwnSize) {
  addBakedFonts(stage.fonts);
  const auto play = [&](bool held) {
    StillLevel still(stage, atlas);
    auto& label = still.level.add<TextField>(100, 30, "Level 9", TextFormat{.font = "title", .size = 20});
    label.setPosition(180, 150);
    still.level.holdStill(held);
    for (double scale = 1; scale < 1.5; scale += 0.1) {
      label.setScale(scale);
      render();
    }
    for (int frame = 0; frame < 20; ++frame) render();
    return picture;
  };
  const platform::Bitmap live = play(false);
  EXPECT_LE(worstDifference(play(true), live, live.width), 1);
}

// What moves with nothing drawn after it over it is drawn on its own over the picture, for the cost of its
// own pixels. What lies under something else is drawn in its box with all that lies there, and so is what
// moves under that, which would otherwise come out over it.
TEST_F(Drawing, WhatMovesOverAllTheRestIsDrawnOnItsOwnOverAKeptPicture) {
  StillLevel still(stage, atlas);  // Its flame moves under a cover.
  auto& low = still.level.add<Quad>(30, 30, 0x2040FF);
  auto& high = still.level.add<Quad>(30, 30, 0xFF4020);
  auto& roof = still.level.add<Quad>(20, 60, 0x20A020);  // Over `high` alone.
  roof.setPosition(236, 90);
  auto& spark = still.level.add<Quad>(10, 10, WHITE);
  for (Quad* moving : {&low, &high, &spark}) {
    moving->alpha = 0.7;
    moving->movesWhileStill = true;
  }
  const auto place = [&](int step) {
    low.setPosition(200 + step, 100);
    high.setPosition(215 + step, 110.5);
    spark.setPosition(20 + 3 * step, 20.25);
  };
  std::vector<platform::Bitmap> live;
  for (int step = 0; step < 3; ++step) {
    place(step);
    live.push_back(rendered());
  }
  still.level.holdStill();
  for (int step = 0; step < 3; ++step) {
    place(step);
    render();
    EXPECT_LE(worstDifference(picture, live[step], picture.width), 1) << step;
  }
  // The spark alone: the picture and the spark are the whole frame.
  for (Quad* under : {still.flame, &low, &high}) under->visible = false;
  render();
  EXPECT_EQ(renderer.drawCalls(), 2);
  EXPECT_EQ(renderer.picturesMade(), 1);
}

// A sprite that moves is drawn as far as what it holds draws, beyond its bounds, as a score that rises with
// its letters past its box: in its box, under a cover, and on its own, under a neighbour that its letters
// alone reach.
TEST_F(Drawing, WhatMovesInASpriteIsDrawnAsFarAsWhatItHoldsReaches) {
  addBakedFonts(stage.fonts);
  for (const bool covered : {true, false}) {
    StillLevel still(stage, atlas);
    auto& score = still.level.add<Sprite>();
    const auto& text = score.add<TextField>(120, 10, "Tobrino", TextFormat{.font = "title", .size = 30});
    score.movesWhileStill = true;
    const auto place = [&](int step) { score.setPosition(150 + step, 120.5); };
    auto& neighbour = still.level.add<Quad>(covered ? 20 : 40, 8, 0x20FF20);
    neighbour.setPosition(170, covered ? 122 : 133);
    std::vector<platform::Bitmap> live;
    for (int step = 0; step < 3; ++step) {
      place(step);
      live.push_back(rendered());
    }
    ASSERT_GT(text.textBounds().bottom(), 14);
    still.level.holdStill();
    for (int step = 0; step < 3; ++step) {
      place(step);
      render();
      EXPECT_LE(worstDifference(picture, live[step], picture.width), 1) << covered << ", " << step;
    }
  }
}

// A particle system's particles fly and fade in a level held still as they would live, and take the picture
// along only where they are.
TEST_F(Drawing, AKeptPictureShowsParticlesWhereTheyFlyAndFade) {
  const auto sparking = ParticleConfig::parse(
      R"({"maxParticles": 4, "lifespan": 0.5, "speed": 120, "emitAngle": [0, 3.14], "startSize": 6,
          "endSize": 14, "endRotation": 2, "endAlpha": 0.5})");
  // Where they stay, only their look tells them apart.
  const auto glowing = ParticleConfig::parse(
      R"({"maxParticles": 2, "lifespan": 0.6, "startSize": 12, "endSize": 12, "endAlpha": 0.2})");
  const auto play = [&](bool held) {
    StillLevel still(stage, atlas);
    Random random(1);
    auto& sparks = still.level.add<ParticleSystem>(juggler, random, sparking, atlas.getTexture("red"));
    sparks.setPosition(160, 60);
    sparks.start(0.4s);
    auto& glow = still.level.add<ParticleSystem>(juggler, random, glowing, atlas.getTexture("white"));
    glow.setPosition(60, 40);
    glow.start(0.1s);
    still.level.holdStill(held);
    std::vector<platform::Bitmap> frames;
    for (int frame = 0; frame < 50; frame += 5) {
      advance(juggler, 5);
      frames.push_back(rendered());
    }
    return frames;
  };
  const std::vector<platform::Bitmap> live = play(false);
  const int made = renderer.picturesMade();
  const std::vector<platform::Bitmap> kept = play(true);
  for (std::size_t frame = 0; frame < live.size(); ++frame) {
    EXPECT_LE(worstDifference(kept[frame], live[frame], live[frame].width), 1) << frame;
  }
  EXPECT_EQ(renderer.picturesMade(), made + 1);
}

// A text's outline reaches past its box, even where the letters fit: where the text comes or goes, the
// picture is drawn again as far as its letters reach.
TEST_F(Drawing, AKeptPictureIsDrawnAgainAsFarAsTheLettersOfAShownTextReach) {
  addBakedFonts(stage.fonts);
  StillLevel still(stage, atlas);
  auto& text = still.level.add<TextField>(131, 40, "Level 9", TextFormat{.font = "title", .size = 40});
  text.setPosition(150, 140);
  const platform::Bitmap with = rendered();
  ASSERT_FALSE(text.overflows());
  text.visible = false;
  const platform::Bitmap without = rendered();
  expectHeldAsLive(still.level, text, with, without);
}

// A box drawn again starts clear, as the whole picture does: where nothing opaque lies under what changed,
// what lies there is not blended twice.
TEST_F(Drawing, AKeptPictureDrawnAgainInABoxStartsItClear) {
  auto& level = stage.add<Sprite>();
  auto& under = level.add<Quad>(100, 80, 0x3060A0);
  under.alpha = 0.5;
  under.setPosition(20.25, 30.5);
  auto& over = level.add<Quad>(40, 30, 0xE0A040);
  over.alpha = 0.5;
  over.setPosition(50, 50);
  const platform::Bitmap both = rendered();
  over.visible = false;
  const platform::Bitmap alone = rendered();
  expectHeldAsLive(level, over, both, alone);
}

TEST_F(Drawing, AKeptPictureIsMadeAgainForANewWindowSizeDensityOrPlace) {
  addBakedFonts(stage.fonts);
  StillLevel still(stage, atlas);
  still.level.holdStill();
  const struct {
    int width, height;
    double unitsAcross;  // Of the stage, shown across the window.
    double levelX;
  } FRAMES[] = {{320, 200, 320, 0}, {240, 160, 240, 0}, {240, 160, 160, 0}, {240, 160, 160, 3.5}};
  for (const auto& [width, height, unitsAcross, levelX] : FRAMES) {
    stage.setViewport(width, height, {0, 0, unitsAcross, unitsAcross * height / width});
    still.level.x = levelX;
    const int made = renderer.picturesMade();
    render();
    const platform::Bitmap kept = picture;
    EXPECT_EQ(renderer.picturesMade(), made + 1) << width << " by " << height << ", " << unitsAcross;
    still.level.holdStill(false);
    render();
    still.level.holdStill();
    EXPECT_EQ(kept.width, width);
    // The text, coming to rest at the new density, is drawn on its own over the picture, where the
    // software rasteriser may round its scaled letters a step or two otherwise than over the level.
    EXPECT_LE(worstDifference(kept, picture, width), 3) << width << " by " << height << ", " << unitsAcross;
  }
}

// A pop-up's backdrop darkens the picture as it darkened the sprite. A sprite that is not the first drawn is
// drawn live: its picture would hide what lies under it.
TEST_F(Drawing, AKeptPictureIsDarkenedByAVeilAndOnlyTheFirstThingDrawnIsKept) {
  for (const bool underIt : {false, true}) {
    const auto frame = [&](bool held, double veilWidth) {
      Stage scene(320, 200);
      addBakedFonts(scene.fonts);
      if (underIt) scene.add<Quad>(320, 200, 0xA08060).blendMode = BlendMode::none;
      StillLevel still(scene, atlas);
      if (underIt) dynamic_cast<Quad&>(still.level.getChildAt(0)).alpha = 0.5;
      still.level.holdStill(held);
      auto& veil = scene.add<Quad>(veilWidth, 200, BLACK);
      veil.alpha = 0.7;
      scene.add<Quad>(30, 30, GREEN).setPosition(200, 100);
      scene.render(renderer);
      scene.render(renderer);
      EXPECT_EQ(renderer.keptPictures(), held && !underIt ? 1 : 0);
      return renderer.readPixels();
    };
    if (underIt) {
      EXPECT_TRUE(frame(true, 320).pixels == frame(false, 320).pixels);
      continue;
    }
    // Drawn as any quad, a column short of the window, the veil is the measure.
    const platform::Bitmap veiled = frame(false, 319);
    EXPECT_LE(worstDifference(frame(true, 320), veiled, 319), 1);
    EXPECT_LE(worstDifference(frame(true, 319), veiled, 320), 1);
  }
}

TEST_F(Drawing, ClipsToNestedRectanglesAndLeavesLaterObjectsAlone) {
  auto& outer = stage.add<Sprite>();
  outer.setScale(2);
  outer.clipRect = Rect{10, 10, 20, 20};
  auto& inner = outer.add<Sprite>();
  inner.clipRect = Rect{20, 0, 50, 25};
  inner.add<Quad>(500, 500, RED);
  stage.add<Quad>(5, 5, GREEN);
  render();
  EXPECT_EQ(areaOf(RED), (Rect{40, 20, 20, 30}));
  EXPECT_EQ(areaOf(GREEN), (Rect{0, 0, 5, 5}));

  inner.clipRect->width = 0;
  render();
  EXPECT_EQ(areaOf(RED), Rect{});
}

TEST_F(Drawing, TwoThousandTintedSpritesOfOneAtlasAreOneDrawCall) {
  Random random(1);
  for (int index = 0; index < 2000; ++index) {
    auto& image = stage.add<Image>(atlas.getTexture(index % 2 ? "white" : "red"));
    image.setPosition(random.below(312), random.below(192));
    image.color = random.below(WHITE);
  }
  render();
  EXPECT_EQ(renderer.drawCalls(), 1);
  const auto& last = dynamic_cast<Image&>(*stage.children().back());
  EXPECT_THAT(pixel(static_cast<int>(last.x) + 4, static_cast<int>(last.y) + 4), Looks(last.color));
}

TEST_F(Drawing, MoreSpritesThanOneCallHoldsAreAllDrawn) {
  for (int index = 0; index < 20000; ++index) stage.add<Quad>(2, 2, index == 19999 ? GREEN : RED);
  render();
  EXPECT_EQ(pixel(1, 1), GREEN);
}

// Cut round a large opaque square in their middle, a full call's worth of quads becomes four times as many.
TEST_F(Drawing, QuadsCutRoundWhatHidesThemAreAllDrawnBeyondOneCall) {
  // Nearly opaque, they are blended, and share one call.
  for (int index = 0; index < 0x10000 / 4; ++index) {
    stage.add<Quad>(320, 200, index == 0x3FFF ? GREEN : RED).alpha = 0.999;
  }
  auto& middle = stage.add<Quad>(200, 140, WHITE);
  middle.setPosition(60, 30);
  middle.blendMode = BlendMode::none;
  render();
  EXPECT_THAT(pixel(5, 5), Looks(GREEN));
  EXPECT_THAT(pixel(314, 194), Looks(GREEN));
  EXPECT_EQ(pixel(160, 100), WHITE);
  EXPECT_EQ(renderer.drawCalls(), 2);
}

TEST_F(Drawing, MergingBatchesNeverChangesWhatLiesOnTop) {
  const std::array atlases{atlas, squaresAtlas(), squaresAtlas(), squaresAtlas(), squaresAtlas()};
  Random random(2);
  platform::Bitmap expected(320, 200, {0, 0, 0, 255});
  for (int index = 0; index < 300; ++index) {
    auto& image = stage.add<Image>(atlases[index % 5].getTexture("white"));
    const int x = random.below(312), y = random.below(192);
    const auto shade = static_cast<std::uint8_t>(index);
    image.setPosition(x, y);
    image.color = rgb(shade, 255, 0);
    for (int at = 0; at < 64; ++at) expected.at(x + at % 8, y + at / 8) = {shade, 255, 0, 255};
  }
  render();
  EXPECT_TRUE(picture.pixels == expected.pixels);
  EXPECT_LT(renderer.drawCalls(), 30);
}

// Drawn nearly opaque, the large squares are blended like the rest, and nothing is left out under them.
TEST_F(Drawing, WhatALargeOpaqueQuadHidesIsLeftOutAndThePictureStaysTheSame) {
  Random random(3);
  std::vector<Quad*> opaque;
  for (int index = 0; index < 60; ++index) {
    const int kind = index % 6;  // Small ones, a large one, and every sixth an opaque one.
    auto& quad = kind == 5   ? stage.add<Quad>(140 + random.below(40), 130 + random.below(40))
                 : kind == 4 ? stage.add<Quad>(150 + random.below(150), 100 + random.below(100))
                             : stage.add<Quad>(10 + random.below(100), 10 + random.below(80));
    const double x = kind == 5 ? random.below(140) : random.below(320) - 60;
    const double y = kind == 5 ? random.below(50) : random.below(200) - 40;
    quad.setPosition(x + 0.25 * random.below(4), y + 0.5 * random.below(2));
    quad.color = random.below(WHITE);
    if (kind == 5) {
      opaque.push_back(&quad);
    } else {
      quad.alpha = 0.3 + 0.1 * random.below(6);
      if (index % 5 == 0) quad.blendMode = BlendMode::add;
    }
  }
  render();
  const platform::Bitmap drawn = picture;
  for (Quad* quad : opaque) quad->alpha = 0.999;
  render();
  EXPECT_TRUE(drawn.pixels == picture.pixels);
}

TEST_F(Drawing, InterleavedIconsBarsAndTextsShareTheirDrawCalls) {
  addBakedFonts(stage.fonts);
  for (int row = 0; row < 6; ++row) {
    auto& panel = stage.add<Sprite>();
    panel.y = 32 * row;
    panel.add<Quad>(100, 20, RED);
    panel.add<Image>(atlas.getTexture("white")).setScale(2);
    panel.add<TextField>(100, 20, "Score 120", TextFormat{.font = "title", .hAlign = HAlign::left});
  }
  render();
  EXPECT_EQ(renderer.drawCalls(), 3);
}

TEST_F(Drawing, NothingIsDrawnOrDecodedThatCannotBeSeen) {
  AtlasSheet sheet = *atlas.sheet();
  sheet.loadFrame = [](const AtlasFrame& frame) {
    return ADD_FAILURE() << "decoded", platform::Bitmap(frame.width, frame.height);
  };
  const Texture unseen = TextureAtlas(sheet).getTexture("red");
  stage.add<Image>(unseen).visible = false;
  stage.add<Image>(unseen).alpha = 0;
  stage.add<Image>(unseen).x = -8;
  render();
  EXPECT_EQ(renderer.drawCalls(), 0);

  stage.add<Quad>(50, 50, GREEN);
  stage.add<Image>(atlas.getTexture("red")).setScale(40);
  render();
  EXPECT_EQ(renderer.drawCalls(), 1);
  EXPECT_EQ(areaOf(RED), (Rect{0, 0, 320, 200}));
}

// An atlas of one picture, named `name`, of those pixels at one texel a unit.
TextureAtlas atlasOf(const std::string& name, const platform::Bitmap& pixels, bool opaque) {
  AtlasSheet sheet = AtlasSheet::parse(fmt::format(R"(
    <TextureAtlas pack="{0}.pack" bytes="1">
      <Picture name="{0}" width="{1}" height="{2}" density="1" opaque="{3}"><Frame offset="0" length="1" w="{1}" h="{2}" left="0" top="0"/></Picture>
    </TextureAtlas>)",
                                                   name, pixels.width, pixels.height, opaque),
                                       name + ".xml");
  sheet.loadFrame = [pixels](const AtlasFrame&) { return pixels; };
  return TextureAtlas(std::move(sheet));
}

// Eight columns, each a shade of red brighter than the one on its left.
TextureAtlas stripesAtlas() {
  platform::Bitmap stripes(8, 2, {0, 0, 0, 255});
  for (int y = 0; y < stripes.height; ++y) {
    for (int x = 0; x < stripes.width; ++x) stripes.at(x, y).red = static_cast<std::uint8_t>(30 * (x + 1));
  }
  return atlasOf("stripes", stripes, true);
}

class PictureParts : public DisplayObject {
 public:
  struct Part {
    Rect share, area;
  };
  PictureParts(Texture texture, std::vector<Part> parts)
      : texture_(std::move(texture)), parts_(std::move(parts)) {}

 protected:
  [[nodiscard]] Rect boundsUnder(const Transform& toSpace) const override {
    return toSpace.apply(Rect{0, 0, 64, 8});
  }
  void draw(Renderer& renderer, const RenderState& state) override {
    for (const Part& part : parts_) renderer.drawTexturePart(state, texture_, part.share, part.area, WHITE);
  }

 private:
  Texture texture_;
  std::vector<Part> parts_;
};

TEST_F(Drawing, APartOfAPictureIsDrawnAsItIsOrMirroredFromTheEdgeItStartsAt) {
  const TextureAtlas stripes = stripesAtlas();
  stage.add<PictureParts>(stripes.getTexture("stripes"),
                          std::vector<PictureParts::Part>{{{0.25, 0, 0.5, 1}, {0, 0, 4, 2}},
                                                          {{1, 0, -0.5, 1}, {10, 0, 4, 2}},
                                                          {{0.5, 0, -0.5, 1}, {20, 0, 4, 2}}});
  render();
  const auto column = [](int x) { return rgb(30 * (x + 1), 0, 0); };
  for (int x = 0; x < 4; ++x) {
    EXPECT_THAT(pixel(x, 1), Looks(column(2 + x))) << "as it is, " << x;
    EXPECT_THAT(pixel(10 + x, 1), Looks(column(7 - x))) << "mirrored from the right edge, " << x;
    EXPECT_THAT(pixel(20 + x, 1), Looks(column(3 - x))) << "mirrored from the middle, " << x;
  }
}

// A green square baked at 4 pixels a unit for a fine screen.
TextureAtlas fineAtlas() {
  AtlasSheet sheet = AtlasSheet::parse(R"(
    <TextureAtlas pack="fine.pack" bytes="1">
      <Picture name="green" width="8" height="8" density="4"><Frame offset="0" length="1" w="16" h="16" left="8" top="8"/></Picture>
    </TextureAtlas>)",
                                       "fine.xml");
  sheet.loadFrame = [](const AtlasFrame& frame) {
    return platform::Bitmap(frame.width, frame.height, {0, 255, 0, 255});
  };
  return TextureAtlas(std::move(sheet));
}

TEST_F(Drawing, AFrameFinerThanTheWindowIsStoredSmallerAndDrawsTheSame) {
  const TextureAtlas fine = fineAtlas();
  const Texture green = fine.getTexture("green");
  stage.add<Image>(green).setPosition(10, 10);
  // Two pixels a unit, enlarged by a level's camera, need 8/3 of the frame's 4: two thirds of its pixels.
  // At three pixels a unit the camera needs all of them, and a window grown to it gets them again; a window
  // that shrinks keeps them.
  const struct {
    double pixelsPerUnit;
    double side;
  } CASES[] = {{2, 11}, {3, 16}, {1.5, 16}};
  for (const auto& [pixelsPerUnit, side] : CASES) {
    stage.setViewport(320, 200, {0, 0, 320 / pixelsPerUnit, 200 / pixelsPerUnit});
    render();
    const Rect stored = renderer.frames().get(green).source;
    EXPECT_EQ(stored.width, side) << pixelsPerUnit;
    EXPECT_EQ(stored.height, side) << pixelsPerUnit;
    const double drawn = 4 * pixelsPerUnit;
    EXPECT_EQ(areaOf(GREEN), (Rect{12 * pixelsPerUnit, 12 * pixelsPerUnit, drawn, drawn})) << pixelsPerUnit;
  }
}

// A panel of 192 pixels: a clear margin of 40, a half transparent rim of 16 and an opaque middle.
platform::Bitmap panelPixels() {
  platform::Bitmap panel(192, 192);
  for (int y = 40; y < 152; ++y) {
    for (int x = 40; x < 152; ++x) {
      const bool rim = x < 56 || x >= 136 || y < 56 || y >= 136;
      panel.at(x, y) = rim ? platform::Rgba{0, 0, 100, 128} : platform::Rgba{200, 40, 40, 255};
    }
  }
  return panel;
}

TEST_F(Drawing, ALargePictureDrawnInPiecesLooksAsItWouldWhole) {
  const TextureAtlas panels = atlasOf("panel", panelPixels(), false);
  stage.color = 0x404040;
  // One under the clear margin, one under the rim, one under the middle.
  for (const double at : {20, 44, 100}) stage.add<Quad>(8, 8, GREEN).setPosition(16 + at, 4 + at);
  stage.add<Image>(panels.getTexture("panel")).setPosition(16, 4);
  render();
  // The squares, the opaque middle without blending, and the rest.
  EXPECT_EQ(renderer.drawCalls(), 3);

  const platform::Bitmap panel = panelPixels();
  for (int y = 0; y < 192; ++y) {
    for (int x = 0; x < 192; ++x) {
      const bool square = std::ranges::any_of(
          std::array{20, 44, 100}, [&](int at) { return x >= at && x < at + 8 && y >= at && y < at + 8; });
      const platform::Rgba over = panel.at(x, y);
      const Color under = square ? GREEN : 0x404040;
      const auto channel = [&](int top, int bottom) { return top + bottom * (255 - over.alpha) / 255; };
      const Color expected = rgb(channel(over.red, redOf(under)), channel(over.green, greenOf(under)),
                                 channel(over.blue, blueOf(under)));
      ASSERT_THAT(pixel(16 + x, 4 + y), Looks(expected)) << x << ", " << y;
    }
  }
}

// A backdrop of 40 by 25 texels, each unlike its neighbours, so that a picture drawn a texel off shows.
TextureAtlas backdropAtlas() {
  platform::Bitmap backdrop(40, 25);
  const auto level = [](int value) { return static_cast<std::uint8_t>(value % 256); };
  for (int y = 0; y < backdrop.height; ++y) {
    for (int x = 0; x < backdrop.width; ++x) {
      backdrop.at(x, y) = {level(x * 6), level(y * 10), level((x + y) % 2 * 255), 255};
    }
  }
  return atlasOf("backdrop", backdrop, true);
}

TEST_F(Drawing, ALargeOpaquePictureDrawnTheSameForFramesIsDrawnFromACopyWithTheSamePixels) {
  // Ten frames the same, and then three more for the rest of the copy's four bands.
  constexpr int BEFORE_COPY = 12;
  const TextureAtlas backdrops = backdropAtlas();
  auto& backdrop = stage.add<Image>(backdrops.getTexture("backdrop"));
  backdrop.blendMode = BlendMode::none;
  backdrop.setScale(8.3);
  backdrop.setPosition(-3.3, -2.7);
  // Over part of it, an opaque quad large enough to cut what it hides, which leaves the copy whole, and a
  // clear one.
  stage.add<Quad>(140, 140, GREEN).setPosition(100.5, 30);
  auto& glass = stage.add<Quad>(50, 50, RED);
  glass.alpha = 0.5;
  glass.setPosition(250, 20.25);
  // What a renderer draws of the stage in its first frame, which it cannot have copied.
  const auto live = [this] {
    Renderer fresh;
    stage.render(fresh);
    return fresh.readPixels();
  };
  // Drawing into a texture, a rasteriser may round a filtered texel a step or two apart; a texel off is some
  // thirty steps apart, a stale copy more.
  const auto drawsAsLive = [&](const char* when, bool fromCopy) {
    const platform::Bitmap expected = live();
    const int before = renderer.drawnFromCopies();
    render();
    EXPECT_LE(worstDifference(picture, expected, picture.width), 2) << when;
    EXPECT_EQ(renderer.drawnFromCopies(), before + (fromCopy ? 1 : 0)) << when;
  };
  const auto renderFrames = [this](int frames) {
    for (int frame = 0; frame < frames; ++frame) render();
  };

  renderFrames(BEFORE_COPY);
  EXPECT_EQ(renderer.copiesMade(), 0);
  drawsAsLive("copied", true);
  EXPECT_EQ(renderer.copiesMade(), 1);
  // By whole pixels, as in a shake, it is drawn from the same copy, also where its corners' places take
  // another rounding; by less, it is drawn live.
  for (const Vec2 by : {Vec2{2, -2}, Vec2{4, 5}, Vec2{-6, 60}}) {
    backdrop.setPosition(backdrop.position() + by);
    drawsAsLive("moved by whole pixels", true);
  }
  // By less, it is drawn from the copy at the nearest whole pixel, until it has stayed there long enough to
  // be copied where it is.
  const platform::Bitmap before = rendered();
  for (const double by : {0.4, -0.3}) {
    backdrop.x += by;
    const int copies = renderer.copiesMade();
    for (int frame = 0; frame < BEFORE_COPY; ++frame) {
      const int drawn = renderer.drawnFromCopies();
      render();
      EXPECT_EQ(renderer.drawnFromCopies(), drawn + 1) << by;
      EXPECT_EQ(worstDifference(picture, before, 100), 0) << by << " in frame " << frame;
    }
    EXPECT_EQ(renderer.copiesMade(), copies);
    drawsAsLive("copied where it stays", true);
    EXPECT_EQ(renderer.copiesMade(), copies + 1);
    backdrop.x -= by;
    renderFrames(BEFORE_COPY);
  }
  drawsAsLive("back", true);
  // By more than a pixel but not by whole pixels, it is drawn live.
  backdrop.x += 1.5;
  drawsAsLive("moved by a pixel and a half", false);
  backdrop.x -= 1.5;
  drawsAsLive("back again", true);
  // Out of sight for less than a second, it is drawn from its copy again at once; for more, it is copied
  // anew.
  for (const int unseen : {30, 61}) {
    backdrop.visible = false;
    renderFrames(unseen);
    backdrop.visible = true;
    if (unseen > 60) renderFrames(BEFORE_COPY);
    drawsAsLive(unseen > 60 ? "copied again" : "seen again", true);
  }
  EXPECT_EQ(renderer.copiesMade(), 4);
  // A picture that blends is never copied.
  backdrop.alpha = 0.5;
  renderFrames(2 * BEFORE_COPY);
  drawsAsLive("blended", false);
  EXPECT_EQ(renderer.copiesMade(), 4);
}

// The targets of the window's size that a level takes, made ahead while its loading screen waits, serve the
// copy of its background, the darkened copy under a pop-up's veil, the picture of the level held still under
// it and the one of the level with the card that comes to rest over it: no frame of the level gets one, and
// it looks as drawn live.
TEST_F(Drawing, TargetsMadeAheadServeALevelsCopiesAndItsPicture) {
  const TextureAtlas backdrops = backdropAtlas();
  auto& level = stage.add<Sprite>();
  auto& backdrop = level.add<Image>(backdrops.getTexture("backdrop"));
  backdrop.blendMode = BlendMode::none;
  backdrop.setScale(8);
  level.add<Quad>(40, 40, RED).setPosition(100, 50);
  render();
  renderer.prepareTargets(true);
  const int ahead = renderer.targetsMade();
  EXPECT_EQ(ahead, renderer.tintsCost() ? 4 : 3);
  renderer.prepareTargets(true);
  EXPECT_EQ(renderer.targetsMade(), ahead) << "those made ahead are kept for the next level";

  for (int frame = 0; frame < 14; ++frame) render();
  EXPECT_EQ(renderer.copiesMade(), 1);
  auto& veil = stage.add<Quad>(320, 200, BLACK);
  veil.alpha = 0.6;
  for (int frame = 0; frame < 10; ++frame) render();
  EXPECT_EQ(renderer.darkCopiesMade(), renderer.tintsCost() ? 1 : 0);
  level.holdStill();
  for (int frame = 0; frame < 10; ++frame) render();
  EXPECT_EQ(renderer.picturesMade(), 1);
  auto& card = level.add<Quad>(300, 180, GREEN);
  card.alpha = 0.5;
  for (int frame = 0; frame < 3; ++frame) render();
  EXPECT_EQ(renderer.picturesMadeOver(), 1);
  EXPECT_EQ(renderer.targetsMade(), ahead);
  Renderer fresh;
  stage.render(fresh);
  EXPECT_LE(worstDifference(picture, fresh.readPixels(), picture.width), 2);
}

// Targets made ahead for a screen's copy of a picture larger than the window, of the most that its box rounds
// out to, serve the copy, which needs a pixel less down, and the darkened copy under a veil, though the copy
// waits for more than the second that a spare is kept: no frame gets one, and each looks as drawn live. One
// smaller than the copy, or much larger, serves none; and another loading screen lets them go.
TEST_F(Drawing, TargetsMadeAheadOfACopysSizeServeItAndItsDarkenedCopy) {
  const TextureAtlas backdrops = backdropAtlas();
  auto& backdrop = stage.add<Image>(backdrops.getTexture("backdrop"));
  backdrop.blendMode = BlendMode::none;
  // 332 by 207.5 pixels from (-3.3, -2.7): its copy is of 333 by 208.
  backdrop.setScale(8.3);
  backdrop.setPosition(-3.3, -2.7);
  auto& veil = stage.add<Quad>(320, 200, BLACK);
  veil.alpha = 0.7;
  const int ahead = renderer.tintsCost() ? 2 : 1;
  struct Case {
    const char* name;
    int width, height;
    bool letGo;  // By another loading screen, before the backdrop shows.
    int inFrames;
  };
  const std::array cases{Case{"of the most", 333, 209, false, 0}, Case{"of its size", 333, 208, false, 0},
                         Case{"a row short", 333, 207, false, ahead},
                         Case{"much larger", 340, 215, false, ahead}, Case{"let go", 333, 209, true, ahead}};
  for (const Case& test : cases) {
    Renderer each;
    backdrop.visible = false;
    stage.render(each);
    each.prepareTargets(false);
    each.prepareCopyTargets(test.width, test.height);
    EXPECT_EQ(each.targetsMade(), ahead) << test.name;
    if (test.letGo) each.prepareTargets(false);
    for (int frame = 0; frame < 70; ++frame) stage.render(each);
    backdrop.visible = true;
    const int before = each.targetsMade();
    for (int frame = 1; frame <= 26; ++frame) {
      stage.render(each);
      // The frames drawn from the copy and from the darkened copy, in the target larger than they need.
      if (&test != &cases.front() || frame < 13) continue;
      Renderer fresh;
      stage.render(fresh);
      ASSERT_LE(worstDifference(each.readPixels(), fresh.readPixels(), 320), 2) << "in frame " << frame;
    }
    EXPECT_EQ(each.copiesMade(), 1) << test.name;
    EXPECT_EQ(each.darkCopiesMade(), ahead - 1) << test.name;
    EXPECT_EQ(each.targetsMade() - before, test.inFrames) << test.name;
  }
}

// Two of one picture a whole number of pixels apart are drawn from one copy, also while they move by less
// than a pixel together.
TEST_F(Drawing, TwoOfAPictureWholePixelsApartAreDrawnFromOneCopyAsTheyMove) {
  const TextureAtlas backdrops = backdropAtlas();
  std::array<Image*, 2> tiles{};
  for (std::size_t index = 0; index < tiles.size(); ++index) {
    tiles[index] = &stage.add<Image>(backdrops.getTexture("backdrop"));
    tiles[index]->blendMode = BlendMode::none;
    tiles[index]->setScale(4.5);
    tiles[index]->setPosition(140.0 * static_cast<double>(index), 90.0 * static_cast<double>(index));
  }
  for (int frame = 0; frame < 14; ++frame) render();
  EXPECT_EQ(renderer.copiesMade(), 1);
  const platform::Bitmap before = rendered();
  for (Image* tile : tiles) tile->x += 0.3;
  const int drawn = renderer.drawnFromCopies();
  render();
  EXPECT_EQ(renderer.drawnFromCopies(), drawn + 2);
  EXPECT_EQ(worstDifference(picture, before, picture.width), 0);
}

// Under a veil, a copy is drawn as the veil darkens it, from a copy of the copy darkened so, which a software
// rasteriser draws untinted; under an added light, which the veil leaves as it is, from the copy.
TEST_F(Drawing, ACopyUnderAVeilIsDrawnFromACopyDarkenedAsTheVeilDarkensIt) {
  if (!renderer.tintsCost()) GTEST_SKIP() << "a GPU that tints at no cost has no darkened copies";
  const TextureAtlas backdrops = backdropAtlas();
  auto& backdrop = stage.add<Image>(backdrops.getTexture("backdrop"));
  backdrop.blendMode = BlendMode::none;
  backdrop.setScale(8.3);
  backdrop.setPosition(-3.3, -2.7);
  auto& light = stage.add<Quad>(40, 30, 0x303030);
  light.blendMode = BlendMode::add;
  light.setPosition(200.5, 120);
  auto& veil = stage.add<Quad>(320, 200, BLACK);
  const auto live = [this] {
    Renderer fresh;
    stage.render(fresh);
    return fresh.readPixels();
  };
  // The copy, and the darkened copy made in as many frames again.
  const auto drawsAsLiveFor = [&](int frames, const char* when) {
    for (int frame = 0; frame < frames; ++frame) {
      const platform::Bitmap expected = live();
      render();
      ASSERT_LE(worstDifference(picture, expected, picture.width), 2) << when << " in frame " << frame;
    }
  };
  veil.alpha = 0.7;
  drawsAsLiveFor(26, "under a veil");
  EXPECT_EQ(renderer.copiesMade(), 1);
  EXPECT_EQ(renderer.darkCopiesMade(), 1);
  // All of it but what lies under the light.
  EXPECT_GT(renderer.drawnDarkened(), 0);
  // Moved by less than a pixel, it is drawn from the darkened copy as it was.
  const platform::Bitmap before = picture;
  backdrop.x += 0.4;
  render();
  EXPECT_EQ(worstDifference(picture, before, picture.width), 0);
  EXPECT_GT(renderer.drawnDarkened(), 0);
  backdrop.x -= 0.4;
  // Without the veil the copy is drawn as it is; under another, darkened anew; out of sight for more than a
  // second, copied and darkened anew.
  veil.visible = false;
  drawsAsLiveFor(3, "unveiled");
  EXPECT_EQ(renderer.drawnDarkened(), 0);
  veil.visible = true;
  veil.alpha = 0.5;
  drawsAsLiveFor(14, "under another veil");
  EXPECT_EQ(renderer.copiesMade(), 1);
  EXPECT_EQ(renderer.darkCopiesMade(), 2);
  backdrop.visible = false;
  drawsAsLiveFor(61, "hidden");
  backdrop.visible = true;
  drawsAsLiveFor(26, "seen again");
  EXPECT_EQ(renderer.copiesMade(), 2);
  EXPECT_EQ(renderer.darkCopiesMade(), 3);
  EXPECT_GT(renderer.drawnDarkened(), 0);
}

// A copy on its way is drawn in the time left between frames, its target and its bands, and the target of
// the darkened copy under a veil is made there too: a frame makes no target. Where frames leave no time, the
// frames make them. Either way the copies are drawn from in the same frames, and each frame looks as drawn
// live; a picture that never comes to rest gets none.
TEST_F(Drawing, CopiesAreMadeBetweenFramesWhereTimeIsLeftAndElseInTheFramesThatNeedThem) {
  using namespace std::chrono_literals;
  const TextureAtlas backdrops = backdropAtlas();
  auto& backdrop = stage.add<Image>(backdrops.getTexture("backdrop"));
  backdrop.blendMode = BlendMode::none;
  backdrop.setScale(8.3);
  stage.add<Quad>(320, 200, BLACK).alpha = 0.7;
  const bool tintsCost = renderer.tintsCost();
  const int dark = tintsCost ? 1 : 0;
  struct Case {
    const char* name;
    std::chrono::milliseconds left;  // Between frames.
    double moves;                    // Pixels a frame.
    int between, inFrames;           // Targets made.
    // The first frames drawn from the copy and from the darkened copy, from 1; none is 0.
    int copied, darkened;
  };
  for (const Case& test :
       {Case{"with time left", 1000ms, 0, 1 + dark, 0, 13, 19 * dark},
        Case{"without", -1ms, 0, 0, 1 + dark, 13, 19 * dark}, Case{"moving", 1000ms, 0.3, 0, 0, 0, 0}}) {
    backdrop.setPosition(-3.3, -2.7);
    Renderer each;
    int between = 0, inFrames = 0, copied = 0, darkened = 0;
    for (int frame = 1; frame <= 26; ++frame) {
      backdrop.x += test.moves;
      platform::Bitmap live;
      {
        Renderer fresh;
        stage.render(fresh);
        live = fresh.readPixels();
      }
      const int before = each.targetsMade();
      stage.render(each);
      ASSERT_LE(worstDifference(each.readPixels(), live, 320), 2) << test.name << " in frame " << frame;
      const int drawn = each.targetsMade();
      inFrames += drawn - before;
      if (copied == 0 && each.drawnFromCopies() > 0) copied = frame;
      if (darkened == 0 && each.drawnDarkened() > 0) darkened = frame;
      each.prepareUntil(std::chrono::steady_clock::now() + test.left);
      between += each.targetsMade() - drawn;
    }
    EXPECT_EQ(between, test.between) << test.name;
    EXPECT_EQ(inFrames, test.inFrames) << test.name;
    EXPECT_EQ(copied, test.copied) << test.name;
    EXPECT_EQ(darkened, test.darkened) << test.name;
  }
}

TEST_F(Drawing, ACopyNotDrawnGivesItsTargetToTheNextAndAtMostTwoAreDrawnInAFrame) {
  const TextureAtlas backdrops = backdropAtlas();
  std::array<Image*, 3> shown{};
  // Of tints a step apart, they are not drawn the same way, and their copies are of one size.
  for (std::size_t index = 0; index < shown.size(); ++index) {
    Image*& backdrop = shown[index];
    backdrop = &stage.add<Image>(backdrops.getTexture("backdrop"));
    backdrop->blendMode = BlendMode::none;
    backdrop->setScale(8);
    backdrop->y = 0.25;
    backdrop->color = 0xFFFFFF - static_cast<Color>(index);
    backdrop->visible = false;
  }
  const auto showFor = [&](std::initializer_list<std::size_t> which, int frames) {
    for (Image* backdrop : shown) backdrop->visible = false;
    for (const std::size_t index : which) shown[index]->visible = true;
    const int before = renderer.drawnFromCopies();
    for (int frame = 0; frame < frames; ++frame) render();
    return renderer.drawnFromCopies() - before;
  };
  // Ten frames drawn the same and three more for the rest of the bands, in the last of which the copy is
  // drawn.
  EXPECT_EQ(showFor({0}, 13), 1);
  EXPECT_EQ(showFor({1}, 13), 1);
  EXPECT_EQ(renderer.copiesMade(), 2);
  // The first gave its target up to the second: seen again, it is copied anew.
  EXPECT_EQ(showFor({0}, 12), 0);
  EXPECT_EQ(showFor({0}, 1), 1);
  EXPECT_EQ(renderer.copiesMade(), 3);
  // Shown at once, two are copied and drawn from their copies, and the third waits for a target.
  showFor({0, 1, 2}, 13);
  EXPECT_EQ(showFor({0, 1, 2}, 10), 20);
  EXPECT_EQ(renderer.copiesMade(), 4);
  // One of another size, a row shorter, takes the target of a copy that is no longer drawn, and the other
  // keeps its own.
  auto& shorter = stage.add<Image>(backdrops.getTexture("backdrop"));
  shorter.blendMode = BlendMode::none;
  shorter.setScale(8);
  shorter.color = 0xFFFFFF - 3;
  for (Image* backdrop : shown) backdrop->visible = false;
  for (int frame = 0; frame < 14; ++frame) render();
  EXPECT_EQ(renderer.copiesMade(), 5);
  shorter.visible = false;
  EXPECT_EQ(showFor({0, 1}, 1), 1);
}

TEST_F(Drawing, AnimationsShowTheirFramesAlsoBlankOnes) {
  stage.add<AnimationSequence>(juggler, atlas, "blink");
  for (const Color color : {RED, BLACK, GREEN}) {
    render();
    EXPECT_EQ(pixel(4, 4), color);
    advance(juggler, 2);
  }
}

// A clip set to its last frame outside the window, or played on while hidden, comes into view at a frame
// other than its first, which no drawing of it asked ahead: that frame is decoded ahead all the same, between
// the frames before, and its first drawing decodes nothing.
TEST_F(Drawing, AnAnimationThatComesIntoViewPastItsFirstFrameHasThatFrameDecodedAhead) {
  const struct {
    const char* how;
    void (*keepOutOfView)(AnimationSequence&, Juggler&);
    void (*bringIntoView)(AnimationSequence&);
  } cases[]{
      {"set outside the window",
       [](AnimationSequence& blink, Juggler&) {
         blink.x -= 100;
         blink.setCurrentFrame(2);
       },
       [](AnimationSequence& blink) { blink.x += 100; }},
      {"played on hidden",
       [](AnimationSequence& blink, Juggler& clock) {
         blink.visible = false;
         advance(clock, 4);
       },
       [](AnimationSequence& blink) { blink.visible = true; }},
  };
  FrameCache& frames = renderer.frames();
  double x = 0;
  for (const auto& [how, keepOutOfView, bringIntoView] : cases) {
    SCOPED_TRACE(how);
    auto& blink = stage.add<AnimationSequence>(juggler, squaresAtlas(), "blink");  // An atlas of its own.
    blink.x = x;
    keepOutOfView(blink, juggler);
    ASSERT_EQ(blink.currentFrame(), 2);
    // As the game's loop goes on, with the time between frames that it gives.
    for (int frame = 0; frame == 0 || (frames.decodingAhead() && frame < 2000); ++frame) {
      render();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      frames.decodeUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(16));
    }
    const int decoded = frames.decodedWhenDrawn();
    bringIntoView(blink);
    render();
    EXPECT_EQ(frames.decodedWhenDrawn(), decoded);
    EXPECT_EQ(pixel(static_cast<int>(x) + 4, 4), GREEN);
    x += 40;
  }
}

TEST_F(Drawing, APressedButtonShrinksTowardsItsCentre) {
  auto& button = stage.add<Button>(atlas.getTexture("red"));
  button.setScale(10);
  stage.touches.press(0, {1, 1});
  render();
  EXPECT_EQ(areaOf(RED), (Rect{4, 4, 72, 72}));
  EXPECT_EQ(button.width(), 80);
}

TEST_F(Drawing, ParticlesFlyAsTheirEmitterTypeSays) {
  const std::pair<const char*, Rect> CASES[] = {
      {R"("speed": 100, "gravity": [0, 160])", {45, 35, 10, 10}},
      {R"("emitterType": "radial", "maxRadius": 20, "minRadius": 100, "rotatePerSecond": 3.14159)",
       {-5, 75, 10, 10}},
  };
  Random random(1);
  for (const auto& [motion, expected] : CASES) {
    const auto config = ParticleConfig::parse(
        fmt::format(R"({{"maxParticles": 1, "startSize": 4, "endSize": 16, "endAlpha": 1, {}}})", motion));
    ParticleSystem system(juggler, random, config, atlas.getTexture("red"));
    stage.addChild(system);
    system.setPosition(100, 20);
    system.start();
    advance(juggler, 30);
    render();
    EXPECT_EQ(areaOf(RED), (Rect{expected.x + 100, expected.y, 10, 10})) << motion;
  }
}

TEST_F(Drawing, TextIsSharpAndCentredAtAnyScaleWithItsOutlineAround) {
  addBakedFonts(stage.fonts);
  for (const double scale : {4, 12}) {
    TextField field(26, 16, "H", {.font = "title", .size = 10});
    stage.addChild(field);
    field.setScale(scale);
    render();
    const Rect letter = areaOf(WHITE);
    const Rect ink = areaOf(RED);
    EXPECT_LE((letter.center() - field.bounds().center()).length(), scale / 4);
    EXPECT_LE((letter.center() - ink.center()).length(), 1);
    // An enlarged small glyph would have wide soft edges, and so a smaller core of pure colour.
    EXPECT_NEAR(ink.width - letter.width, 2 * scale, 1);
  }
}

TEST_F(Drawing, ATweenedTextIsRasterisedAtAFewSizesOnly) {
  addBakedFonts(stage.fonts);
  auto& field = stage.add<TextField>(20, 20, "A", TextFormat{.font = "text", .size = 20});
  for (field.scaleX = 0.1; field.scaleX < 5; field.setScale(field.scaleX + 0.05)) stage.render(renderer);
  EXPECT_LE(renderer.glyphs().size(), 10);
}

// A text that comes to rest after a tween keeps the size that served meanwhile until the glyphs of its own
// are rasterised, a few in each frame rather than all in one, and then looks as a text set there would.
TEST_F(Drawing, ATextComingToRestRasterisesItsOwnSizeAFewGlyphsAFrame) {
  addBakedFonts(stage.fonts);
  const TextFormat format{.font = "title", .size = 40};
  const auto setUp = [&](TextField& field) {
    field.setPosition(-40, 20);
    field.setScale(3);
  };
  auto& tweened = stage.add<TextField>(200, 60, "SETTLED", format);
  for (double scale = 1; scale < 3; scale += 0.25) {
    tweened.setScale(scale);
    render();
  }
  setUp(tweened);
  // Its five letters with their outlines are ten glyphs.
  EXPECT_LE(mostGlyphsAFrame(30, [](int) {}), 4);
  const platform::Bitmap settled = picture;

  stage.removeChild(tweened);
  setUp(stage.add<TextField>(200, 60, "SETTLED", format));
  render();
  EXPECT_TRUE(picture.pixels == settled.pixels);
}

// A text springing in passes through a new size every few frames: their glyphs too are rasterised a few in
// each frame, while the size before serves, and once at rest it looks as a text set there would.
TEST_F(Drawing, ATextPoppingInRasterisesEachSizeAFewGlyphsAFrame) {
  addBakedFonts(stage.fonts);
  const TextFormat format{.font = "title", .size = 40};
  auto& popping = stage.add<TextField>(240, 60, "LEGENDARY", format);
  popping.setPosition(-60, 20);
  popping.setScale(2);
  render();
  // From 80 pixels to 120, through sizes of 91 and 128 pixels, as large as those a text at rest takes. Its
  // nine letters with their outlines are eighteen glyphs, of which a frame rasterises a third at most.
  EXPECT_LE(mostGlyphsAFrame(40, [&](int frame) { popping.setScale(std::min(3.0, 2 + 0.05 * frame)); }), 6);
  const platform::Bitmap settled = picture;

  stage.removeChild(popping);
  auto& set = stage.add<TextField>(240, 60, "LEGENDARY", format);
  set.setPosition(-60, 20);
  set.setScale(3);
  render();
  EXPECT_TRUE(picture.pixels == settled.pixels);
}

// A pop-up's title springs in with its card, from half its size with an elastic ease over a second, at the
// scale of a window 720 pixels high: from 29 pixels to 69 and back to 58.5, through sizes of 45, 64 and 91.
// The first of them is rasterised whole in the first frame, within the allowance; the others and its own a
// few glyphs a frame, never all of a size in one. Once at rest it looks as a text set there would.
TEST_F(Drawing, ATitleSpringingInWithItsCardRasterisesAFewGlyphsOfEachSizeAFrame) {
  addBakedFonts(stage.fonts);
  constexpr double SHOWN = 2.25;  // 720 pixels for the game's 320.
  const TextFormat format{.font = "title", .size = 26};
  const auto setUp = [&](TextField& field, double scale) {
    field.pivotX = 87;
    field.pivotY = 15;
    field.setPosition(160, 100);
    field.setScale(SHOWN * scale);
  };
  auto& springing = stage.add<TextField>(174, 30, "LEGENDARY", format);
  setUp(springing, 0.5);
  render();
  // Its eight different letters, each with its outline.
  const int wholeSize = renderer.glyphs().size();
  EXPECT_EQ(wholeSize, 16);
  const auto spring = [&](int frame) {
    const double ratio = std::min(1.0, static_cast<double>(frame) / STEPS_PER_SECOND);
    setUp(springing, 0.5 + 0.5 * ease(Ease::easeOutElastic, ratio));
  };
  EXPECT_LE(mostGlyphsAFrame(1, spring), wholeSize);
  EXPECT_LT(mostGlyphsAFrame(STEPS_PER_SECOND + 30, [&](int frame) { spring(frame + 1); }), wholeSize);
  const platform::Bitmap settled = picture;

  stage.removeChild(springing);
  setUp(stage.add<TextField>(174, 30, "LEGENDARY", format), 1);
  render();
  EXPECT_TRUE(picture.pixels == settled.pixels);
}

// Where the time between frames has room, the glyphs that the frames would prepare are left to it: the same
// title, once its first frame is drawn, rasterises none in a frame, and at rest it looks as before. A frame
// that follows another without time between them spends its allowance.
TEST_F(Drawing, TheGlyphsOfATextSpringingInAreRasterisedBetweenFramesWhereThereIsTime) {
  addBakedFonts(stage.fonts);
  const TextFormat format{.font = "title", .size = 26};
  const auto setUp = [&](TextField& field, double scale) {
    field.pivotX = 87;
    field.pivotY = 15;
    field.setPosition(160, 100);
    field.setScale(2.25 * scale);
  };
  auto& springing = stage.add<TextField>(174, 30, "LEGENDARY", format);
  const auto spring = [&](int frame) {
    renderer.glyphs().prepareUntil(std::chrono::steady_clock::now() + std::chrono::seconds(1));
    const double ratio = std::min(1.0, static_cast<double>(frame) / STEPS_PER_SECOND);
    setUp(springing, 0.5 + 0.5 * ease(Ease::easeOutElastic, ratio));
  };
  spring(0);
  render();
  EXPECT_EQ(mostGlyphsAFrame(STEPS_PER_SECOND + 30, spring), 0);
  const platform::Bitmap settled = picture;

  stage.removeChild(springing);
  auto& set = stage.add<TextField>(174, 30, "LEGENDARY", format);
  setUp(set, 1);
  render();
  EXPECT_TRUE(picture.pixels == settled.pixels);

  // Without time between, the frames rasterise their own.
  auto& other = stage.add<TextField>(174, 30, "SPRINGING", format);
  setUp(other, 0.5);
  render();
  EXPECT_GT(mostGlyphsAFrame(20, [&](int frame) { setUp(other, 0.5 + 0.02 * frame); }), 0);
}

// Standing still for ten frames, a text of many glyphs is drawn from a picture of them, a step apart at most
// where they overlap; moved by whole pixels, from the same picture; changed, faded or cut by its clip, as it
// is.
TEST_F(Drawing, AStillTextIsDrawnFromAPictureOfItsGlyphsAsItWouldBeDrawn) {
  addBakedFonts(stage.fonts);
  stage.color = 0x404080;
  Sprite holder;
  stage.addChild(holder);
  auto& field =
      holder.add<TextField>(280, 60, "SETTLED TO STAY THERE", TextFormat{.font = "title", .size = 20});
  field.setPosition(20.25, 30);
  // One of few glyphs is drawn as it is, with the others.
  holder.add<TextField>(100, 30, "OK", TextFormat{.font = "title", .size = 20}).setPosition(10, 120);
  const auto live = [this] {
    Renderer fresh;
    stage.render(fresh);
    return fresh.readPixels();
  };
  const auto drawsAsLive = [&](int frames, int made, const char* when) {
    for (int frame = 0; frame < frames; ++frame) {
      const platform::Bitmap expected = live();
      render();
      ASSERT_LE(worstDifference(picture, expected, picture.width), 1) << when << " in frame " << frame;
    }
    EXPECT_EQ(renderer.textPicturesMade(), made) << when;
  };
  drawsAsLive(9, 0, "coming to rest");
  drawsAsLive(3, 1, "still");
  field.x += 3;
  field.y -= 7;
  drawsAsLive(3, 1, "moved by whole pixels");
  field.text = "CHANGED TO STAY HERE";
  drawsAsLive(12, 2, "changed");
  field.format.color = 0xFFD000;
  drawsAsLive(12, 3, "of another colour");
  field.alpha = 0.5;
  drawsAsLive(12, 3, "faded");
  field.alpha = 1;
  holder.clipRect = Rect{0, 0, 120, 200};
  drawsAsLive(12, 3, "cut by its clip");
  // Held still, it is drawn into the kept picture, and afresh in the box of what moves over it.
  holder.clipRect.reset();
  auto& mover = holder.add<Quad>(20, 20, GREEN);
  mover.movesWhileStill = true;
  mover.y = 35;
  holder.holdStill();
  for (int frame = 0; frame < 14; ++frame) {
    mover.x = 30 + 9 * frame;
    drawsAsLive(1, 3, "held still");
  }
  // Its picture is kept meanwhile, as while it is hidden: drawn again, it is drawn from it.
  holder.holdStill(false);
  drawsAsLive(12, 3, "drawn live again");
  field.visible = false;
  drawsAsLive(30, 3, "hidden");
  field.visible = true;
  drawsAsLive(3, 3, "shown again");
}

// Pictures are kept of sixty-four texts at most: once as many are kept, a text not drawn for longest makes
// room for a new one, but one drawn in the frame before does not.
TEST_F(Drawing, TheTextPictureNotDrawnForLongestMakesRoomForANewOne) {
  addBakedFonts(stage.fonts);
  const auto texts = [&](int count, const char* words) {
    std::vector<TextField*> fields;
    for (int index = 0; index < count; ++index) {
      fields.push_back(&stage.add<TextField>(76, 12, fmt::format("{} {}", words, index),
                                             TextFormat{.font = "text", .size = 6}));
      fields.back()->setPosition(static_cast<double>(index / 16 * 80), static_cast<double>(index % 16 * 12));
    }
    return fields;
  };
  const auto frames = [this](int count) {
    for (int frame = 0; frame < count; ++frame) stage.render(renderer);
  };
  const std::vector<TextField*> first = texts(64, "FIRST OF MANY");
  frames(80);
  EXPECT_EQ(renderer.textPicturesMade(), 64);
  // While they are all drawn, a new one waits; once they are not, it takes the room of one.
  const std::vector<TextField*> second = texts(1, "SECOND TO COME");
  frames(20);
  EXPECT_EQ(renderer.textPicturesMade(), 64);
  for (TextField* field : first) field->visible = false;
  frames(20);
  EXPECT_EQ(renderer.textPicturesMade(), 65);
}

// A text is drawn from a picture once it has been drawn the same for ten frames running: one not drawn in a
// frame counts anew.
TEST_F(Drawing, ATextNotDrawnForAFrameCountsItsFramesAnew) {
  addBakedFonts(stage.fonts);
  auto& field = stage.add<TextField>(280, 60, "COUNTED AGAIN", TextFormat{.font = "title", .size = 20});
  const auto frames = [this](int count) {
    for (int frame = 0; frame < count; ++frame) stage.render(renderer);
  };
  frames(9);
  field.visible = false;
  frames(1);
  field.visible = true;
  frames(9);
  EXPECT_EQ(renderer.textPicturesMade(), 0);
  frames(1);
  EXPECT_EQ(renderer.textPicturesMade(), 1);
}

TEST_F(Drawing, TheGlyphCacheIsEmptiedWhenItHasGrownAndTextStaysTheSame) {
  addBakedFonts(stage.fonts);
  stage.add<TextField>(100, 50, "Hello", TextFormat{.font = "text", .size = 30});
  render();
  const platform::Bitmap before = picture;
  for (int size = 130; size < 256; ++size)
    renderer.glyphs().get(stage.fonts.get("title")->face, U'W', size, 0);
  for (int frame = 0; frame < 200; ++frame) stage.render(renderer);
  render();
  EXPECT_EQ(renderer.glyphs().size(), 4);
  EXPECT_TRUE(picture.pixels == before.pixels);
}

// The page made while a screen waits is the one that glyphs take once the last is full, and glyphs on it
// draw as on a page made for them.
TEST_F(Drawing, AGlyphPageMadeAheadIsTheNextPageTaken) {
  addBakedFonts(stage.fonts);
  render();
  renderer.prepareGlyphPage();
  const platform::GpuTexture* spare = renderer.glyphs().sparePage();
  ASSERT_NE(spare, nullptr);
  renderer.prepareGlyphPage();
  EXPECT_EQ(renderer.glyphs().sparePage(), spare) << "one spare at a time";

  const auto& face = stage.fonts.get("title")->face;
  for (int size = 130; renderer.glyphs().pageCount() < 2; ++size) renderer.glyphs().get(face, U'W', size, 0);
  EXPECT_EQ(renderer.glyphs().sparePage(), nullptr);
  EXPECT_EQ(renderer.glyphs().get(face, U'M', 120, 0).page, spare);

  stage.add<TextField>(300, 200, "Mo", TextFormat{.font = "title", .size = 120});
  render();
  Renderer fresh;
  stage.render(fresh);
  EXPECT_TRUE(fresh.readPixels().pixels == picture.pixels);
}

}  // namespace
}  // namespace engine
