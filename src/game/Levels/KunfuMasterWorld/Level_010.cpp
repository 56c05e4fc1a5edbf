/*
 * Runs one wave of cells under a dragon whose two attacks arrive as events. The handlers record
 * the attack in burningSide_ or contGrowl_, and update acts on them frame by frame. Clearing the
 * wave starts a chain of talks and delays, from crearNuevaCamada through winComplete to
 * dragonKiss, which ends with the pop-up; with two heroes the level is won at once instead.
 * initialize has to come first, because the later steps use the dragon pointers without a null
 * check.
 */
#include "game/Levels/KunfuMasterWorld/Level_010.h"

#include <algorithm>

#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Tobrino.h"
#include "game/GameElements/WorldSpecific/KunfuMaster/FinaleProps.h"
#include "game/General/GameData.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game::Levels::KunfuMasterWorld {
namespace {

using namespace waves;
using namespace Constants;

constexpr int TIME_GROWL = frames(30);
constexpr int MODULE_GROWL = frames(6);
constexpr double QUARTER = STAGE_WIDTH / 4;
constexpr double JAR_MARGIN = 20;
constexpr double FIRE_TOP = 220;  // Cells higher than this are out of its reach.
constexpr double COOP_HELP_CHANCE = 0.05;
constexpr double FRUIT_INSTEAD_CHANCE = 0.1;

}  // namespace

Level_010::Level_010()
    : KunfuMasterGameState({.levelNum = 10, .cantCels = 18, .cantCamadas = 1, .extraCels = 8}) {
  bgExtra = std::string("3");
  rainOn = true;
  introduceBg("bg3", "bgEnd");
}

void Level_010::initialize() {
  KunfuMasterGameState::initialize();
  bigDragon_ = &add<KunfuMasterBigDragon>(*this, Vec2{244.4, 151.1});
  bigDragon_->onAction.add(*this,
                           [this](auto action, bool facingRight) { onDragonAction(action, facingRight); });
  bigDragonFire_ = &add<KunfuMasterBigDragonFire>(*this, Vec2{STAGE_WIDTH_HALF, 251});
  // An off event clears the side, whichever one it names.
  bigDragonFire_->onDamage.add(*this, [this](bool on, bool onTheRight) {
    burningSide_ = on ? std::optional(onTheRight ? right : left) : std::nullopt;
  });
  bigDragonGrowl_ = &add<KunfuMasterBigDragonGrowl>(Vec2{STAGE_WIDTH_HALF, 201});
}

void Level_010::createCels() {
  auto& dede = add<KunfuMasterDede>(*this, STAGE_WIDTH * 0.24);
  dede.fall();
  dede.visible = !coopMode;
  // With jumpDialogs the fight is set going after SECS_TO_CELS_X; otherwise 5.2 seconds pass
  // first, then the talk, which two heroes skip.
  if (jumpDialogs) return after(SECS_TO_CELS_X, [this] { delayStartDragon(); });
  after(5.2s, [this] { createFirstChat(); });
}

void Level_010::createFirstChat() {
  if (coopMode) return delayStartDragon();
  say({"kungfumaster_10_01"}, [this] { delayStartDragon(); });
}

void Level_010::delayStartDragon() {
  after(0.3s, [this] { startCels(); });
  after(2.4s, [this] { bigDragon_->start(); });
}

void Level_010::startCels() {
  const Wave quartet = every(
      4s, {big(left, 0.55), big(right, 0.45).soldier(), big(left, 0.1).armored(), big(right, 0.9).trapper()});
  const Wave specials = every(4s, {cannon(right, 0.1), cross(left, 0.9), spitter(right, 0.1)});
  // Three quartets and two sets of specials make 12 + 6 = 18 cells, the cantCels quota. The
  // quartet sent at 16s drops its last cell at 28s, together with the first special.
  const Wave easy{quartet, quartet.after(16s), specials.after(28s), quartet.after(36s), specials.after(48s)};
  // This makes 16 + 7 + 3 = 26 cells, cantCels plus extraCels. A quartet takes 0s to 12s of its
  // 20s, and the second list starts at 16s to fill the gap, so a cell comes every 4s from 0s to
  // 100s.
  const Wave hard{every(20s, {quartet, quartet, quartet, quartet}),
                  every(20s, {cannon(right, 0.1), cross(left, 0.9), spitter(right, 0.1), quartet}).after(16s),
                  every(4s, {cannon(right, 0.9), cross(left, 0.1), spitter(right, 0.9)}).after(92s)};
  schedule((Main::hard ? hard : easy).after(SECS_TO_CELLS));
}

