/*
 * Runs two loops side by side. Once a second of play, update() calls everySecond(), which
 * refreshes the clock, widens the gap between spawns, checks the milestones and now and then jolts
 * the background. createCels() is a chain of delayed calls that send the waves built by
 * nextSpawns(). The two meet in timeToNextCel_, which the first raises and the second reads as its
 * delay.
 */
#include "game/States/GameStates/SurvivalGameState.h"

#include <algorithm>
#include <numeric>

#include "game/GameElements/HUD/HUD.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

using namespace waves;

constexpr int MAX_LIVE_CELLS = 100;
constexpr double LONGEST_GAP = 720;
constexpr double LONGEST_COOP_GAP = 690;
constexpr int TICKS_PER_STEP = 4;
constexpr int MAX_MULTIPLIER = 6;
// Climbed again and again, each time with one more cell on every step.
constexpr std::array LADDER{big().soldier(), cannon(),        cross(), big().armored(), spitter(), lava(),
                            bomb(),          big().trapper(), ice(),   big().captain(), mother()};
constexpr std::array MILESTONE_SECONDS{60, 180, 300, 600};

// How many backgrounds each world brings. They are numbered in this order.
constexpr std::array BG_LIST{1, 6, 4, 4, 5, 2, 4, 1, 4, 3};
constexpr double SHORTEST_BG_TIME = 6;

// A running total up to the last world reached: if that is 2, the sum is 1 + 6 + 4 = 11, and the
// pictures are numbered 0 to 10. The index has to stay within the ten entries of BG_LIST.
int backgroundsReached() {
  return std::accumulate(BG_LIST.begin(), BG_LIST.begin() + GameData::getInstance().getLastWorld() + 1, 0);
}

std::string backgroundName(int number) { return fmt::format("bg_survival_{}", number); }

}  // namespace

std::vector<std::string> SurvivalGameState::backgrounds() {
  std::vector<std::string> names;
  for (int number = 0; number < backgroundsReached(); ++number) names.push_back(backgroundName(number));
  return names;
}

SurvivalGameState::SurvivalGameState(bool coop)
    : GameState(World::Survival, coop ? 2 : 1, {.cantCels = 100}),
      bgTournamentCant_(backgroundsReached()),
      bgVector_(bgTournamentCant_) {}

void SurvivalGameState::initialize() {
  GameState::initialize();
  puChanceIncrease = 0;
}

void SurvivalGameState::update(Seconds timeDelta) {
  // Cleared before the base update, so that the count does not build up from step to step towards
  // the quota of 100.
  nCels = 0;
  if (!gamePaused && inPlay() && framesSurvived % STEPS_PER_SECOND == 0) everySecond();
  GameState::update(timeDelta);
}

void SurvivalGameState::everySecond() {
  const int seconds = currentLevelData.secondsSurvived;
  hud->setSecondsSurvived(seconds);
  // In hundredths of a second: alone, the wait grows from 5.4 s to 7.2 s over 360 calls.
  timeToNextCel_ = std::min(timeToNextCel_ + 0.5, coopMode ? LONGEST_COOP_GAP : LONGEST_GAP);

  if (const auto* reached = std::find(MILESTONE_SECONDS.begin(), MILESTONE_SECONDS.end(), seconds);
      reached != MILESTONE_SECONDS.end()) {
    GameData::getInstance().unlockAchievement(
        fmt::format("survival_{}{}", coopMode ? "coop_" : "", reached - MILESTONE_SECONDS.begin() + 1));
  }

  // The cast drops the fraction: a time of 7.6 lasts 7 seconds, the next one of 7.2 also 7, and
  // then 6.8 lasts 6.
  if (++bgChangeCont_ < static_cast<int>(bgChangeTime_)) return;
  bgChangeCont_ = 0;
  bgChangeTime_ = std::max(bgChangeTime_ - 0.4, SHORTEST_BG_TIME);
  glitchear();
}

void SurvivalGameState::glitchear() {
  shakeCam(1s, 8, {.changingBg = true, .onComplete = [this] { shakeCam(1s, 2); }});
  playSound("screen_glitch");
}

void SurvivalGameState::changeBg() { showBg(backgroundName(bgVector_.next())); }

void SurvivalGameState::randomizeBg() { showBg(backgroundName(rng().below(bgTournamentCant_))); }

// Each tick schedules the next.
void SurvivalGameState::createCels() {
  if (!inPlay()) return;
  // With 100 cells alive the tick sends nothing and does not move nextSpawns() on, but the chain
  // continues.
  if (liveCells() < MAX_LIVE_CELLS) schedule(nextSpawns().after(Constants::SECS_TO_CELLS));
  clonoJuggler.delayCall(*this, Seconds(timeToNextCel_ / 100), [this] { createCels(); });
}

Wave SurvivalGameState::nextSpawns() {
  Spawn spawn = big();
  int count = cantPlayers;
  // Ticks 4 to 44 climb the eleven steps once. Tick 48 gives climbed = 11, so pass 1: the first
  // step again, with one cell more. From the sixth climb on the extra stays at five.
  if (++clonosCreated_ % TICKS_PER_STEP == 0) {
    const int climbed = clonosCreated_ / TICKS_PER_STEP - 1;
    const int pass = climbed / static_cast<int>(LADDER.size());
    spawn = LADDER.at(climbed % LADDER.size());
    count += std::min(pass + 1, MAX_MULTIPLIER) - 1;
  }
  Wave wave;
  for (int i = 0; i < count; ++i) wave += spawn.after(i * 1s);
  return wave;
}

void SurvivalGameState::createPowerUp(Vec2 at, Drop id) {
  canAppearInvulnerability = canAppearBomb = true;
  GameState::createPowerUp(at, id);
}

void SurvivalGameState::addOneCombo() {
  if (coopMode) return currentLevelData.setCombosCountedToOne();
  GameState::addOneCombo();
}

}  // namespace game
