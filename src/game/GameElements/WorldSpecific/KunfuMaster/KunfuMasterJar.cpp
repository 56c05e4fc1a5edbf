/*
 * Runs a jar through two phases told apart by contToFall_: it counts up while the jar hangs and
 * blinks, and once past TIME_TO_FALL it stays there and the jar drops. A normal jar that lands has
 * the level create a dragon and gives no points; one broken by a shot goes through matar(), which
 * scores and counts it. A gold jar is not broken by shots and lands without a dragon.
 */
#include "game/GameElements/WorldSpecific/KunfuMaster/KunfuMasterJar.h"

#include "engine/audio/SoundManager.h"
#include "game/GameElements/Categories.h"
#include "game/GameElements/Projectiles/Projectile.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"
#include "game/States/GameStates/KunfuMasterGameState.h"

namespace game {
namespace {

constexpr int TIME_TO_CAN_BE_DESTROYED = frames(4);
constexpr int TIME_TO_SOUND = frames(15);
constexpr int TIME_TO_FALL = frames(45);
constexpr int BLINK_PERIOD = frames(2);
constexpr double FIRST_SPEED = 4;
constexpr double GRAVITY = 0.5;
constexpr double LANDING_Y = 266;
constexpr double EXPLOSION_SCALE = 1.5;
constexpr int SCORE = 50;

}  // namespace

KunfuMasterJar::KunfuMasterJar(KunfuMasterGameState& level)
    : WorldEnemy(level, "jar", Constants::JAR_Z,
                 {.type = BodyType::Kinematic,
                  .width = 20,
                  .height = 24,
                  .filter = {.collisionGroup = Category::BadGuys,
                             .sensorGroup = Category::BadGuys | Category::Boss,
                             .sensorMask = Category::GoodGuys | Category::Projectile},
                  .sensor = true}),
      dojo_(level) {
  view.addChild(picture_);
}

void KunfuMasterJar::initialize(const Params& params) {
  startAt(params.at);
  kind_ = params.kind;
  contToFall_ = 0;
  velY_ = FIRST_SPEED;
  showPicture(false);
  picture_.setScale(0.25);
  movesUnderPause = true;
  globalJuggler().tween(*this, 1.5s, Ease::easeOutElastic).to(picture_.scaleX, 1).to(picture_.scaleY, 1);
}

void KunfuMasterJar::showPicture(bool flash) {
  picture_.texture = texture(kind_ == JarKind::gold ? "jarron_gold_0001"
                             : flash                ? "jar_white"
                                                    : "jar_normal");
  picture_.alignPivot();
}

void KunfuMasterJar::update(Seconds /*timeDelta*/) { contToFall_ > TIME_TO_FALL ? fall() : hang(); }

void KunfuMasterJar::hang() {
  if (++contToFall_ == TIME_TO_SOUND) playSound("kunfumaster_tilt");
  if (contToFall_ > TIME_TO_SOUND && contToFall_ % BLINK_PERIOD == 0) {
    // Odd multiples of BLINK_PERIOD show white and even ones the normal picture, so a full blink
    // takes two periods. Gold ignores the flash.
    showPicture(contToFall_ % (2 * BLINK_PERIOD) != 0);
  }
}

void KunfuMasterJar::fall() {
  // At 30 frames a second the steps are 4, 4.5, 5 and so on, since the jar moves before its speed
  // grows.
  y += perFrame(velY_);
  velY_ += perFrame(GRAVITY);
  if (y <= LANDING_Y) return;
  if (kind_ == JarKind::normal) dojo_.createDragon({x, LANDING_Y});
  kill = true;
}

void KunfuMasterJar::handleBeginContact(const Contact& contact) {
  auto* shot = contact.otherAs<Projectile>();
  if (contToFall_ < TIME_TO_CAN_BE_DESTROYED || !shot || shot->hasCollided) return;
  if (kind_ == JarKind::gold && shot->id != Weapon::continued && shot->id != Weapon::fire) shot->consume();
  if (shot->id != Weapon::fire) gameState.createFxImpact(position(), false, EXPLOSION_SCALE);
  if (kind_ == JarKind::normal) matar();
}

void KunfuMasterJar::matar() {
  // Two shots may touch the jar before it is removed; the exchange lets the first alone score and
  // count.
  if (std::exchange(kill, true)) return;
  // The tilt sound starts at this count, so before it there is nothing to stop.
  if (contToFall_ >= TIME_TO_SOUND) sounds().stopSound("kunfumaster_tilt");
  playSound("kunfumaster_jar");
  GameData::getInstance().increaseKunfuMasterJarsDestroyed();
  gameState.addToScore(SCORE, position());
}

}  // namespace game
