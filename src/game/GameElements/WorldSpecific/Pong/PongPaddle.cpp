/*
 * Moves and draws one paddle of the court. Whoever steers it calls the move, dash and idle
 * methods, while update runs the clip, carries a dash along and keeps the paddle within its
 * bounds. The field state_ ties motion to pictures: a dash, an impact or a lost point sets it, and
 * animationOver brings it back to idle when that clip ends. A special paddle also turns a touch
 * into a swallowed cell and a new look.
 */
#include "game/GameElements/WorldSpecific/Pong/PongPaddle.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/GameElements/Categories.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double WIDTH = 10;
constexpr double PICTURE_SCALE = 0.5;
constexpr Seconds SWALLOW_DELAY = 0.1s;

// Both filters stay solid for the ball; they differ in the sensor half, which meets GoodGuys here
// and BadGuys in SPECIAL.
constexpr Filter PLAIN{.collisionGroup = Category::Level,
                       .collisionMask = Category::Ball,
                       .sensorGroup = Category::BadGuys,
                       .sensorMask = Category::GoodGuys};
constexpr Filter SPECIAL{.collisionGroup = Category::Level,
                         .collisionMask = Category::Ball,
                         .sensorGroup = Category::Vaus,
                         .sensorMask = Category::BadGuys};

bool wearsDede() {
  const Pyjama pyjama = GameData::getInstance().currentPyjama;
  return pyjama == Pyjama::classic_dede || pyjama == Pyjama::dragonball1_dede ||
         pyjama == Pyjama::cuphead1_dede;
}

}  // namespace

PongPaddle::PongPaddle(GameState& level, Vec2 at)
    : WorldEnemy(level, "paddle", Constants::PLATFORM_HEAD_Z,
                 {.type = BodyType::Kinematic, .width = WIDTH, .height = HEIGHT, .filter = PLAIN}),
      anim_("Pong", "paleta_blanca") {
  setPosition(at);
  anim_.setScale(PICTURE_SCALE);
  view.addChild(anim_);
  anim_.onAnimationComplete.add(view, [this](std::string_view clip) { animationOver(clip); });
}

PongPaddle::~PongPaddle() { onSpecialTouched.removeAll(); }

void PongPaddle::play(std::string_view action) { anim_.show(fmt::format("{}_paleta_{}", kind_, action)); }

// What is asked for on every frame of a rest or a move goes on, rather than starting again each time.
void PongPaddle::keep(std::string_view action) {
  if (anim_.currentAnimation() != fmt::format("{}_paleta_{}", kind_, action)) play(action);
}

void PongPaddle::colorize(PaddleKind newKind) {
  // The kind has to be set before play, which builds the clip's name from it.
  kind_ = newKind == PaddleKind::tobrino && wearsDede() ? PaddleKind::dede : newKind;
  // Ends what makeSpecial began: handleBeginContact swallows only while this is set, so a second
  // cell is left alone.
  body.sensor = false;
  play("transform");
}

void PongPaddle::stayIdle() {
  if (skinned() && state_ == PaddleState::idle) keep("idle");
}

void PongPaddle::moveUp(bool speed) {
  lastMovedDown = false;
  if (skinned() && state_ == PaddleState::idle) keep("up");
  // A dash has its own speed in update, so a normal step is dropped rather than added to it.
  const bool dashing = state_ == PaddleState::dash_up || state_ == PaddleState::dash_down;
  if (speed && !dashing) y -= perFrame(SPEED_NORMAL);
}

void PongPaddle::moveDown(bool speed) {
  lastMovedDown = true;
  if (skinned() && state_ == PaddleState::idle) keep("down");
  const bool dashing = state_ == PaddleState::dash_up || state_ == PaddleState::dash_down;
  if (speed && !dashing) y += perFrame(SPEED_NORMAL);
}

void PongPaddle::dash(std::optional<bool> down) {
  if (down) lastMovedDown = *down;
  state_ = lastMovedDown ? PaddleState::dash_down : PaddleState::dash_up;
  play(lastMovedDown ? "dash_down" : "dash_up");
  // Opens the window that update counts: 12 units for each of 5 frames, 60 in all unless a bound
  // stops it sooner.
  contDash_ = 0;
  playSound("tobrino_dash");
}

void PongPaddle::lostPoint() {
  if (!skinned()) return;
  play("punto");
  // Keeps the idle and move clips from cutting this one short; animationOver lifts it.
  state_ = PaddleState::lost;
}

void PongPaddle::makeSpecial() {
  specialTouch = true;
  // Drops earlier listeners too, so a new one must be added after this call.
  onSpecialTouched.removeAll();
  body.sensor = true;
  body.setFilter(SPECIAL);
}

void PongPaddle::update(Seconds timeDelta) {
  anim_.update(timeDelta);
  if (!active) return;
  if (++contDash_ <= frames(FRAMES_DASH)) {
    if (state_ == PaddleState::dash_up) y -= perFrame(SPEED_DASH);
    if (state_ == PaddleState::dash_down) y += perFrame(SPEED_DASH);
  }
  y = std::clamp(y, TOP, BOTTOM);
}

void PongPaddle::animationOver(std::string_view clip) {
  if (!skinned()) return;
  const std::string prefix = fmt::format("{}_paleta_", kind_);
  // The end of a clip from an earlier look is ignored. With the kind dede, "dede_paleta_punto"
  // leaves "punto".
  if (!clip.starts_with(prefix)) return;
  const std::string_view action = clip.substr(prefix.size());
  if (action == "transform") return play("idle");
  if (action == "impacto" || action == "punto" || action == "dash_up" || action == "dash_down") {
    play("idle");
    state_ = PaddleState::idle;
  }
}

void PongPaddle::handleBeginContact(const Contact& contact) {
  if (!skinned() && !specialTouch) return playSound("pong_palette_hit");
  GameObject& other = otherOf(contact);
  if (other.name == "ball") {
    if (skinned()) play("impacto");
    // This replaces a dash state, so a dash stops at the ball.
    state_ = PaddleState::impacted;
    playSound("pong_palette_hit");
  } else if (other.name == "clonocelula_menor" && body.sensor) {
    swallow(other);
  }
}

void PongPaddle::swallow(GameObject& cell) {
  globalJuggler().delayCall(cell, SWALLOW_DELAY, [&cell] { cell.kill = true; });
  colorize(PaddleKind::clono);
  onSpecialTouched.dispatch();
  playSound("pong_clono_hit_transform");
}

}  // namespace game
