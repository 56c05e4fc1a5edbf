/*
 * Checks the Pong levels: the ball and its goals, the paddles, the cell quotas of the waves, and
 * the finale, which is a match to twenty goals. The ordinary tests enter a level whose waves are
 * refused and place the ball or hold a key by hand. The finale tests first play through the
 * opening until the match has started, since the hero's paddle answers to him from then on. Goals
 * are forced by putting the ball at an edge of the court.
 */
#include <gmock/gmock.h>

#include "engine/display/TextField.h"
#include "game/GameElements/Clonocells/ClonocelulaMenor.h"
#include "game/GameElements/Items/Fruit.h"
#include "game/GameElements/Items/PowerUp.h"
#include "game/Levels/PongWorld/Level_008.h"
#include "game/Levels/PongWorld/Level_010.h"
#include "game/Main.h"
#include "game/Sandbox.h"

namespace game {
namespace {

using Finale = Levels::PongWorld::Level_010;

struct PongTest : SandboxTest {
  PongGameState& court() { return session.screen<PongGameState>(); }
  Finale& finale() { return session.screen<Finale>(); }

  // A level whose waves are refused, once its ball is in play.
  void enter(int number) {
    // The ball is awaited first, as the level is then fully in play. Cells that came before the
    // waves were refused are marked, and the last frame gives them time to go.
    session.level(World::Pong, number);
    session.until([&] { return court().ballCreated; });
    court().clonoJuggler.purge();
    court().cantCels = 1000;
    court().forEachCell([](Clonocelula& cell) { cell.kill = true; });
    session.frames(1);
  }

