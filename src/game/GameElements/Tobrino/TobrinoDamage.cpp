// What hurts the hero and what protects him: hits, the shield, invulnerability, and the trap.
#include <algorithm>

#include "engine/audio/SoundManager.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Glitter.h"
#include "game/GameElements/Tobrino.h"
#include "game/GameElements/Tobrino/TobrinoViews.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr int TIME_HURT = frames(Constants::HURT_DURATION);
constexpr int TIME_INMUNITY_POST_SHIELD = frames(16);
constexpr int TIME_TRAPPED = frames(60);
constexpr double ALPHA_STEP = perFrame(0.1);

void ram(Clonocelula& cell) { cell.lastimar({.addScore = true, .invulnerability = true}); }

}  // namespace

void Tobrino::handleBeginContact(const Contact& contact) {
  // A contact is looked at once, when it begins: one that starts while he is hurt or without
  // controls is dropped, not kept for later.
  if (state != HeroState::normal || isHurt() || !controlsEnabled) return;
  if (auto* cell = contact.otherAs<Clonocelula>()) return touchCell(*cell);
  if (auto* hazard = contact.otherAs<WorldEnemy>()) touchHazard(*hazard, contact);
}

// A cell that survives being run into is hit again on the way out.
void Tobrino::handleEndContact(const Contact& contact) {
  if (state != HeroState::normal || isHurt() || !invulnerabilityOn()) return;
  if (auto* cell = contact.otherAs<Clonocelula>(); cell && !cell->kill) ram(*cell);
}

void Tobrino::touchCell(Clonocelula& cell) {
  // A dead cell is ignored even by an invulnerable hero, and a frozen one can be rammed but does
  // not hurt.
  if (cell.isDead()) return;
  if (invulnerabilityOn()) return ram(cell);
  if (!cell.freezed()) hurtJ(true, cell.nevada());
}

void Tobrino::touchHazard(WorldEnemy& hazard, const Contact& contact) {
  if (invulnerabilityOn()) return hazard.touchedByInvulnerable();
  if (hazard.hurtsOnTouch(contact)) hurtJ(hazard.hitsAsCell());
}

// Each guard returns false, so a caller can tell a refused hit from one that the shield or the
// hero took.
bool Tobrino::hurtJ(bool byCell, bool snowyCell) {
  if (state != HeroState::normal || isHurt() || !controlsEnabled || invulnerabilityOn()) return false;
  if (contInmunityPostShield_) return false;

  if (shieldOn()) {
    // The shield takes the hit alone: onTakeDamage is not sent, so its listeners hear nothing of
    // it. A whole shield cracks, a cracked one goes.
    deactivateShield(false);
    return true;
  }
  // The level counts the hearts, and may kill him or end the level before this returns.
  onTakeDamage.dispatch(tobrinoN, byCell, snowyCell);
  // The state is read afresh, because a listener may have called lose or win. A flinch after that
  // would start a blink on a hero who is already down or celebrating.
  if (state != HeroState::dead && state != HeroState::win && state != HeroState::almost_win) flinch();
  return true;
}

void Tobrino::flinch() {
  // The flag starts true and is flipped before use, so the first hit plays tobrino_hit_01 with the
  // sound ending in 2, and the next one plays the other pair.
  doFirstHit_ = !doFirstHit_;
  animate(doFirstHit_ ? "tobrino_hit_00" : "tobrino_hit_01", false);
  playSound(fmt::format("tobrino_hit_{}_{}", tobrinoN, doFirstHit_ ? 1 : 2));
  // From here isHurt is true, which shuts out further hits until updateConditions has counted to
  // TIME_HURT.
  startBlink(0);
  velocity.x = 0;
  trigger_.isShooting = false;
  views_.fxShoot.visible = false;
  contDashing_.reset();
  endRestPose();
}

void Tobrino::startBlink(double spent) {
  contHurt_ = static_cast<int>(TIME_HURT * spent);
  decreaseAlpha_ = true;
}

void Tobrino::swingAlpha(double low, double high) {
  double& alpha = views_.anim.alpha;
  // max and min return the bound itself once it is reached, so the exact comparison below is sound
  // and turns the swing round. An alpha above high drops straight to high when the swing is
  // rising.
  alpha = decreaseAlpha_ ? std::max(alpha - ALPHA_STEP, low) : std::min(alpha + ALPHA_STEP, high);
  if (alpha == (decreaseAlpha_ ? low : high)) decreaseAlpha_ = !decreaseAlpha_;
}

