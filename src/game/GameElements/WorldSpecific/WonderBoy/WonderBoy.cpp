/*
 * Runs the boy as a small state machine: a run takes him off the screen, a wait holds him there,
 * and comeBack() turns him round and chooses the next run and gait. Difficulty feeds his speed,
 * his waits and the pace of his axes. In the duel the same states serve a fixed script, in which
 * `velX_` is both his speed and the count of passes still to come. update() moves him first and
 * then lets him throw.
 */
#include "game/GameElements/WorldSpecific/WonderBoy/WonderBoy.h"

#include "game/Constants.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/GameStates/WonderBoyGameState.h"

namespace game {
namespace {

constexpr double PICTURE_SCALE = 0.5;
constexpr double RIGHT_TURN = Constants::STAGE_WIDTH + WonderBoy::MARGIN;
constexpr double LEFT_TURN = -WonderBoy::MARGIN;

// Speeds in units a frame at 30 a second, less this much for each step of difficulty.
constexpr double RUN_SPEED = 5.4;
constexpr double SKATING_SPEED = 8.4;
constexpr double SPEED_PER_DIFFICULTY = 0.2;

// Frames at 30 a second.
constexpr int WAIT_BASE = 100;
constexpr int WAIT_SPREAD = 80;
constexpr int WAIT_PER_DIFFICULTY = 8;
constexpr int SHOT_BASE = 32;
constexpr int SKATING_SHOT_BASE = 26;
constexpr int SHOT_SPREAD = 16;
constexpr double SHOT_PER_DIFFICULTY = 1.4;
constexpr int SHOT_FLOOR = 5;
constexpr double QUICK_SECOND_CHANCE = 0.2;
constexpr int QUICK_SECOND_SPREAD = 10;

constexpr double SHORT_RUN_MIDDLE = 240;
constexpr double SHORT_RUN_SPREAD = 100;

// Gaits by difficulty: the run below this, skating below the next, the olli below the last.
constexpr int RUNS_BELOW = 3;
constexpr int SKATES_BELOW = 6;
constexpr int OLLIES_BELOW = 9;
constexpr double MIDDLE_LONG_CHANCE = 0.6;
constexpr double MIDDLE_RUN_CHANCE = 0.5;
constexpr double HIGH_LONG_CHANCE = 0.4;
constexpr double HIGH_RUN_CHANCE = 0.333;
constexpr double HIGH_SKATING_CHANCE = 0.5;

// The duel.
constexpr double WALK_IN_SPEED = 1.1;
constexpr int WALK_IN_DIFFICULTY = 30;
constexpr double STANDOFF_LEFT = Constants::STAGE_WIDTH * 0.35;
constexpr double STANDOFF_RIGHT = Constants::STAGE_WIDTH * 0.65;
constexpr int STANDOFF_TIME = frames(120);
constexpr double DRAW_SPEED = 10;
constexpr double SLOWING_PER_PASS = 0.6;
constexpr int EASY_DUEL_DIFFICULTY = 12;
constexpr int HARD_DUEL_DIFFICULTY = 16;
constexpr int COOP_DUEL_DIFFICULTY = 20;
constexpr double HUSHED_MUSIC = 0.05;
constexpr Seconds HUSH_TIME = 0.1s;
constexpr Seconds MUSIC_BACK_TIME = 1s;

constexpr std::string_view clipOf(Gait gait, bool adventureBoy) {
  // This look has no skating or olli clip, so those gaits show the run, though animate() still
  // gives them their own speeds.
  if (adventureBoy) return gait == Gait::idle ? "adventureisland_idle" : "adventureisland_run";
  switch (gait) {
    case Gait::run: return "wonderboy_run";
    case Gait::skating: return "wonderboy_skating";
    case Gait::olli: return "wonderboy_olli";
    default: return "wonderboy_idle";
  }
}

}  // namespace

WonderBoy::WonderBoy(WonderBoyGameState& level, const Params& params)
    : GameObject("wonderboy", Constants::WORLD_CHARACTER_Z),
      levelX(params.levelX),
      levelXCoop(params.levelXCoop),
      island_(level),
      anim_("WonderBoy", clipOf(Gait::run, params.adventureBoy)),
      adventureBoy_(params.adventureBoy),
      difficulty_(params.difficulty) {
  anim_.setScale(PICTURE_SCALE);
  anim_.show(clipOf(Gait::run, adventureBoy_), true);
  // His place is the middle of his top edge.
  anim_.y = anim_.height() / 2;
  view.addChild(anim_);
  y = params.y;

  startOn(rng().chance(0.5));
  activateLong();
  if (difficulty_ < RUNS_BELOW) {
    animateRun();
  } else if (difficulty_ < SKATES_BELOW) {
    animateSkating();
  } else if (difficulty_ < OLLIES_BELOW) {
    animateOlli();
  }
  drawTimeToRun();
  // Drawn after the gait is chosen, because a skater throws from a shorter base time.
  drawTimeToShoot();
  if (levelX) {
    // animateRun() sets the normal running speed, so the walk-in speed has to be written after it.
    animateRun();
    timeToRun_ = 0;
    firstCrazyTime_ = true;
    velX_ = WALK_IN_SPEED;
    difficulty_ = WALK_IN_DIFFICULTY;
  }
}

void WonderBoy::startOn(bool left) {
  x = left ? LEFT_TURN : RIGHT_TURN;
  inverted = !left;
}

void WonderBoy::activateShort() {
  state = RunnerState::shortRun;
  // Lands between 140 and 340, where a short run turns back.
  posToRun_ = SHORT_RUN_MIDDLE + rng().between(-SHORT_RUN_SPREAD, SHORT_RUN_SPREAD);
}

void WonderBoy::animate(Gait gait) {
  anim_.show(clipOf(gait, adventureBoy_), true);
  currentAnim_ = gait;
  if (gait == Gait::skating) velX_ = SKATING_SPEED - SPEED_PER_DIFFICULTY * difficulty_;
  // At difficulty 5 he runs at 5.4 - 1 = 4.4 and skates at 8.4 - 1 = 7.4. The idle gait leaves the
  // speed alone.
  if (gait == Gait::run || gait == Gait::olli) velX_ = RUN_SPEED - SPEED_PER_DIFFICULTY * difficulty_;
}

void WonderBoy::drawTimeToRun() {
  // At difficulty 5 this gives 60 to 139 frames. In the duel he turns back without a pause.
  timeToRun_ = levelX ? 0 : rng().below(WAIT_SPREAD) + WAIT_BASE - WAIT_PER_DIFFICULTY * difficulty_;
}

void WonderBoy::drawTimeToShoot() {
  const int base = currentAnim_ == Gait::skating ? SKATING_SHOT_BASE : SHOT_BASE;
  timeToShoot_ =
      static_cast<int>(rng().next() * SHOT_SPREAD + base - SHOT_PER_DIFFICULTY * difficulty_) + SHOT_FLOOR;
}

void WonderBoy::update(Seconds timeDelta) {
  // One who comes back moves in the same frame.
  if (state == RunnerState::waiting) comeBack();
  switch (state) {
    case RunnerState::longRun: runLong(); break;
    case RunnerState::shortRun: runShort(); break;
    case RunnerState::idle: stand(); break;
    default: break;
  }
  shoot();
  anim_.update(timeDelta);
}

void WonderBoy::comeBack() {
  // With `stopRunning` set he stays in the waiting state, off the screen.
  if (stopRunning || ++contToStartRunning_ < frames(timeToRun_)) return;
  contToStartRunning_ = 0;
  drawTimeToRun();
  inverted = !inverted;
  contToShoot = 0;
  if (levelX) {
    // From the draw at 10 the speed falls to 9.4, 8.8 and so on. The fourteenth return still runs,
    // at 1.6; the fifteenth would make it 1.0, below the walk-in speed, and ends the duel.
    velX_ -= SLOWING_PER_PASS;
    if (velX_ > WALK_IN_SPEED) return activateLong();
    state = RunnerState::end;
    if (adventureBoy_) island_.onBoysEnded();
  } else if (difficulty_ < RUNS_BELOW) {
    activateLong();
    animateRun();
  } else if (difficulty_ < SKATES_BELOW) {
    rng().chance(MIDDLE_LONG_CHANCE) ? activateLong() : activateShort();
    rng().chance(MIDDLE_RUN_CHANCE) ? animateRun() : animateSkating();
  } else {
    rng().chance(HIGH_LONG_CHANCE) ? activateLong() : activateShort();
    // A third of the returns run, and the rest split evenly, so the three gaits are about equally
    // likely.
    if (rng().chance(HIGH_RUN_CHANCE)) {
      animateRun();
    } else {
      rng().chance(HIGH_SKATING_CHANCE) ? animateSkating() : animateOlli();
    }
  }
}

bool WonderBoy::advance() {
  x += facingRight() ? perFrame(velX_) : -perFrame(velX_);
  // Only the side he faces counts, so he can start at or beyond the other edge without being taken
  // for gone.
  return facingRight() ? x >= RIGHT_TURN : x <= LEFT_TURN;
}

void WonderBoy::runLong() {
  if (levelX && firstCrazyTime_ && x > STANDOFF_LEFT && x < STANDOFF_RIGHT) return standOff();
  if (advance()) state = RunnerState::waiting;
}

void WonderBoy::runShort() {
  advance();
  // Once past the turning point he leaves as a long run, by the side he came in from.
  if (facingRight() ? x < posToRun_ : x > posToRun_) return;
  inverted = !inverted;
  activateLong();
}

void WonderBoy::standOff() {
  firstCrazyTime_ = false;
  velX_ = 0;
  // Two heroes quicken the axes only where one would already face the quicker pace.
  difficulty_ = !Main::hard ? EASY_DUEL_DIFFICULTY : levelXCoop ? COOP_DUEL_DIFFICULTY : HARD_DUEL_DIFFICULTY;
  animate(Gait::idle);
  state = RunnerState::idle;
  contIdle_ = 0;
  // Both boys stop, but only this one handles the music and the start of the fight, so the level
  // hears of each once.
  if (!adventureBoy_ || stopRunning) return;
  island_.changeMusicVolume(HUSHED_MUSIC, HUSH_TIME);
  island_.gameJuggler.delayCall(*this, HUSH_TIME, [] { playSound("wonderboy_western"); });
}

void WonderBoy::stand() {
  if (++contIdle_ <= STANDOFF_TIME) return;
  animateRun();
  activateLong();
  // Must follow animateRun(), which at difficulty 12 would leave him at 5.4 - 2.4 = 3.
  velX_ = DRAW_SPEED;
  if (!adventureBoy_ || stopRunning) return;
  island_.changeMusicVolume(1, MUSIC_BACK_TIME);
  island_.startFight();
}

void WonderBoy::shoot() {
  const bool running = state == RunnerState::longRun || state == RunnerState::shortRun;
  // The counter comes last in the test, so it advances only while he runs on the screen; time
  // spent waiting or standing brings no axe nearer.
  if (!running || x < 0 || x > Constants::STAGE_WIDTH || ++contToShoot < frames(timeToShoot_)) return;
  contToShoot = 0;
  drawTimeToShoot();
  // One throw in five is followed by another within 1 to 10 frames, whatever the difficulty, if he
  // is still on the screen.
  if (rng().chance(QUICK_SECOND_CHANCE)) timeToShoot_ = 1 + rng().below(QUICK_SECOND_SPREAD);
  island_.createAxe({x, y + THROW_HEIGHT}, inverted);
}

}  // namespace game
