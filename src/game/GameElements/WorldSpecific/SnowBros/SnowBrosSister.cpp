/*
 * Runs a snow sister's round, the flight of her snow and the puff where it hits. Tweens, clip ends
 * and frame counters hand her on in turn: a jump's tween calls endJump, the end of the landing
 * clip makes her idle, and update counts her through idling and shooting into the next jump.
 * Throws go out through onThrow, so she makes no projectile herself. A lump ends on a cell or
 * below the floor, a puff with its clip.
 */
#include "game/GameElements/WorldSpecific/SnowBros/SnowBrosSister.h"

#include "game/GameElements/Categories.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/Levels/SnowBrosWorld/Level_010.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double SCALE = 0.5;
// For a sister who faces left, with her home at (400, 200), the entrance starts at (500, 100).
constexpr Vec2 ENTRANCE_FROM{100, -100};  // Outward and above her home.
constexpr int TIME_IDLE = frames(30);
constexpr int TIME_SHOOTING = frames(100);
constexpr int TIME_TO_PROJECTILE = frames(7);
constexpr Vec2 HAND{18, 2};  // Where a throw leaves her, into the arena.

struct Jump {
  Vec2 reach;  // From her home; x into the arena.
  Seconds duration;
  Ease rise;
};

// From each spot, to the next one round.
constexpr Jump jumpFrom(SnowBrosSister::Spot spot) {
  using enum SnowBrosSister::Spot;
  // Chosen by the spot she leaves, not the one she goes to: from middle1 she lands 20 inward and
  // 110 below her home, from bottom 60 inward and 14 above it, and from top back at home. As
  // reaches count from her home and not from where she stands, errors can't add up over the
  // rounds.
  switch (spot) {
    case middle1: return {{20, 110}, SnowBrosSister::JUMP_DURATION_MEDIUM, Ease::linear};
    case bottom: return {{60, -14}, SnowBrosSister::JUMP_DURATION_LONG, Ease::easeOut};
    default: return {{0, 0}, SnowBrosSister::JUMP_DURATION_SHORT, Ease::linear};
  }
}

constexpr SnowBrosSister::Spot nextOf(SnowBrosSister::Spot spot) {
  using enum SnowBrosSister::Spot;
  return spot == middle1 ? bottom : spot == bottom ? top : middle1;
}

constexpr double SNOW_SPEED_LOW = 5;
constexpr double SNOW_SPEED_HIGH = 7;
constexpr double SNOW_GRAVITY = 0.6;
constexpr double SNOW_SPIN = 0.004 * PI;
constexpr double SNOW_TILT = -0.4 * PI;
constexpr double SNOW_FLOOR = 360;  // Below this it is gone.

}  // namespace

SnowBrosSister::SnowBrosSister(GameState& level, Vec2 home, int num, bool inverted)
    : GameObject("snow_sister", Constants::OVERBG_Z),
      gameState_(level),
      anim_("SnowBros2", "snow_sister_1_idle"),
      num_(num),
      origin_(home) {
  this->inverted = inverted;
  anim_.setScale(SCALE);
  view.addChild(anim_);
  anim_.onAnimationComplete.add(view, [this](std::string_view clip) { animationOver(clip); });
}

std::string SnowBrosSister::clipName(std::string_view clip) const {
  return fmt::format("snow_sister_{}_{}", num_, clip);
}

void SnowBrosSister::animate(std::string_view clip, bool loop) { anim_.show(clipName(clip), loop); }

void SnowBrosSister::onEnter() {
  state_ = Mode::jump;
  pos_ = Spot::middle1;
  move = false;
  animate("jump_in", true);
  setPosition(origin_ + Vec2{-side() * ENTRANCE_FROM.x, ENTRANCE_FROM.y});
  gameState_.gameJuggler.tween(*this, JUMP_DURATION_START, Ease::linear).to(x, origin_.x);
  // Both tweens last equally long, so the end of this one stands for the whole entrance.
  gameState_.gameJuggler.tween(*this, JUMP_DURATION_START, Ease::linear).to(y, origin_.y).onComplete([this] {
    endJump();
  });
}

void SnowBrosSister::update(Seconds timeDelta) {
  anim_.update(timeDelta);
  if (!move) return;
  // One counter serves idling and shooting, so it is cleared at each change of state.
  if (state_ == Mode::idle && ++contState_ == TIME_IDLE) {
    contState_ = 0;
    state_ = Mode::shoot;
    animate("shoot", true);
  } else if (state_ == Mode::shoot && ++contState_ == TIME_SHOOTING) {
    contState_ = 0;
    jumpTo(nextOf(pos_));
  }
  // Stands apart from the chain above, so the count starts on the very update that begins the
  // shooting. It isn't cleared by a jump: 100 frames at 7 a throw give 14 throws with 2 frames
  // over, and the next stream starts that much sooner.
  if (state_ == Mode::shoot && ++contToProjectile_ == TIME_TO_PROJECTILE) {
    contToProjectile_ = 0;
    onThrow.dispatch({x + HAND.x * side(), y + HAND.y}, inverted);
  }
}

