/*
 * Stages a fight in which the ghost is steered towards positions taken from the heroes while one
 * wave of cells falls. Talks and delays lead from createCels through appearGhost to startCels,
 * which frees the ghost and sends the wave. Clearing it brings the super pill; the ghost's own
 * events then carry the level through ghostKilled and ghostDisappeared to the last talk. ghost_
 * becomes null at that point, so code that can run later has to check it.
 */
#include "game/Levels/PacmanWorld/Level_010.h"

#include <algorithm>

#include "engine/audio/SoundManager.h"
#include "game/GameElements/Tobrino.h"
#include "game/GameElements/WorldSpecific/Pacman/PacmanDecor.h"
#include "game/General/GameData.h"
#include "game/Levels/PacmanWorld/Script.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game::Levels::PacmanWorld {
namespace {

constexpr Vec2 GHOST_START{STAGE_WIDTH * 0.79, 243};
constexpr double BUBBLE_LOWERED = LOWER_CHAT_Y - 2;
constexpr double ENDLESS_SHAKE = 0.4;
constexpr double EYES_GROWTH_FROM = 0.3;
constexpr int NEEDY_HEALTH = 3;
constexpr double COOP_HELP_CHANCE = 0.05;

}  // namespace

Level_010::Level_010()
    : PacmanGameState({.levelNum = 10,
                       .cantCels = 8,
                       .cantCamadas = 1,
                       .tobrinoStartingX = static_cast<int>(STAGE_WIDTH * 0.27),
                       .extraCels = 3}) {
  bgExtra = std::string("1");
  ghostCells = false;  // Its cells follow the ordinary rules.
  canAppearInvulnerability = false;
  scriptIntro();
  atIntroFrame(TIME_TO_BG_CHANGE, [this] { changeBgX(); });
}

void Level_010::initialize() {
  PacmanGameState::initialize();
  ghost_ = &add<PacmanGhost>(*this);
  ghost_->setPosition(GHOST_START);
  if (coopMode) ghost_->makeSlower();
  // The ghost reports through these events, and a bite also tells which player it reached.
  ghost_->onBite.add(*this, [this](int player) { hurtTobrinoFromGhost(player); });
  ghost_->onCaught.add(*this, [this] { ghostKilled(); });
  ghost_->onGone.add(*this, [this] { ghostDisappeared(); });
}

void Level_010::changeBgX() {
  changeToBg(
      "bg1", "bgEnd", [this] { createFirstClonocells(); }, OnClock::global);
}

// Play has started.
void Level_010::createCels() {
  // With jumpDialogs both talks are left out, but the delays around the ghost's appearance stay.
  after(5.2s, [this] { jumpDialogs ? appearGhost() : createFirstChat(); });
  createInfiniteShake();
}

// Each shake starts the next as it ends, until the end of the level.
void Level_010::createInfiniteShake() {
  // The flag is read before each shake, so clearing it lets the chain end with no further shake.
  if (endlessShake_) shakeCam(1s, ENDLESS_SHAKE, {.onComplete = [this] { createInfiniteShake(); }});
}

void Level_010::createFirstChat() {
  say({"pacman_10_01"}, [this] { after(0.5s, [this] { appearGhost(); }); });
  setChatY(BUBBLE_LOWERED);
}

void Level_010::appearGhost() {
  ghostEyes1->vanish();
  playSound("pacman_ghost_eyes_disappears");
  // The eyes go first and the body follows 1.6 seconds later. Another 1.5 seconds pass before the
  // second talk or the cells.
  after(1.6s, [this] { finishGhostAppear(); });
}

void Level_010::finishGhostAppear() {
  ghost_->appear();
  after(1.5s, [this] { jumpDialogs ? startCels() : createSecondChat(); });
}

void Level_010::createSecondChat() {
  say({"pacman_10_02"}, [this] { startCels(); });
}

void Level_010::startCels() {
  // The ghost is set moving in the same step that sends the wave, after the talks are over.
  ghost_->move = true;
  send(firstWave().after(SECS_TO_CELLS));
}

// Right up to the edges of the floor, not only within the margins that the creators keep when left to chance.
Wave Level_010::firstWave() {
  // The place is drawn while the wave is being built, not when the cell falls, so each call to
  // firstWave gives a new layout.
  const auto anywhere = [](const CellWord& cell, Direction direction) {
    return cell(direction, rng().next());
  };
  if (!Main::hard) {
    return every(6s, {anywhere(big, right), anywhere(big, left).soldier(), anywhere(big, right),
                      anywhere(big, left).armored(), anywhere(big, right), anywhere(big, left),
                      anywhere(big, right).soldier(), anywhere(big, left).armored()});
  }
  // Hard has 5 + 3 + 3 = 11 cells, cantCels plus extraCels, against 8 on easy. Its lists run from
  // 0s to 24s, 32s to 44s and 52s to 64s, which leaves eight seconds between them.
  return {every(6s, {anywhere(big, right), anywhere(big, left).soldier(), anywhere(big, right),
                     anywhere(big, left).armored(), anywhere(cannon, right)}),
          every(6s, {anywhere(big, right), anywhere(big, left), anywhere(cross, left)}).after(32s),
          every(6s, {anywhere(big, right), anywhere(big, left), anywhere(spitter, left)}).after(52s)};
}

