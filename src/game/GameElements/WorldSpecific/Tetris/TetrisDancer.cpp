/*
 * Steps through a fixed list of clips, where the end of one clip starts the next. The constructor
 * hooks animationOver() to the clip's end, and update() drives the clip, so it drives the routine
 * too. After the last clip the dancer is marked for removal and the world is told to close the
 * doors.
 */
#include "game/GameElements/WorldSpecific/Tetris/TetrisDancer.h"

#include <algorithm>
#include <array>

#include "game/Shortcuts.h"
#include "game/States/GameStates/TetrisGameState.h"

namespace game {
namespace {

constexpr std::array ROUTINE{"russian_1_start",    "russian_1_dance_01", "russian_1_dance_02",
                             "russian_1_dance_03", "russian_1_dance_04", "russian_1_dance_02",
                             "russian_1_dance_03", "russian_1_dance_04"};
constexpr std::size_t GIFT_STEP = 4;
constexpr Vec2 GIFT_OFFSET{19, 44};  // In the middle of the doorway, at his boots.
constexpr double HEADROOM = 14;      // Of his clips, above the doorway.
constexpr double EXIT_FRAMES = 5;

}  // namespace

TetrisDancer::TetrisDancer(TetrisGameState& world, Vec2 doorway)
    : GameObject("tetris_dancer", Constants::PLATFORM_Z),
      world_(world),
      anim_(view.add<ActorAnimation>("Tetris", ROUTINE.front())) {
  setPosition(doorway);
  anim_.alignPivot(HAlign::center, VAlign::top);
  anim_.setPosition(GIFT_OFFSET.x, -HEADROOM);
  anim_.onAnimationComplete.add(*this, [this](std::string_view) { animationOver(); });
}

void TetrisDancer::update(Seconds timeDelta) {
  const bool leaving = step_ + 1 == ROUTINE.size();
  // Fades him out over the end of the last clip: with 2 frames left, alpha is 2 / 5 = 0.4.
  if (leaving) view.alpha = std::min((anim_.numFrames() - anim_.currentFrame()) / EXIT_FRAMES, 1.0);
  anim_.update(timeDelta);
}

void TetrisDancer::animationOver() {
  if (++step_ == ROUTINE.size()) {
    kill = true;
    return world_.closeDoors();
  }
  anim_.play(ROUTINE.at(step_));
  // Step 4 is the first "dance_04"; the second, at step 7, throws nothing.
  if (step_ != GIFT_STEP) return;
  world_.createPowerUp(position() + GIFT_OFFSET, Drop::random);
  playSound("tetris_powerup");
}

}  // namespace game
