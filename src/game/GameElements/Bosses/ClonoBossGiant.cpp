/*
 * Runs the cycle of a boss that comes down from above the stage, fires a sweeping ray and leaves
 * again. `act` does one frame of the present phase, and most phases end by their own frame count.
 * Two do not: the descent is ended by a delayed call, and the ray by whoever calls `finishRay`.
 * The eye is open from `wakeUp` until partway through `waitToUp`, and the gates are lowered and
 * raised along with it.
 */
#include "game/GameElements/Bosses/ClonoBossGiant.h"

#include "game/GameElements/Bosses/Tentacles.h"
#include "game/Shortcuts.h"
#include "game/States/GameStates/BossGameState.h"

namespace game {
namespace {

constexpr double HIDDEN_Y = -90;
constexpr double LOWEST_Y = 100;
constexpr int CENTRE_COLUMN = 1;
constexpr Vec2 RAY_OFFSET{0, 65};
constexpr double RISE_ACCELERATION = 6;
constexpr Seconds DESCENT_TIME = 6s;
constexpr Seconds DOWN_ENOUGH_TIME = 2s;  // The cycle goes on while it is still settling.
constexpr Seconds ARRIVAL_SHAKE = 3s;

// In frames at 30 a second.
constexpr int STARTING_TIME = 30;
constexpr int HIDDEN_TIME = 45;
constexpr int WAKING_TIME = 30;
constexpr int STARING_TIME = 15;
constexpr int TREMBLING_TIME = 30;
constexpr int EYE_CLOSES_TIME = 60;
constexpr int LINGERING_TIME = 75;

constexpr double EYE_FPS = 15;
constexpr int FULL_GLARE_FRAME = 9;  // Of the eye's attack.

constexpr std::string_view NAME = "giant";
constexpr Tentacles::Layout TENTACLES{.leftX = 20, .rightX = 185, .top = 127, .frameOffset = 7};

}  // namespace

ClonoBossGiant::ClonoBossGiant(BossGameState& level)
    : ClonoBoss(level, {.name = std::string(NAME),
                        .number = 1,
                        .lives = Constants::BOSS_LIVES_1,
                        .body = hanging(72, 140)}),
      tentacles_(innerSprite_.add<Tentacles>(name, TENTACLES)) {
  static constexpr Breath HEARTBEAT[]{{0.1s, {0.98, 1.04}, Ease::easeOut},
                                      {0.2s, {1, 1}, Ease::easeIn},
                                      {0.2s, {1.02, 0.98}, Ease::easeOut},
                                      {0.2s, {1, 1}, Ease::easeIn}};
  // Index 0 puts the body behind the tentacles and the eye, which are already in the sprite.
  innerSprite_.addChildAt(innerSprite_.add<Image>(texture("clono_giant_body")), 0);
  eye_.fps = EYE_FPS;
  setPosition({Constants::STAGE_WIDTH_HALF, HIDDEN_Y});
  start(HEARTBEAT);
}

std::vector<FirstShown> ClonoBossGiant::firstShownFrames() {
  return {shutEyeOf(NAME), Tentacles::firstShown(NAME, TENTACLES)};
}

void ClonoBossGiant::update(Seconds timeDelta) {
  ClonoBoss::update(timeDelta);
  tentacles_.update(timeDelta);
}

void ClonoBossGiant::act() {
  switch (actionState) {
    case Phase::starting:
      if (waited(STARTING_TIME)) actionState = Phase::waitToDown;
      break;
    case Phase::waitToDown:
      if (waited(HIDDEN_TIME)) goDown();
      break;
    case Phase::openEye:
      if (waited(WAKING_TIME)) wakeUp();
      break;
    case Phase::quiet:
      if (waited(STARING_TIME)) actionState = Phase::trembling;
      break;
    case Phase::trembling:
      trembling = true;
      if (waited(TREMBLING_TIME)) fire();
      break;
    case Phase::raying:
      trembling = true;
      // The picture's own offset is added, so the ray's source shakes with the trembling boss.
      level_.updateRayMoving(position() + RAY_OFFSET + view.position());
      break;
    case Phase::createCels:
      level_.createEsbirrosEnCompuertas();
      actionState = Phase::waitToUp;
      break;
    case Phase::waitToUp: return waitToUp();
    case Phase::goingUp: return rise();
    // Nothing to do each frame: the tween moves it, and the delayed call in `goDown` sets the next
    // phase.
    case Phase::goingDown:
    case Phase::dead: break;
  }
}

void ClonoBossGiant::goDown() {
  // Must be read before `changePosition`, which gives `pos_` its first column.
  const bool first = pos_ == -1;
  actionState = Phase::goingDown;
  cry("in");
  level_.gameJuggler.tween(*this, DESCENT_TIME, Ease::easeOut).to(y, LOWEST_Y);
  level_.gameJuggler.delayCall(*this, DOWN_ENOUGH_TIME, [this] { actionState = Phase::openEye; });
  changePosition();
  if (!first) return;
  level_.showLifeBar();
  level_.shakeCam(ARRIVAL_SHAKE, 1);
}

// The centre, one side, the other side, and the centre again.
void ClonoBossGiant::changePosition() {
  if (pos_ == CENTRE_COLUMN) {
    pos_ = rng().chance(0.5) ? 0 : 2;
    nextPos_ = 2 - pos_;
  } else {
    pos_ = nextPos_ == -1 ? CENTRE_COLUMN : std::exchange(nextPos_, -1);
  }
  x = Constants::GIANT_BOSS_POSS.at(pos_);
  level_.moverCompuertas(pos_);
}

void ClonoBossGiant::wakeUp() {
  actionState = Phase::quiet;
  openEye();
  level_.goDownCompuertas();
}

void ClonoBossGiant::fire() {
  actionState = Phase::raying;
  trembling = false;
  attackEye();
  cry("laser");
  // The side of the nearest hero is settled here, once, as the ray starts.
  level_.startRayMoving(position() + RAY_OFFSET, nearestHeroX() > x);
}

void ClonoBossGiant::finishRay() {
  actionState = Phase::createCels;
  trembling = false;
  openEye();
}

void ClonoBossGiant::waitToUp() {
  if (waited(LINGERING_TIME)) {
    actionState = Phase::goingUp;
    // `waited` has already counted this frame, so the test below sees the new value. The eye shuts
    // at the count for 60 and the boss leaves after that for 75; the first must stay the smaller,
    // or the eye would never shut here.
    cry("out");
  } else if (contToAction_ == frames(EYE_CLOSES_TIME)) {
    closeEye();
    level_.goUpCompuertas();
  }
}

void ClonoBossGiant::rise() {
  // The speed grows by 6 each frame, so it leaves slowly and then faster. It stops on the first
  // frame above the hidden height, and the next descent starts from wherever that is.
  velocity.y -= RISE_ACCELERATION;
  if (y >= HIDDEN_Y) return;
  velocity = {};
  actionState = Phase::waitToDown;
}

void ClonoBossGiant::flinch() { tentacles_.jerk(); }

void ClonoBossGiant::recover() {
  tentacles_.sway();
  if (actionState == Phase::raying) {
    attackEye();
    // The attack clip restarts from its beginning, so it is moved on to the full glare; the eye
    // would otherwise open anew in the middle of the ray.
    eye_.setCurrentFrame(FULL_GLARE_FRAME);
  } else if (eyeOpened) {
    openEye();
  }
}

void ClonoBossGiant::die() {
  actionState = Phase::dead;
  // Ends the jerk, as no `recover` follows the last hit.
  tentacles_.sway();
}

}  // namespace game
