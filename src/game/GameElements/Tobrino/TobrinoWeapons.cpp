// When the hero fires: the three fire modes, the charge, and the ammunition of a picked gun.
#include <algorithm>

#include "engine/audio/SoundManager.h"
#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/Tobrino.h"
#include "game/GameElements/Tobrino/TobrinoViews.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

// The frames since the last shot must exceed these.
constexpr int DELAY_NORMAL = frames(3);
constexpr int DELAY_CONTINUED = frames(6);
constexpr int DELAY_MINI = frames(2);
constexpr int TIME_CHARGING = frames(6);

constexpr double SHOOT_OFFSET_X = 5;
constexpr double SHOOT_OFFSET_Y = -36;
constexpr double CHARGED_SHOT_DROP = 6;
constexpr double MURDER_JITTER = 4;

constexpr int BASE_CAPACITY = 700;
constexpr int CAPACITY_PER_UPGRADE = 110;

double singleShotJitter() { return rng().between(-5, 3); }

std::string muzzleClip(Weapon weapon) { return fmt::format("fx_p_{}_0", weapon); }

// A held gun's flash starts as the gun is taken up, hidden, and first shows in the step after, as the trigger
// is held: the clock has moved it on in both.
constexpr int FLASH_SHOWN_AT =
    static_cast<int>(2 * engine::AnimationSequence::DEFAULT_FPS) / STEPS_PER_SECOND;

// True for mini, multi, parabolic and murder; the fire gun is held too but has no flash. Such a
// flash loops from takeUp on, and the trigger only shows or hides it.
bool flashesWhileHeld(const WeaponTraits& traits) {
  return traits.mode == FireMode::hold && traits.muzzleFlash;
}

}  // namespace

std::vector<FirstShown> Tobrino::firstShownFrames() {
  std::vector<FirstShown> shown;
  for (const WeaponTraits& traits : WEAPONS) {
    if (flashesWhileHeld(traits)) shown.push_back({muzzleClip(traits.weapon), FLASH_SHOWN_AT});
  }
  return shown;
}

// The level is cached, so a charge level found during play counts only once this has run.
void Tobrino::updateAccess() { chargeAccess_ = GameData::getInstance().chargeLevel(); }

void Tobrino::changeProjectile(Weapon weapon) {
  playSound("pickup_weapon");
  takeUp(weapon);
}

void Tobrino::takeUp(Weapon weapon) {
  const WeaponTraits& traits = traitsOf(weapon);
  const int upgrades = GameData::getInstance().getPowerUpLevel(traits.powerUp);
  // Replacing the whole gun also forgets the ammunition spent on the last one. Three upgrades give
  // a capacity of 700 + 3 * 110 = 1030.
  gun_ = {.traits = &traits, .weaponTime = BASE_CAPACITY + CAPACITY_PER_UPGRADE * upgrades};
  if (flashesWhileHeld(traits)) views_.fxShoot.start(muzzleClip(weapon), true);
  // Comes last, so the flash started above is hidden but already running.
  resetShootVars();
}

void Tobrino::resetShootVars() {
  // Must come before the trigger is cleared: it reads isCharging to know whether charge sounds
  // need stopping.
  stopCharging();
  trigger_ = {};
  views_.fxShoot.visible = false;
}

// The last shot may overshoot the capacity, and the cap keeps the result from going below 0: five
// shots of 145 count 725 against 700.
double Tobrino::ammunitionLeft() const { return 1 - std::min(1.0 * gun_.weaponCont / gun_.weaponTime, 1.0); }

void Tobrino::showAmmunition() {
  if (projectilesState() != Weapon::normal) level_.hud->updateWeaponBar(ammunitionLeft(), tobrinoN);
}

// Runs before he shoots, so that a gun goes on the frame after the shot that emptied it, and never fires
// past its capacity.
void Tobrino::endEmptiedWeapon() {
  if (projectilesState() == Weapon::normal || ammunitionLeft() > 0) return;
  playSound("weapon_end");
  takeUp(Weapon::normal);
  level_.hud->changeWeapon(gun_.traits->hudSlot, tobrinoN);
  // showAmmunition skips the normal gun, so its bar has to be filled here, once.
  level_.hud->updateWeaponBar(1, tobrinoN);
}

// In the axes of the view, so that it is mirrored with him.
double Tobrino::muzzleX() const {
  if (projectilesState() == Weapon::fire) return 0;
  if (inVaus()) return projectilesState() == Weapon::mini ? SHOOT_OFFSET_X : 0;
  return -SHOOT_OFFSET_X;
}

void Tobrino::updateShooting() {
  // Set afresh in each step, so the jitter added further on never piles up.
  views_.fxShoot.x = muzzleX();
  switch (gun_.traits->mode) {
    case FireMode::charge:
      updateCharge();
      fireOnPress(DELAY_NORMAL);
      if (trigger_.isShooting) views_.fxShoot.x -= rng().between(0, 6);
      break;
    case FireMode::press: fireOnPress(DELAY_CONTINUED); break;
    case FireMode::hold: fireWhileHeld(); break;
  }
}

