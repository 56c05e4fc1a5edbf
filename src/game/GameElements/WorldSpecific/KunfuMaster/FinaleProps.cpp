/*
 * Animates three props of a finale. The fire goes through its clips by itself after start() and
 * signals when the burning begins and ends. The growl replays one clip on demand, and the captive
 * drops in through tweens on the level's gameJuggler.
 */
#include "game/GameElements/WorldSpecific/KunfuMaster/FinaleProps.h"

#include "game/GameElements/Categories.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {

KunfuMasterBigDragonFire::KunfuMasterBigDragonFire(GameState& level, Vec2 at)
    : WorldEnemy(
          level, "dragon", Constants::DRAGON_FIRE_Z,
          {.type = BodyType::Kinematic,
           .width = 240,
           .height = 50,
           .filter = {.sensorGroup = Category::Axe, .sensorMask = Category::GoodGuys | Category::BadGuys},
           .sensor = true}),
      anim_("KunfuMaster", "big_dragon_fire_in"),
      originalX_(at.x) {
  setPosition(at);
  offsetY = -20;
  hurts = visible = false;
  view.addChild(anim_);
  anim_.stop();
  anim_.onAnimationComplete.add(*this, [this](std::string_view clip) { animationOver(clip); });
}

void KunfuMasterBigDragonFire::start(bool right) {
  visible = true;
  inverted = right;
  // Counted from the fixed middle, so repeated starts do not drift. With the middle at 240 and a
  // width of 240, the fire stands at 360 or at 120.
  x = originalX_ + (right ? 1 : -1) * width() / 2;
  anim_.show("big_dragon_fire_in");
}

// The end of "in" signals true and starts the burning clip; the end of that one signals false and
// starts "out", after which the fire is hidden until the next start().
void KunfuMasterBigDragonFire::animationOver(std::string_view clip) {
  if (clip == "big_dragon_fire_out") {
    visible = false;
    return;
  }
  const bool burning = clip == "big_dragon_fire_in";
  onDamage.dispatch(burning, inverted);
  anim_.show(burning ? "big_dragon_fire_hurt" : "big_dragon_fire_out");
}

KunfuMasterBigDragonGrowl::KunfuMasterBigDragonGrowl(Vec2 at)
    : GameObject("world_hearts", Constants::BOSS_Z), anim_("KunfuMaster", "dragon_eco") {
  setPosition(at);
  visible = false;
  view.addChild(anim_);
}

void KunfuMasterBigDragonGrowl::animate() {
  visible = true;
  anim_.show("dragon_eco");
}

KunfuMasterDede::KunfuMasterDede(GameState& level, double atX)
    : GameObject("dede_help", Constants::OVERBG_Z),
      gameState_(level),
      figure_(view.add<ActorAnimation>("KunfuMaster", "dede_help")) {
  figure_.play("dede_help", true);
  figure_.setScale(0.5);
  figure_.alignPivot(HAlign::center, VAlign::top);
  // Hung by his top edge, he waits with his feet 20 above the screen.
  setPosition({atX, -figure_.height() - 20});
}

// To the end of his rope, and two small bounces on it.
void KunfuMasterDede::fall() {
  const struct {
    double y;
    Seconds time;
    Ease curve;
  } moves[] = {{0, 1.3s, Ease::easeIn},
               {-4, 0.12s, Ease::easeOut},
               {0, 0.08s, Ease::easeIn},
               {-2, 0.06s, Ease::easeOut},
               {0, 0.04s, Ease::easeIn}};
  // The moves start at 0, 1.3, 1.42, 1.5 and 1.56 s, and he hangs still after 1.6 s.
  Seconds start = 0s;
  for (const auto& move : moves) {
    gameState_.gameJuggler.tween(*this, move.time, move.curve).delay(start).to(y, move.y);
    start += move.time;
  }
}

}  // namespace game
