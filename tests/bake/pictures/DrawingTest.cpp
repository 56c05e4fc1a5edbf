/*
 * Draws small SVG sources and checks where the trimmed cels lie, how large they are and what
 * colour their first pixel has. Each test goes through the fixture's sprites(), which gives
 * sprites in the order of the source, so made[0] is the first clip or picture. Shapes are plain
 * rectangles at density 1 where places are compared, so one SVG unit is one pixel and the expected
 * numbers can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "bake/pictures/ArtFolder.h"

namespace bake {
namespace {

using testing::ElementsAre;

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

/// Each cel as "left,top widthxheight".
std::vector<std::string> places(const Sprite& sprite) {
  std::vector<std::string> places;
  places.reserve(sprite.cels.size());
  for (const auto& cel : sprite.cels) {
    places.push_back(fmt::format("{},{} {}x{}", cel.left, cel.top, cel.image.width(), cel.image.height()));
  }
  return places;
}

// This is the corner of the trimmed cel and not of the canvas, so it is a drawn pixel even when
// the shape lies further in. A sprite without cels throws here.
Pixel corner(const Sprite& sprite) { return sprite.cels.at(0).image.at(0, 0); }

using Drawings = ArtFolder;

TEST_F(Drawings, TracksReachIntoARigAndTurnAboutItsPivots) {
  const auto made = sprites(R"(
    <defs>
      <g id="arm" pivot="0 2"><rect width="6" height="2"/></g>
      <rect id="fist" width="2" height="2"/>
      <g id="rig"><g id="left" at="4 10"><use href="#arm"/></g><g id="right" show="0"><use href="#arm"/></g></g>
    </defs>
    <clip name="a" size="20 20" density="1" frames="4"><use href="#rig"/>
      <tracks>
        left/arm turn 0: 0 | 1: -90 | 2: 0
        left/arm swap 2: fist
        rig      x    2: 0 | 3: 5
        rig      move 2: 0 | 3: 1 1
        tail?    turn 5
      </tracks>
    </clip>)");
  // In frame 1 the arm turns by -90 about 0 2: its 6 by 2 box becomes x -2 to 0 and y -4 to 2, and
  // the offset 4 10 moves it to 2,6. From frame 2 the fist stands in for the arm. In frame 3, x 5
  // and move 1 1 add up to 4 + 5 + 1 = 10 and 10 + 1 = 11. The track for tail? finds no such part
  // and is passed over because of its question mark.
  EXPECT_THAT(places(made[0]), ElementsAre("4,10 6x2", "2,6 2x6", "4,10 2x2", "10,11 2x2"));
}

TEST_F(Drawings, AOneOffClipEndsOnItsLastKeyAndALoopStopsShortOfIt) {
  const auto made = sprites(R"(
    <template id="slide">
      <clip name="$name" size="20 1" density="1" frames="6" hold="2" loop="$loop"><rect width="1" height="1"/></clip>
    </template>
    <for name="once round" loop="false true"><use href="#slide"><tracks>. x 0 | 12 linear</tracks></use></for>)");
  // Six frames with a hold of 2 give cels at frames 0, 2 and 4. The one-off clip spreads its keys
  // over 4 frames, so x is 0, 6 and 12. The loop spreads them over all 6, so x is 0, 4 and 8, and
  // 12 would fall on the restart.
  EXPECT_THAT(places(made[0]), ElementsAre("0,0 1x1", "6,0 1x1", "12,0 1x1"));
  EXPECT_THAT(places(made[1]), ElementsAre("0,0 1x1", "4,0 1x1", "8,0 1x1"));
}

TEST_F(Drawings, SkinsChangeValuesGradientsAndPartsDeepInAnIncludedRig) {
  write("common/rig.svg", R"svg(
    <linearGradient id="cloth"><stop stop-color="$dye"/></linearGradient>
    <g id="rig"><default dye="#f00"/><g id="hat" at="3 3"><rect width="2" height="2" fill="url(#cloth)"/></g></g>
    <skin id="blue" dye="#00f"/>
    <skin id="tall" skin="blue"><g id="hat"><g scale="1 2"><use href="#hat" at="-3 -3"/></g></g></skin>)svg");
  // This file has a green gradient with the same id as the one in the rig. The rig has to keep
  // using its own, so plain comes out red.
  const auto made = sprites(R"(<include href="common/rig.svg"/>
    <linearGradient id="cloth"><stop stop-color="#0f0"/></linearGradient>
    <picture name="plain" size="9 9" density="1"><use href="#rig"/></picture>
    <picture name="tall" size="9 9" density="1"><use href="#rig" skin="tall"/></picture>)");
  EXPECT_EQ(corner(made[0]), RED);
  EXPECT_EQ(corner(made[1]), BLUE);
  // The new hat keeps the place 3 3 of the one it replaces. Inside it, #hat means the replaced
  // hat: the -3 -3 brings it to the origin, where the scale makes 2 by 2 into 2 by 4 without
  // shifting it.
  EXPECT_THAT(places(made[1]), ElementsAre("3,3 2x4"));
}

TEST_F(Drawings, PaintComesFromClassesAttributesTintsAndClipPaths) {
  // The sources below don't include this file, so its class and its value have to reach them from
  // common/style.svg without being asked for.
  write("common/style.svg", R"(<let hot="#f00"/><style>.hot { fill: $hot }</style>)");
  const auto made = sprites(R"svg(
    <rect id="dot" width="2" height="2"/>
    <clipPath id="window"><g at="1 0"><use href="#dot" at="0 2"/></g></clipPath>
    <template id="icon"><picture name="$name" size="4 4" density="1"><slot/></picture></template>
    <use href="#icon" name="class"><use href="#dot" class="hot"/></use>
    <use href="#icon" name="attribute"><use href="#dot" class="hot" fill="#00f"/></use>
    <use href="#icon" name="tint"><use href="#dot" class="hot" tint="#00f"/></use>
    <use href="#icon" name="faded"><use href="#dot" class="hot" opacity=".2"/></use>
    <use href="#icon" name="clipped"><rect width="4" height="4" clip-path="url(#window)"/></use>)svg");
  EXPECT_EQ(corner(made[0]), RED);
  EXPECT_EQ(corner(made[1]), BLUE);
  EXPECT_EQ(corner(made[2]), BLUE);
  // An opacity of .2 gives alpha 0.2 * 255 = 51, and red is stored multiplied by it, so it is 51
  // too.
  EXPECT_EQ(corner(made[3]), (Pixel{51, 0, 0, 51})) << "premultiplied";
  // The clip path is the 2 by 2 dot moved by 1 0 and then 0 2, and it leaves just that part of the
  // 4 by 4 rectangle.
  EXPECT_THAT(places(made[4]), ElementsAre("1,2 2x2"));
}

TEST_F(Drawings, AScatterStandsStillThroughAClipAndChangesWithItsSeed) {
  const auto made = sprites(R"(<for s="1 2"><clip name="sky$s" size="40 40" frames="2">
    <scatter count="9" area="0 0 40 40" seed="$s"><circle r="${rand(1,3)}"/></scatter></clip></for>)");
  // Equal bytes in both frames show that the random radii and places are not drawn afresh for each
  // frame. The second sky differs in its seed alone.
  EXPECT_EQ(made[0].cels[0].image.bytes(), made[0].cels[1].image.bytes());
  EXPECT_NE(made[0].cels[0].image.bytes(), made[1].cels[0].image.bytes());
}

}  // namespace
}  // namespace bake