void Tobrino::fireOnPress(int gap) {
  // The count goes up on each call, pressed or not, and a press that comes too early is dropped
  // rather than kept. A gap of 3 would let the fourth call after a shot fire.
  if (++trigger_.contShootAgainNormal <= gap || !pressed(Action::shoot)) return;
  trigger_.contShootAgainNormal = 0;
  trigger_.isShooting = true;
  // Restarts the shooting clip for the new shot only if it is the current one; any other clip is
  // left alone.
  if (currentAnimation() == shootAnimation(false)) views_.startFigure(shootAnimation(false), false);
  if (gun_.traits->muzzleFlash) views_.fxShoot.start(muzzleClip(projectilesState()));

  // One value serves both the shot and the flash, so they shift sideways together.
  const double jitter = singleShotJitter();
  shootProjectile(jitter, gun_.traits->bulletValue1);
  showMuzzleFlash(jitter);
}

void Tobrino::fireWhileHeld() {
  const bool holding = held(Action::shoot);
  // A press counts even if the button is no longer held, so a very short tap still fires.
  trigger_.isShooting = trigger_.nonStopShooting = holding || pressed(Action::shoot);
  if (!trigger_.isShooting) {
    trigger_.contShootAgain = 0;
    views_.fxShoot.visible = false;
    return;
  }

  const double jitter = projectilesState() == Weapon::murder ? MURDER_JITTER : rng().between(-11, 3);
  // A tap already released fires at once at the single price, 25 for mini. Held fire waits until
  // the count passes the delay, the first time too, and then pays 15 a shot.
  if (!holding || ++trigger_.contShootAgain > DELAY_MINI) {
    trigger_.contShootAgain = 0;
    shootProjectile(jitter, holding ? gun_.traits->bulletValue2 : gun_.traits->bulletValue1);
  }
  showMuzzleFlash(jitter);
}

void Tobrino::showMuzzleFlash(double jitter) {
  views_.fxShoot.visible = gun_.traits->muzzleFlash;
  views_.fxShoot.x += jitter;
}

void Tobrino::shootProjectile(double jitter, int cost, double lowerBy) {
  const double ahead = muzzleX() + jitter;
  level_.createProjectile({.from = {inverted ? x - ahead : x + ahead, y + SHOOT_OFFSET_Y + lowerBy},
                           .weapon = projectilesState(),
                           .facingLeft = facingLeft_,
                           .playerN = tobrinoN,
                           .chargeLevel = trigger_.chargeLevel});
  gun_.weaponCont += cost;
  // Only after the projectile has been given its chargeLevel, which this sets to 0.
  stopCharging();
}

void Tobrino::updateCharge() {
  StandingAnimation& glow = views_.fxShoot;
  // Letting go is what fires the charged shot, at no cost. If that happens before fx_charge_in1
  // has ended, chargeLevel is still 0 and the shot leaves with that level.
  if (chargeAccess_ == 0 || !held(Action::shoot)) {
    trigger_.contCharging = 0;
    if (!trigger_.isCharging) return;
    shootProjectile(singleShotJitter(), 0, CHARGED_SHOT_DROP);
    glow.visible = false;
    return;
  }

  if (++trigger_.contCharging <= TIME_CHARGING) return;
  // The exchange returns the old flag, so the clip and the sound start once in a charge, while the
  // lines after this block run on every held step.
  if (!std::exchange(trigger_.isCharging, true)) {
    glow.start("fx_charge_in1");
    playSound("tobrino_charge_up");
  }
  trigger_.isShooting = false;
  glow.visible = true;
  glow.x -= currentAnimation() == chargeAnimation(false) ? 3 : 1;
}

void Tobrino::chargeStepOver(std::string_view clip) {
  // fxShoot also plays the muzzle flashes, so clips that are not part of the charge are ignored.
  if (!trigger_.isCharging || !clip.starts_with("fx_charge_in")) return;
  trigger_.chargeLevel = clip == "fx_charge_in1" ? 1 : 2;
  // With access 2, the end of fx_charge_in1 gives level 1 and starts fx_charge_in2, whose end
  // gives level 2 and the loop fx_charge_idle2. With access 1 the first end leads straight to
  // fx_charge_idle1.
  if (trigger_.chargeLevel < chargeAccess_) return views_.fxShoot.start("fx_charge_in2");

  views_.fxShoot.start(fmt::format("fx_charge_idle{}", trigger_.chargeLevel), true);
  sounds().stopSound("tobrino_charge_up");
  playSound("tobrino_charge_idle");
}

void Tobrino::stopCharging() {
  // Cleared even when no charge is running, so a button held on through a shot has to count up
  // from 0 again.
  trigger_.chargeLevel = trigger_.contCharging = 0;
  if (!std::exchange(trigger_.isCharging, false)) return;
  sounds().stopSound("tobrino_charge_up");
  sounds().stopSound("tobrino_charge_idle");
}

}  // namespace game