void SnowBrosSister::jumpTo(Spot next) {
  // Must be read before pos_ changes, since the jump belongs to the old spot.
  const Jump jump = jumpFrom(pos_);
  state_ = Mode::jump;
  pos_ = next;
  playSound(fmt::format("snowbros_sister_jump_{}", num_));
  animate("jump_in", true);
  Juggler& clock = gameState_.gameJuggler;
  clock.tween(*this, jump.duration, Ease::linear).to(x, origin_.x + jump.reach.x * side());
  clock.tween(*this, jump.duration, jump.rise).to(y, origin_.y + jump.reach.y).onComplete([this] {
    endJump();
  });
}

void SnowBrosSister::endJump() {
  // She stays in Mode::jump until this clip ends; animationOver waits for it by name.
  animate("jump_out", false);
  playSound(fmt::format("snowbros_sister_start_{}", num_));
}

void SnowBrosSister::animationOver(std::string_view clip) {
  if (state_ == Mode::festejo) {
    // Shown anew at each end, so the celebration goes on, with sister 1 calling out each time.
    animate("festejo", false);
    if (num_ == 1) playSound("snowbros_sister_win_jump");
  } else if (clip == clipName("jump_out")) {
    state_ = Mode::idle;
    animate("idle", true);
  }
}

void SnowBrosSister::setStart() { move = true; }

void SnowBrosSister::setEnd() {
  move = false;
  state_ = Mode::festejo;
  playSound(fmt::format("snowbros_sister_win_{}", num_));
  animate("festejo", true);
}

void SnowBrosSister::standStill() {
  // Tweens already running are left to finish, so a jump still lands; with this cleared, update
  // returns before it counts or throws.
  move = false;
  if (state_ == Mode::shoot) animate("idle", true);
  state_ = Mode::stand;
}

SnowBrosProjectile::SnowBrosProjectile(Levels::SnowBrosWorld::Level_010& level)
    : PhysicsObject(level, "snow_projectile", Constants::PROJECTILE_Z,
                    {.type = BodyType::Kinematic,
                     .width = 12,
                     .height = 12,
                     .filter = {.sensorGroup = Category::Projectile, .sensorMask = Category::BadGuys},
                     .sensor = true}),
      level_(level),
      anim_("SnowBros", "projectile_sisters") {
  view.addChild(anim_);
}

void SnowBrosProjectile::initialize(const Params& params) {
  setPosition(params.at);
  anim_.rotation = SNOW_TILT;
  velX_ = rng().between(SNOW_SPEED_LOW, SNOW_SPEED_HIGH);
  velY_ = rng().between(SNOW_SPEED_LOW, SNOW_SPEED_HIGH);
  direction_ = params.direction;
  inverted = direction_;
  anim_.show("projectile_sisters", true);
}

void SnowBrosProjectile::update(Seconds timeDelta) {
  // velY_ points upward and gravity wears it down: thrown at 6, a lump climbs for about 10 frames
  // at 0.6 a frame, then falls.
  y -= perFrame(velY_);
  velY_ -= perFrame(SNOW_GRAVITY);
  x += perFrame(direction_ ? velX_ : -velX_);
  anim_.rotation -= perFrame(SNOW_SPIN);
  anim_.update(timeDelta);
  if (y > SNOW_FLOOR) kill = true;
}

void SnowBrosProjectile::handleBeginContact(const Contact& contact) {
  auto* cell = contact.otherAs<Clonocelula>();
  // A lump that touches two cells at once packs only the first, as kill is set by then.
  if (!cell || kill) return;
  cell->reNevar();
  level_.createSnowFxImpact({cell->x, y});
  kill = true;
}

SnowBrosFxImpact::SnowBrosFxImpact(GameState& /*level*/)
    : Fx("fx_snow_impact"), anim_("SnowBros", "fx_snow_impact") {
  view.addChild(anim_);
  // Holds the clip until initialize shows it; its end then removes the puff.
  anim_.stop();
  anim_.onAnimationComplete.add(view, [this](std::string_view) { kill = true; });
}

void SnowBrosFxImpact::initialize(const Params& params) {
  setPosition(params.at);
  anim_.show("fx_snow_impact");
}

}  // namespace game
