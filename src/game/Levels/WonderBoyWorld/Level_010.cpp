/*
 * Runs the last level as a script: scene change, chat, two runners walking in, then a fight in
 * which cells come on a timer. startFight opens the chain of createNewCel calls, and updateWorld
 * keeps trying checkEnd, which closes the level once the runners are done and no cell is left. The
 * quota is kept out of reach all the while, so each new cell must raise it first.
 */
#include "game/Levels/WonderBoyWorld/Level_010.h"

#include <algorithm>

#include "game/GameElements/Tobrino.h"
#include "game/GameElements/WorldSpecific/WonderBoy/WonderBoyScenery.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"

namespace game::Levels::WonderBoyWorld {
namespace {

using namespace waves;
using namespace Constants;

constexpr std::array<Vec2, 2> CANDLES{Vec2{137, 134}, Vec2{335, 134}};
constexpr Seconds CELL_GAP = 6s;
// The fight's cells in order, each at a place left to chance.
constexpr std::array<Spawn, Level_010::CANT_FIGHT_CELLS> ARRAY_CELS{big(),   big(), cannon(), big(),    big(),
                                                                    cross(), big(), big(),    spitter()};
// checkEnd waits for all six kinds, two more than ARRAY_CELS launches itself.
constexpr std::array FIGHT_KINDS{CellKind::mayor,  CellKind::media, CellKind::menor,
                                 CellKind::canion, CellKind::cruz,  CellKind::escupidora};
constexpr double COOP_HELP_CHANCE = 0.05;
constexpr int WOUNDED_HEALTH = 3;

}  // namespace

// A quota that stays one above the cells made: only the script ends this level.
Level_010::Level_010() : WonderBoyGameState({.levelNum = 10, .cantCels = 1}) {
  bgExtra = std::string("3");
  introduceScene("bg3", "bgEnd", [this] { changeEnded(); });
}

// The second runner is built here, long before createBoys lets it in, because updateWorld uses
// adventureBoy without a null check.
void Level_010::initialize() {
  WonderBoyGameState::initialize();
  const bool coop = cantPlayers > 1;
  WonderBoy::Params params = runnerParams();
  params.adventureBoy = true;
  params.levelXCoop = coop;
  waitingAdventureBoy_ = std::make_unique<WonderBoy>(*this, params);
  adventureBoy = waitingAdventureBoy_.get();
  wonderBoy->levelX = true;
  wonderBoy->levelXCoop = coop;
}

void Level_010::changeEnded() {
  for (const Vec2 at : CANDLES) add<WonderBoyCandle>(at);
  globalJuggler().delayCall(*this, TIME_TO_CHAT_AFTER_BG,
                            [this] { jumpDialogs ? startDuel() : createFirstChat(); });
}

void Level_010::createFirstChat() {
  setChatY(LOWER_CHAT_Y);
  say({"wonderboy_10_01"}, [this] { startDuel(); });
}

// Reached from the chat or, with jumpDialogs, straight from the scene change.
void Level_010::startDuel() {
  createFirstClonocells();
  after(SECS_TO_CELS_X, [this] { createBoys(); });
}

void Level_010::createBoys() {
  join(waitingBoy).startOn(true);
  join(waitingAdventureBoy_).startOn(false);
}

void Level_010::startFight() {
  // Must be set before createNewCel, which returns at once without it.
  fightStarted_ = true;
  celOrder_ = 0;
  createNewCel();
}

void Level_010::createNewCel() {
  // The first cell comes at once and the ninth after 8 x 6 = 48 s; the call at 54 s finds
  // celOrder_ at 9 and ends the chain.
  if (!fightStarted_ || celOrder_ >= CANT_FIGHT_CELLS) return;
  ++cantCels;
  // A copy, since the table is constant and the place is drawn anew for each cell.
  Spawn cell = ARRAY_CELS.at(celOrder_++);
  cell.fraction = rng().next();
  schedule(cell);
  after(CELL_GAP, [this] { createNewCel(); });
}

void Level_010::updateWorld() {
  WonderBoyGameState::updateWorld();
  if (!hero().controlsEnabled) adventureBoy->contToShoot = 0;
  if (counter < 0) checkEnd();
}

// The duel is over and the arena clear: the enemy shots and the drops are not waited for.
void Level_010::checkEnd() {
  if (!inPlay() || !boysEnded_ || !fightStarted_) return;
  if (std::any_of(FIGHT_KINDS.begin(), FIGHT_KINDS.end(),
                  [this](CellKind kind) { return cellPool(kind).liveCount() > 0; }))
    return;
  // None made against one wanted leaves the quota unmet, so that the closing words end the level.
  nCels = 0;
  cantCels = 1;
  finishWith({"wonderboy_10_02", "wonderboy_10_03", "wonderboy_10_04"});
}

void Level_010::win(bool makeTobrinoWin) {
  // This runner is a member of this class and not of the base, so it is stopped here, as it is on
  // losing.
  adventureBoy->stopRunning = true;
  WonderBoyGameState::win(makeTobrinoWin);
}

void Level_010::makeSpecialThingsWhenLose() {
  WonderBoyGameState::makeSpecialThingsWhenLose();
  adventureBoy->stopRunning = true;
}

void Level_010::createPowerUp(Vec2 at, Drop id) {
  WonderBoyGameState::createPowerUp(at, coopMode ? coopHelp(id) : id);
}

// With two heroes, now and then what one of them lacks.
Drop Level_010::coopHelp(Drop id) const {
  const GameData& data = GameData::getInstance();
  const auto either = [this](auto lacks) { return std::any_of(tobrinos.begin(), tobrinos.end(), lacks); };
  // The tests run in order and the first that passes wins. Health of 7 and 3 qualifies, since the
  // lower one counts. If all three needs exist, energy comes in 5% of drops, shield in 0.95 x 5% =
  // 4.75% and invulnerability in about 4.5%; otherwise the drop stays as it was.
  if (rng().chance(COOP_HELP_CHANCE) &&
      std::min(currentLevelData.getHealth(0), currentLevelData.getHealth(1)) <= WOUNDED_HEALTH)
    return Drop::energy;
  if (rng().chance(COOP_HELP_CHANCE) && data.isPowerUpUnlocked(PowerUpId::shield) &&
      either([](const Tobrino* tobrino) { return !tobrino->shieldOn(); }))
    return Drop::shield;
  if (rng().chance(COOP_HELP_CHANCE) && data.isPowerUpUnlocked(PowerUpId::invulnerability) &&
      either([](const Tobrino* tobrino) { return !tobrino->invulnerabilityOn(); }))
    return Drop::invulnerability;
  return id;
}

}  // namespace game::Levels::WonderBoyWorld
