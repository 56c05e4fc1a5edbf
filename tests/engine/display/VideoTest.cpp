/*
 * Steps a juggler through a three-frame clip and counts end signals to check pausing, skipping and
 * playing an empty texture.
 */
#include <gmock/gmock.h>

#include "engine/display/DisplayFixtures.h"
#include "engine/display/Video.h"

namespace engine {
namespace {

struct Videos : testing::Test {
  Video& play(const Texture& clip) {
    // Emplacing destroys the former video, so a reference from an earlier call is dead.
    video.emplace(juggler, clip).onEnd.add(*video, [this] { ++ends; });
    return *video;
  }

  Juggler juggler;
  Texture threeFrames = squaresAtlas().getTexture("blink");
  std::optional<Video> video;
  int ends = 0;
};

TEST_F(Videos, StandStillWhilePausedAndEndAfterTheirLastFrame) {
  Video& film = play(threeFrames);
  advance(juggler, 2);
  film.pause();
  advance(juggler, 50);
  EXPECT_EQ(film.texture, threeFrames.withFrame(1));
  film.resume();
  // The 50 paused steps count for nothing: after 2 and 3 the sixth ends it.
  advance(juggler, 3);
  EXPECT_EQ(ends, 0);
  advance(juggler, 1);
  EXPECT_EQ(ends, 1);
}

TEST_F(Videos, EndOnceWhenSkippedOrMissing) {
  play(threeFrames).skip();
  advance(juggler, 20);
  EXPECT_EQ(ends, 1);
  play({});
  advance(juggler, 20);
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace engine