  // The ball leaves by that side: in the next frame, or in the one after if it is put back into the court.
  void score(PongBall& ball, int side) {
    const int goals = court().scoreOne + court().scoreTwo;
    session.until([&] {
      // Asked before the ball is moved again, so the ball that has just been served is left alone.
      if (court().scoreOne + court().scoreTwo > goals) return true;
      // The side names who gets the goal: LEFT_SIDE puts the ball at 475, by the right edge, and
      // scoreOne goes up.
      ball.x = side == PongBall::LEFT_SIDE ? 475 : 5;
      return false;
    });
  }
};

// Numbers the four diagonals in the order in which they are served, with y growing downwards: 0 is
// right and down, 1 left and up, 2 right and up, 3 left and down. The next serve is therefore the
// number plus one, modulo 4.
int headingOf(const PongBall& ball) {
  const Vec2 v = ball.velocity;
  if (v.x > 0) return v.y > 0 ? 0 : 2;
  return v.y < 0 ? 1 : 3;
}

TEST_F(PongTest, AGoalCountsForTheSideOppositeAndServesTheNextDiagonalFromTheMiddle) {
  enter(2);
  PongBall& ball = *court().ball;
  EXPECT_EQ(std::abs(ball.velocity.x), 64 + 7.5 * court().difficulty);
  for (int goal = 1; goal <= 4; ++goal) {
    const int before = headingOf(ball);
    // Odd goals go to the right and even ones to the left, so four goals leave the match at 2 to
    // 2.
    const int side = goal % 2 == 0 ? PongBall::LEFT_SIDE : PongBall::RIGHT_SIDE;
    score(ball, side);
    EXPECT_EQ(headingOf(ball), (before + 1) % 4);
    EXPECT_NEAR(ball.x, 240, 4);
    EXPECT_GE(ball.y, 28);
    EXPECT_LE(ball.y, 160);
  }
  EXPECT_EQ(court().scoreOne, 2);
  EXPECT_EQ(court().scoreTwo, 2);
  // Goals in an ordinary level bring no points.
  EXPECT_EQ(court().currentLevelData.getScore(0), 0);
  EXPECT_TRUE(court().worldFeatHolds()) << "the match is tied";
}

TEST_F(PongTest, AHeldUpMovesTheLeftPaddleWhichNeverLeavesTheCourt) {
  enter(3);
  PongPaddle& paddle = *court().paddleOne;
  session.press(PadControl::DPAD_UP);
  // The step is measured from the third frame on, when the paddle is already moving.
  session.frames(2);
  const double before = paddle.y;
  session.frames(1);
  EXPECT_DOUBLE_EQ(before - paddle.y, 2.5);
  // At 2.5 a frame this is 500 units of travel, more than the paddle has, so it must stop at the
  // limit.
  session.frames(200);
  EXPECT_EQ(paddle.y, PongPaddle::TOP);
  session.release(PadControl::DPAD_UP);
  session.press(PadControl::DPAD_DOWN);
  session.frames(200);
  EXPECT_EQ(paddle.y, PongPaddle::BOTTOM);
}

TEST_F(PongTest, TheBallSplitsTheCellsThatItCrossesAndFliesOn) {
  enter(2);
  PongBall& ball = *court().ball;
  ball.setPosition({200, 150});
  // Flies level to the right, straight at the cell 40 units away, which comes towards it.
  ball.velocity = {ball.speed(), 0};
  court().createCell(CellKind::media, {.startingDirection = Direction::left, .x = 240, .y = 150});
  EXPECT_LT(framesUntil([&] { return court().clonocelulaMenorPool.liveCount() == 2; }), 60);
  session.frames(30);
  EXPECT_EQ(court().clonocelulaMediaPool.liveCount(), 0);
  EXPECT_EQ(court().ball, &ball) << "on its way";
  // The hit takes no speed from the ball and does not turn it.
  EXPECT_EQ(ball.velocity.x, ball.speed());
}

TEST_F(PongTest, TheHerosPaddleTakesDedesLookInHisPyjamas) {
  for (const auto& [pyjama, look] :
       {std::pair{Pyjama::classic, PaddleKind::tobrino}, std::pair{Pyjama::classic_dede, PaddleKind::dede},
        std::pair{Pyjama::dragonball1_dede, PaddleKind::dede},
        std::pair{Pyjama::cuphead1_dede, PaddleKind::dede},
        std::pair{Pyjama::cuphead1, PaddleKind::tobrino}}) {
    data().currentPyjama = pyjama;
    enter(2);
    // The look asked for is the same in each case; the pyjama, set before the level opens, decides
    // which one the paddle takes.
    court().paddleOne->colorize(PaddleKind::tobrino);
    EXPECT_EQ(court().paddleOne->kind(), look) << toText(pyjama);
    session.frames(20);
    EXPECT_EQ(court().paddleOne->currentAnimation(), fmt::format("{}_paleta_idle", look));
  }
}

struct Quota {
  int level;
  Difficulty difficulty;
  int cantCels;
  int cantCamadas;
};

TEST_F(PongTest, TheHardDifficultiesAddTheirCellsAndWaves) {
  for (const Quota& expected : {Quota{1, Difficulty::easy, 4, 2}, Quota{2, Difficulty::easy, 10, 1},
                                Quota{2, Difficulty::normal, 12, 2}, Quota{5, Difficulty::hardcore, 40, 2},
                                Quota{7, Difficulty::normal, 22, 0}, Quota{8, Difficulty::easy, 1, 2},
                                Quota{8, Difficulty::normal, 1, 3}}) {
    data().difficulty = expected.difficulty;
    // The numbers are read as soon as the level has opened, so the difficulty has to be set
    // before.
    session.level(World::Pong, expected.level);
    EXPECT_EQ(court().cantCels, expected.cantCels) << expected.level;
    EXPECT_EQ(court().cantCamadas, expected.cantCamadas) << expected.level;
  }
}

struct LaterWave {
  int level;
  Difficulty difficulty;
  int wave;  // Of those after the first, from 0.
  int quota;
};

// The level is played by clearing its cells as they come, and the dialogue by tapping.
TEST_F(PongTest, TheLaterWavesHaveTheirQuotasOnEachDifficulty) {
  for (const LaterWave& expected :
       {LaterWave{1, Difficulty::easy, 1, 2}, LaterWave{1, Difficulty::normal, 1, 4},
        LaterWave{2, Difficulty::hardcore, 1, 4}, LaterWave{3, Difficulty::easy, 0, 6},
        LaterWave{3, Difficulty::hardcore, 0, 10}, LaterWave{6, Difficulty::normal, 0, 4},
        LaterWave{8, Difficulty::normal, 2, 4}, LaterWave{9, Difficulty::easy, 2, 12}}) {
    data().difficulty = expected.difficulty;
    session.level(World::Pong, expected.level);
    session.until([&] {
      if (court().chatAwaitsTap()) session.push(PadControl::START);
      court().forEachCell([](Clonocelula& cell) { cell.kill = true; });
      // The wave counter is 0 during the first wave, so later wave 0 is reached at 1. Waiting for
      // a cell as well makes sure that the wave has begun and its quota is in place.
      return court().nCamada == expected.wave + 1 && court().nCels > 0;
    });
    EXPECT_EQ(court().cantCels, expected.quota) << expected.level << " " << toText(expected.difficulty);
  }
}

TEST_F(PongTest, TheSpittersLevelNeverDropsABombAndSometimesAFruit) {
  // Unlocked, so that a missing bomb is the level's doing and not the player's progress.
  data().unlockPowerUp(PowerUpId::bomb);
  enter(8);
  auto& level = session.screen<Levels::PongWorld::Level_008>();
  // No frame passes in the loop, so the drops gather in their pools and can be counted afterwards.
  // That some power-ups did fall shows that the check for bombs had something to look at.
  for (int drop = 0; drop < 200; ++drop) {
    level.createPowerUp({240, 100}, Drop::any);
    level.powerUpPool.forEach([](const PowerUp& item) { EXPECT_NE(item.id, Drop::bomb); });
  }
  EXPECT_GT(level.fruitPool.liveCount(), 10);
  EXPECT_GT(level.powerUpPool.liveCount(), 0);
}

// It lands at x 325 and 412. Each rise is 108.75 high, as a bounce takes one whole step of its speed before
// the pull of the next frame slows it, so the cell meets the paddle's face near the top of its second arc.
TEST_F(PongTest, TheFinalesSmallCellMeetsTheRightPaddleAfterItsSecondBounce) {
  session.level(World::Pong, 10);
  Vec2 last;
  session.until([&] {
    // Keeps the last place seen, because the cell may already be gone when the paddle changes its
    // look.
    finale().clonocelulaMenorPool.forEach([&](const Clonocelula& cell) { last = cell.position(); });
    return finale().paddleTwo->kind() == PaddleKind::clono;
  });
  EXPECT_NEAR(last.x, 449.3, 1.2);
  EXPECT_NEAR(last.y, 158.9, 1);
  session.frames(12);
  EXPECT_EQ(finale().clonocelulaMenorPool.liveCount(), 0);
  EXPECT_FALSE(finale().ballCreated) << "the match waits for the hero";

  playUntil([&] { return finale().matchStarted; });
  EXPECT_EQ(finale().hero().state, HeroState::transformed);
  EXPECT_EQ(finale().paddleOne->kind(), PaddleKind::tobrino);
  EXPECT_FALSE(finale().paddleOneAutomated);
}

struct Tuning {
  Difficulty difficulty;
  double paddleVel;
  int scorePerGoal;
  double ballSpeed;
};

TEST_F(PongTest, TheFinalesMatchIsTunedByDifficulty) {
  for (const Tuning& expected :
       {Tuning{Difficulty::easy, 4.95, 1000, 131.5}, Tuning{Difficulty::normal, 6.55, 2500, 154},
        Tuning{Difficulty::hardcore, 6.8, 5000, 161.5}}) {
    data().difficulty = expected.difficulty;
    session.level(World::Pong, 10);
    playUntil([&] { return finale().matchStarted; });
    EXPECT_DOUBLE_EQ(finale().paddleVel, expected.paddleVel);
    EXPECT_EQ(finale().scorePerGoal(), expected.scorePerGoal);
    EXPECT_DOUBLE_EQ(finale().ball->speed(), expected.ballSpeed);
  }
}

TEST_F(PongTest, AfterALostFinaleTheHeroRunsWithoutAWordAndTheMatchStartsAtOnce) {
  // Records the finale as the last level played and lost, which is what shortens its opening.
  data().updateLastLevelAndWorld(10, World::Pong, true);
  session.level(World::Pong, 10);
  session.until([&] { return finale().clonocelulaMenorPool.liveCount() == 1; });
  EXPECT_EQ(framesUntil([&] { return finale().hero().velocity.x != 0; }), 111);
  // Waits without tapping, so a chat that needed a tap would hold the match back.
  session.until([&] { return finale().matchStarted; });
  EXPECT_FALSE(finale().chatAwaitsTap());
  EXPECT_EQ(finale().hero().state, HeroState::transformed);
}

TEST_F(PongTest, InTheFinaleAFingerOnTheLeftOfTheScreenDragsTheHerosPaddle) {
  session.level(World::Pong, 10);
  playUntil([&] { return finale().matchStarted; });
  // Touches are given in window pixels, while the test thinks in stage units.
  const auto pixelOf = [&](Vec2 onStage) { return session.app().stage.toWindow(onStage); };
  session.down(0, pixelOf({30, 200}));
  session.frames(1);
  session.move(0, pixelOf({30, 80}));
  session.frames(120);
  EXPECT_TRUE(finale().paddleOneBeingDragged);
  EXPECT_NEAR(finale().paddleOne->y, 80, 1);
  session.up(0);
  session.frames(10);
  EXPECT_FALSE(finale().paddleOneBeingDragged);
  EXPECT_NEAR(finale().paddleOne->y, 80, 1) << "it stays where it was left";

  // The left quarter ends at 480 / 4 = 120, so a finger at x 300 is outside it.
  session.down(0, pixelOf({300, 250}));
  session.frames(30);
  EXPECT_FALSE(finale().paddleOneBeingDragged) << "only the left quarter drags it";
  session.up(0);
}

TEST_F(PongTest, InTheFinaleTheHerosPaddleGoesOnWithItsLookWhileItRestsOrMoves) {
  session.level(World::Pong, 10);
  playUntil([&] { return finale().matchStarted; });
  PongPaddle& paddle = *finale().paddleOne;
  paddle.y = 150;
  session.until([&] { return paddle.currentAnimation() == "tobrino_paleta_idle"; });
  session.frames(20);
  EXPECT_EQ(paddle.currentAnimation(), "tobrino_paleta_idle");
  // A restart on each frame would keep the animation at frame 0.
  EXPECT_GT(paddle.currentFrame(), 0) << "asked for on every frame, and not started again";

  session.press(PadControl::DPAD_UP);
  session.frames(4);
  EXPECT_EQ(paddle.currentAnimation(), "tobrino_paleta_up");
  EXPECT_GT(paddle.currentFrame(), 0);
  session.release(PadControl::DPAD_UP);
}

TEST_F(PongTest, InTheFinaleADashTakesTheHerosPaddleSixtyUnitsOnceASecond) {
  session.level(World::Pong, 10);
  playUntil([&] { return finale().matchStarted; });
  PongPaddle& paddle = *finale().paddleOne;
  session.frames(30);
  // Leaves room for sixty units in the direction of the dash, so that no limit cuts it short.
  paddle.y = 100;
  session.push(PadControl::R1);
  session.frames(12);
  EXPECT_DOUBLE_EQ(paddle.y, 160);
  EXPECT_EQ(paddle.currentAnimation(), "tobrino_paleta_dash_down");
  // Comes some 12 frames after the first dash and is refused. The next press comes over 30 frames
  // after it and is taken.
  session.push(PadControl::L1);
  session.frames(12);
  EXPECT_DOUBLE_EQ(paddle.y, 160) << "too soon after the last";
  session.frames(10);
  session.push(PadControl::L1);
  session.frames(12);
  EXPECT_DOUBLE_EQ(paddle.y, 100);
}

TEST_F(PongTest, TheCellsPaddleFollowsTheBallThatComesFarthestAndElseDriftsToTheMiddle) {
  session.level(World::Pong, 10);
  playUntil([&] { return finale().matchStarted; });
  // The fifth goal brings the extra ball that the test needs.
  for (int goal = 0; goal < 5; ++goal) score(*finale().ball, PongBall::LEFT_SIDE);
  PongBall& main = *finale().ball;
  PongBall& extra = *finale().extraBalls.at(0);
  PongPaddle& paddle = *finale().paddleTwo;
  // The sign of headingX chooses the way, 1 towards the right paddle and -1 away from it; both
  // balls also move down.
  const auto place = [](PongBall& ball, Vec2 at, double headingX) {
    ball.setPosition(at);
    ball.velocity = {headingX * ball.speed(), ball.speed()};
  };
  place(main, {200, 150}, -1);
  place(extra, {300, 60}, 1);
  paddle.y = 151;
  session.frames(1);
  EXPECT_LT(paddle.y, 151) << "after the farther ball, which comes its way";

  place(main, {200, 150}, -1);
  place(extra, {300, 60}, -1);
  paddle.y = 200;
  session.frames(1);
  // The drift is a quarter of a unit a frame, so the exact value tells it from a chase.
  EXPECT_DOUBLE_EQ(paddle.y, 199.75) << "both go away, so it drifts back";
}

TEST_F(PongTest, TheFinaleIsWonAtTwentyGoalsWithABallMoreAtTheFifthAndTheFourteenth) {
  data().difficulty = Difficulty::easy;
  session.level(World::Pong, 10);
  playUntil([&] { return finale().matchStarted; });
  for (int goal = 1; goal <= 19; ++goal) {
    // Every third goal goes to the right, 6 of the 19, which leaves the left at 13 and short of
    // winning. The extra balls come by the goals of both sides together.
    score(*finale().ball, goal % 3 == 0 ? PongBall::RIGHT_SIDE : PongBall::LEFT_SIDE);
    const std::size_t extra = goal >= 14 ? 2 : goal >= 5 ? 1 : 0;
    EXPECT_EQ(finale().extraBalls.size(), extra) << goal;
  }
  // A goal is worth 1000 on easy, and those of the other side take nothing away: 13 goals make
  // 13,000.
  EXPECT_EQ(finale().currentLevelData.getScore(0), finale().scoreOne * 1000);
  while (finale().matchStarted) score(*finale().ball, PongBall::LEFT_SIDE);
  EXPECT_EQ(finale().scoreOne, Finale::POINTS_TO_WIN);
  EXPECT_EQ(finale().currentLevelData.getScore(0), 20'000);
  EXPECT_EQ(finale().state, LevelState::win);
  // The ball is gone once the match is over, so the loop above asks matchStarted before it touches
  // the ball.
  EXPECT_EQ(finale().ball, nullptr);

  playUntil([&] { return finale().popUpEndAdded; });
  EXPECT_TRUE(data().isPowerUpUnlocked(PowerUpId::bomb));
  EXPECT_TRUE(data().isAchievementUnlocked("Pong_win"));
  EXPECT_FALSE(data().isAchievementUnlocked("Pong_2"));
}

TEST_F(PongTest, InTheFinaleAFreezeHoldsBackTheBigCellsUntilTheThaw) {
  Main::cantPlayers = 2;  // Alone, no power-up drops in the finale, the freeze among them.
  QuickStart::loadLevelAssets(World::Pong, 2);
  Main::startLevel(World::Pong, 10);
  session.frames(1);
  playUntil([&] { return finale().matchStarted; });
  EXPECT_EQ(finale().nCels, 1) << "the first comes as the match starts";

  // Ten seconds at 60 frames each, in which the next cell falls due while the freeze lasts.
  const int thaw = session.app().frame() + 10 * 60;
  session.until([&] {
    if (!finale().celsFreezed) finale().freezeCels();  // It would end early with no cell in sight.
    return session.app().frame() == thaw;
  });
  EXPECT_EQ(finale().cantCels, 3) << "the next one is due";
  EXPECT_EQ(finale().nCels, 1) << "and waits";
  finale().unfreezeCels();
  session.frames(1);
  EXPECT_EQ(finale().nCels, 2);
}

TEST_F(PongTest, TheFinaleLostAtTwentyGoalsOffersNoRevive) {
  session.level(World::Pong, 10);
  playUntil([&] { return finale().matchStarted; });
  // With this much play behind it, the missing offer is due to the finale and not to a short game.
  session.frames(30 * 60);  // Long enough for a revive to be offered.
  while (finale().matchStarted) score(*finale().ball, PongBall::RIGHT_SIDE);
  EXPECT_EQ(finale().state, LevelState::normal) << "until the last words";
  // The loss is declared only during the closing scene, so it is checked after that has played
  // out.
  playUntil([&] { return finale().popUpEndAdded; });
  EXPECT_EQ(finale().state, LevelState::lose);
  EXPECT_FALSE(finale().offersSecondChance());
  EXPECT_FALSE(data().isAchievementUnlocked("anti_special_Pong"));
}

}  // namespace
}  // namespace game