// These wear off only while he has the controls, so a dialogue costs him nothing.
void Tobrino::updateConditions() {
  if (contInmunityPostShield_ && ++*contInmunityPostShield_ > TIME_INMUNITY_POST_SHIELD) {
    contInmunityPostShield_.reset();
  }
  if (isHurt()) {
    swingAlpha(0.6, 1);
    // This comes after swingAlpha so that endBlink has the last word and leaves alpha at 1.
    if (++*contHurt_ >= TIME_HURT) endBlink();
  }
  if (trapped() && ++*contToUntrap_ > TIME_TRAPPED) deactivateClonoTrap();
  // The blink and invulnerability both drive alpha. They keep out of each other's way because
  // activateInvulnerability ends a blink and hurtJ refuses hits while it lasts.
  if (invulnerabilityOn()) updateInvulnerability();
}

void Tobrino::endBlink() {
  contHurt_.reset();
  views_.anim.alpha = 1;
}

void Tobrino::activateShield() {
  if (state != HeroState::normal) return;
  // Only a hero without a shield loses the leftover immunity. Renewing a cracked shield makes it
  // whole and lets the immunity run on.
  if (!shieldOn()) contInmunityPostShield_.reset();
  shield_ = Shield::whole;
  views_.shield.visible = true;
  views_.shield.start("shield_in");
  playSound("tobrino_shield_in");
}

void Tobrino::deactivateShield(bool completely) {
  if (!shieldOn()) return;
  // A shield that merely cracks also gives the short immunity, or the next contact could take the
  // second half at once.
  contInmunityPostShield_ = 0;
  // The condition covers both tests before the question mark: whole becomes cracked unless
  // completely is set, and cracked becomes none. The lines below read the new value.
  shield_ = completely || shield_ == Shield::cracked ? Shield::none : Shield::cracked;
  views_.shield.start(shieldOn() ? "shield2_in" : "shield_out");
  playSound(shieldOn() ? "tobrino_shield_in" : "tobrino_shield_out");
}

void Tobrino::activateInvulnerability(bool endless) {
  // A timed pickup must not cut an endless one short.
  if (state != HeroState::normal || infiniteInvulnerability_) return;
  infiniteInvulnerability_ = endless;
  sounds().stopSound("fx_invulnerability");
  playSound("fx_invulnerability");
  // When it is already running, only the sound and the count start again.
  if (!invulnerabilityOn()) {
    views_.showInvulnerable(true);
    endBlink();
  }
  contInvulnerable_ = 0;
}

void Tobrino::updateInvulnerability() {
  // The shadow jumps to a new place and colour once in every frames(1) updates, not necessarily in
  // each.
  if (++*contInvulnerable_ % frames(1) == 0) {
    StandingAnimation& shadow = views_.tobrinoShadow;
    const double side = rng().chance(0.5) ? -1 : 1;
    shadow.x = side * rng().between(1, 3);
    shadow.y = -rng().between(1, 2);
    shadow.color = randomGlitterColor();
  }
  // Returning here keeps swingAlpha from dimming the figure again after deactivation has set alpha
  // to 1.
  if (!infiniteInvulnerability_ && *contInvulnerable_ > invulnerableTime_) return deactivateInvulnerability();
  swingAlpha(0.1, 0.5);
}

void Tobrino::deactivateInvulnerability() {
  if (!invulnerabilityOn()) return;
  contInvulnerable_.reset();
  infiniteInvulnerability_ = false;  // Or no invulnerability could start again.
  sounds().stopSound("fx_invulnerability");
  views_.anim.alpha = 1;
  views_.showInvulnerable(false);
  level_.cellsKilledWhileInvulnerable = 0;
}

void Tobrino::activateClonoTrap() {
  if (state != HeroState::normal) return;
  // Being caught again while trapped starts the time over.
  contToUntrap_ = 0;
  contDashing_.reset();
  // While trapped, run turns him but leaves the velocity alone, so any speed left here would carry
  // him on.
  velocity.x = 0;
  views_.trap.visible = true;
  views_.trap.start("trap_idle", true);
  animate("tobrino_trapped", true);
  playSound("cel_trap_activated");
}

// Has no guard of its own, so dropPowers can call it whether or not he is trapped.
void Tobrino::deactivateClonoTrap() {
  contToUntrap_.reset();
  views_.trap.visible = false;
  views_.trap.stop();
}

}  // namespace game