void Level_010::onDragonAction(KunfuMasterBigDragon::Mode action, bool facingRight) {
  if (action == KunfuMasterBigDragon::Mode::fire) {
    shakeCam(1s, 1.5, {.showErrors = false});
    bigDragonFire_->start(facingRight);
  } else {
    shakeCam(2s, 4, {.showErrors = false});
    // Zero still counts as a set optional, so update begins the sweep from here. A growl during a
    // sweep starts the count again.
    contGrowl_ = 0;
    bigDragonGrowl_->animate();
  }
}

void Level_010::update(Seconds timeDelta) {
  KunfuMasterGameState::update(timeDelta);
  if (burningSide_) {
    burn();
  } else if (contGrowl_) {
    // While a side burns the count stands still, and the sweep resumes afterwards.
    sweepJars();
  }
}

void Level_010::burn() {
  // Needs burningSide_ to be set: an empty one is unequal to right and would be read as left. An
  // object exactly at STAGE_WIDTH_HALF is in neither half.
  const auto inTheFire = [this](const GameObject& object) {
    return burningSide_ == right ? object.x > STAGE_WIDTH_HALF : object.x < STAGE_WIDTH_HALF;
  };
  for (Tobrino* tobrino : tobrinos) {
    if (inTheFire(*tobrino)) tobrino->hurtJ(false);
  }
  forEachCell([&](Clonocelula& cell) {
    const bool isPlain = cell.rank() != Rank::none;
    if (isPlain && inTheFire(cell) && cell.y > FIRE_TOP) cell.lastimar({.fire = true, .byWorldEnemy = true});
  });
}

void Level_010::sweepJars() {
  if (*contGrowl_ % MODULE_GROWL == 0) {
    const double x = std::trunc(rng().between(0, QUARTER) + QUARTER * jarLoc_);
    createJar(std::clamp(x, JAR_MARGIN, STAGE_WIDTH - JAR_MARGIN));
    // Adding 3 modulo 4 steps back one quarter: 0, 3, 2, 1, 0. The value outlives the sweep, so
    // the next growl carries on from there.
    jarLoc_ = (jarLoc_ + 3) % 4;
  }
  // The frame at TIME_GROWL is still played before the reset. Counting 0 to 30 in steps of 6 would
  // thus give six jars, not five.
  if (++*contGrowl_ > TIME_GROWL) contGrowl_.reset();
}

// The wave is cleared. Its quota is never met again, so the script alone ends the level.
void Level_010::crearNuevaCamada(int /*wave*/) {
  cantCels = 1;
  bigDragon_->standStill();
  if (coopMode) return win();
  say({"kungfumaster_10_02", "kungfumaster_10_03"}, [this] {
    changeMusicVolume(0.08, 2s);
    tobrinoWin();
  });
  // Stands outside the callback, so it does not wait for the talk to end.
  setAsWinning();
}

// Tobrino has teleported out, and left Dede hanging.
void Level_010::winComplete() {
  if (coopMode) return KunfuMasterGameState::winComplete();
  say({"kungfumaster_10_04"}, [this] { after(0.5s, [this] { dragonKiss(); }); });
}

void Level_010::dragonKiss() {
  bigDragon_->kiss();
  after(5.6s, [this] {
    setChatY(90);
    say({"kungfumaster_10_05"}, [this] {
      win(false);
      after(3.6s, [this] { showEndPopUp(); });
    });
  });
}

void Level_010::createPowerUp(Vec2 at, Drop id) {
  if (coopMode) {
    id = coopHelp(id);
  } else if (rng().chance(FRUIT_INSTEAD_CHANCE)) {
    // With one hero, one call in ten has its drop replaced by none; two heroes never reach this
    // roll.
    id = Drop::none;
  }
  KunfuMasterGameState::createPowerUp(at, id);
}

Drop Level_010::coopHelp(Drop id) const {
  const auto lacking = [this](PowerUpId power, auto has) {
    return GameData::getInstance().isPowerUpUnlocked(power) &&
           !std::all_of(tobrinos.begin(), tobrinos.end(), std::mem_fn(has));
  };
  const bool wounded = std::min(currentLevelData.getHealth(0), currentLevelData.getHealth(1)) < MAX_HEALTH;
  // A roll is made only once its need is found, and the first success returns. With all three
  // needs present, energy has 5%, shield 0.95 x 5% = 4.75% and invulnerability about 4.5%, so id
  // is kept about 86% of the time.
  if (wounded && rng().chance(COOP_HELP_CHANCE)) return Drop::energy;
  if (lacking(PowerUpId::shield, &Tobrino::shieldOn) && rng().chance(COOP_HELP_CHANCE)) return Drop::shield;
  if (lacking(PowerUpId::invulnerability, &Tobrino::invulnerabilityOn) && rng().chance(COOP_HELP_CHANCE)) {
    return Drop::invulnerability;
  }
  return id;
}

}  // namespace game::Levels::KunfuMasterWorld
