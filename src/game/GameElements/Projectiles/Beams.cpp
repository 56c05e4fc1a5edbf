/*
 * Gives three piercing shots their size, look and lifetime. The base resets a shot, calls launch()
 * once and then fly() on each update. The laser and the murder flash live by age_ and then fade
 * until fadeOut() sets kill, while the flame goes from clip to clip, and the end of each one
 * decides the next.
 */
#include "game/GameElements/Projectiles/Beams.h"

#include "game/General/GameData.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr int LASER_LIFE = frames(105);
constexpr int LASER_KILLS_FOR_ACHIEVEMENT = 20;
constexpr double FIRE_SPEED = 26;
constexpr int MURDER_LIFE = frames(2);

}  // namespace

Projectile_Continued::Projectile_Continued(GameState& level)
    : Projectile(level, Weapon::continued, {4, 240}, "projectile_continued_start_0") {
  offsetY = -2;
}

void Projectile_Continued::launch(const Params& params) {
  anim.show(colored("projectile_continued_start", params.playerN));
  // The player is captured by value, since params is only a reference and the clip ends after
  // launch() has returned.
  anim.onAnimationComplete.addOnce(*this, [this, player = params.playerN](std::string_view) {
    anim.show(colored("projectile_continued_idle", player), true);
  });
}

void Projectile_Continued::fly() {
  if (age_ > LASER_LIFE) fadeOut(0.1);
}

void Projectile_Continued::increaseKilled() {
  // The base clears the count at each launch, so the 20 kills must all come from one beam.
  if (++contKilled_ >= LASER_KILLS_FOR_ACHIEVEMENT)
    GameData::getInstance().unlockAchievement("power_wpContinued");
}

Projectile_Fire::Projectile_Fire(GameState& level)
    : Projectile(level, Weapon::fire, {30, 84}, "projectile_fire_start") {
  // initialize() does not touch chargeLevel, so the value set here holds for every launch.
  chargeLevel = 1;
  offsetY = -10;
  anim.scaleY = 1.4;
  anim.onAnimationComplete.add(view, [this](std::string_view clip) { animationOver(clip); });
}

void Projectile_Fire::launch(const Params& /*params*/) {
  anim.show("projectile_fire_start");
  anim.scaleX = rng().chance(0.5) ? 1 : -1;
  velocity = {0, -FIRE_SPEED};
  // The base creates the body as a sensor. It is switched off here until the opening clip ends.
  body.sensor = false;
}

// The end of the start clip turns the sensor on and shows idle; the end of idle turns it off and
// shows the end clip; the end of that one kills the shot.
void Projectile_Fire::animationOver(std::string_view clip) {
  body.sensor = clip == "projectile_fire_start";
  if (clip == "projectile_fire_end") {
    kill = true;
  } else {
    anim.show(body.sensor ? "projectile_fire_idle" : "projectile_fire_end");
  }
}

Projectile_Murder::Projectile_Murder(GameState& level)
    : Projectile(level, Weapon::murder, {16, 200}, "projectile_murder_idle", Constants::DRAGON_Z) {
  chargeLevel = 1;
  anim.setScale(1.04);
  anim.show("projectile_murder_idle", true);
}

void Projectile_Murder::launch(const Params& /*params*/) {}

void Projectile_Murder::fly() {
  if (age_ > MURDER_LIFE) fadeOut(0.4);
  if (leftTheArena()) kill = true;
}

}  // namespace game