// The wave is cleared: the super pill comes, and no cell after it, so only the capture ends the level.
void Level_010::crearNuevaCamada(int /*wave*/) {
  cantCels = 1;
  superPill_ = &add<PacmanPill>(*this);
  superPill_->makeLevelX();
  playSound("super_pill_spawns");
  playSound("super_pill_loop");
}

void Level_010::activatePill(bool /*left*/) {
  sounds().stopSound("super_pill_loop");
  // Both heroes become invulnerable, whoever took the pill.
  for (Tobrino* tobrino : tobrinos) tobrino->activateInvulnerability(true);
  if (ghost_) ghost_->activatePill();
}

void Level_010::updateWorld() {
  PacmanGameState::updateWorld();
  if (ghost_ && !gamePaused) steerGhost();
}

void Level_010::steerGhost() {
  const auto playing = [this](int player) { return hero(player).state == HeroState::normal; };
  if (!coopMode) return ghost_->updatePos(hero().x);
  // Once the ghost is azulado, one hero's place is passed on: the first hero's while his
  // invulnerability lasts, otherwise the second's.
  if (ghost_->azulado()) return ghost_->updatePos(hero(hero().invulnerabilityOn() ? 0 : 1).x);
  if (playing(0) && playing(1)) return ghost_->updatePos(hero(0).x, hero(1).x);
  // Reached when at most one hero is in the normal state. The second is chosen if he is that one;
  // the first stands in when neither is.
  ghost_->updatePos(hero(playing(1) && !playing(0) ? 1 : 0).x);
}

void Level_010::hurtTobrinoFromGhost(int player) {
  // hurtJ comes first, so the hero is hurt even when ghost_ is null, and the ghost hears of it
  // only if the hit counted.
  if (hero(player).hurtJ(false) && ghost_) ghost_->successfullyHurted();
}

void Level_010::ghostKilled() {
  for (Tobrino* tobrino : tobrinos) {
    tobrino->deactivateInvulnerability();
    tobrino->petrify();
  }
}

void Level_010::ghostDisappeared() {
  // Cleared before anything else, so that updateWorld stops steering and a late pill or bite skips
  // the ghost.
  ghost_ = nullptr;
  ghostEyes1->spawn();
  ghostEyes1->visible = true;
  ghostEyes1->x = STAGE_WIDTH_HALF;
  ghostEyes1->view.setScale(EYES_GROWTH_FROM);
  gameJuggler.tween(*ghostEyes1, 1.2s, Ease::easeOutElastic)
      .to(ghostEyes1->view.scaleX, 1)
      .to(ghostEyes1->view.scaleY, 1);
  // The eyes take 1.2 seconds to grow from 0.3 to full size, which leaves 0.8 seconds before the
  // talk.
  after(2s, [this] { finishWith({"pacman_10_03", "pacman_10_04"}); });
}

void Level_010::showEndPopUp() {
  endlessShake_ = false;  // And the base stops the one that runs.
  PacmanGameState::showEndPopUp();
}

void Level_010::createPowerUp(Vec2 at, Drop id) {
  PacmanGameState::createPowerUp(at, coopMode ? coopHelp(id) : id);
}

// With two heroes, now and then what they lack.
Drop Level_010::coopHelp(Drop id) const {
  const GameData& data = GameData::getInstance();
  const auto anyLacks = [this](auto has) {
    return !std::all_of(tobrinos.begin(), tobrinos.end(), std::mem_fn(has));
  };
  // The weaker hero decides: healths of 5 and 3 count as needy, 4 and 4 do not.
  const bool needy = std::min(currentLevelData.getHealth(0), currentLevelData.getHealth(1)) <= NEEDY_HEALTH;
  if (needy && rng().chance(COOP_HELP_CHANCE)) return Drop::energy;
  // The roll stands last, so no chance is drawn for a power that is locked or that both heroes
  // already have.
  if (data.isPowerUpUnlocked(PowerUpId::shield) && anyLacks(&Tobrino::shieldOn) &&
      rng().chance(COOP_HELP_CHANCE))
    return Drop::shield;
  if (data.isPowerUpUnlocked(PowerUpId::invulnerability) && anyLacks(&Tobrino::invulnerabilityOn) &&
      rng().chance(COOP_HELP_CHANCE))
    return Drop::invulnerability;
  return id;
}

}  // namespace game::Levels::PacmanWorld
