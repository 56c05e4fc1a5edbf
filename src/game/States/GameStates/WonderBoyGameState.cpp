/*
 * Builds the runner, the volcano and the sign up front in initialize(), and brings them into
 * action later. updateWorld() lets the runner join once play is under way, through addBoy() and
 * join(). erupt() starts the shaking and the eruption object, whose phase changes come back
 * through onEruption() to drive the picture in front. wonderBoy keeps pointing at the runner
 * before and after he joins, so the other methods use it without asking which it is.
 */
#include "game/States/GameStates/WonderBoyGameState.h"

#include <array>

#include "engine/display/Image.h"
#include "game/GameElements/Tobrino.h"
#include "game/GameElements/WorldSpecific/WonderBoy/WonderBoyScenery.h"
#include "game/General/GameData.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr Vec2 ERUPTION_CORNER{164.5, Constants::BG_Y - 3.5};
constexpr std::array SIGNS_POS{60.0, 120.0, 180.0, 30.0, 120.0, 180.0, 300.0, 360.0, 420.0};
constexpr double SIGN_RAISE = 3;  // On the jungle path of levels 4 to 6.
constexpr double RUNNER_ABOVE_START = 36;
constexpr int AXES_IN_ADVANCE = 3;

// The shaking of an eruption dies down in three steps.
struct Tremor {
  Seconds duration;
  double intensity;
};
constexpr std::array TREMORS{Tremor{2s, 3}, Tremor{2s, 1}, Tremor{0.8s, 0.5}};
constexpr Seconds FRONT_FADE_IN = 0.5s;
constexpr Seconds FRONT_FADE_OUT = 1s;
constexpr Color FLASH_WHITE = 0xFFFFFF;

// Calls itself when a shake ends, with the next index, and stops at index 3, past the table: 2 + 2
// + 0.8 = 4.8 seconds in all. The level is held by reference and has to outlive the chain.
void shakeFrom(GameState& level, std::size_t tremor) {
  if (tremor >= TREMORS.size()) return;
  level.shakeCam(TREMORS[tremor].duration, TREMORS[tremor].intensity,
                 {.showErrors = false, .onComplete = [&level, tremor] { shakeFrom(level, tremor + 1); }});
}

}  // namespace

WonderBoyGameState::WonderBoyGameState(const LevelPlan& plan)
    : GameState(World::WonderBoy, Main::cantPlayers, plan) {}

void WonderBoyGameState::initialize() {
  GameState::initialize();

  volcanFront_ = &layer(Constants::PLATFORM_Z).add<Image>(texture("volcan_pre_erupcion"));
  volcanFront_->name = "volcan_front";
  volcanFront_->y = Constants::BG_Y;
  volcanFront_->visible = false;

  eruption_ = &add<WonderBoyEruption>(ERUPTION_CORNER);
  eruption_->onChanged.add(*this, [this](EruptionPhase phase) { onEruption(phase); });

  if (!isFinale()) {
    // Level 5, for instance, takes the fifth position, 120, and stands 3 higher, as y grows
    // downwards. The table covers levels 1 to 9; at() throws for any other.
    const bool raised = levelNum >= 4 && levelNum <= 6;
    woodSign = &add<WonderBoySign>(
        Vec2{SIGNS_POS.at(levelNum - 1), Constants::WOOD_SIGN_Y - (raised ? SIGN_RAISE : 0)}, levelNum);
  }

  // waitingBoy owns the runner until join() moves him into the level. Moving a unique_ptr leaves
  // the object where it is, so the plain pointer stays good.
  waitingBoy = std::make_unique<WonderBoy>(*this, runnerParams());
  wonderBoy = waitingBoy.get();

  axePool.reserve(AXES_IN_ADVANCE);
}

WonderBoy::Params WonderBoyGameState::runnerParams() const {
  return {.y = tobrinoStartingY - RUNNER_ABOVE_START, .difficulty = difficulty, .levelX = isFinale()};
}

void WonderBoyGameState::updateWorld() {
  // join() sets boyCreated, which keeps this from running again at the next step. An override of
  // addBoy() has to go through join() or set the flag itself.
  if (!boyCreated && thingsStarted && counter < 0) addBoy();
  // Held at zero while the hero cannot act, so the count towards a shot starts afresh afterwards.
  // It needs wonderBoy set, even before he has joined.
  if (!hero().controlsEnabled) wonderBoy->contToShoot = 0;
}

void WonderBoyGameState::addBoy() { join(waitingBoy); }

WonderBoy& WonderBoyGameState::join(std::unique_ptr<WonderBoy>& runner) {
  boyCreated = true;
  return add(std::move(runner));
}

void WonderBoyGameState::createAxe(Vec2 at, bool flyingRight) {
  if (!inPlay()) return;
  axePool.get({.at = at, .direction = flyingRight});
  playSound("wonderboy_axe");
}

void WonderBoyGameState::erupt() {
  shakeFrom(*this, 0);
  volcanFront_->visible = true;
  // Starts transparent, so that the tween fades the picture in instead of letting it pop up.
  volcanFront_->alpha = 0;
  gameJuggler.tween(*this, FRONT_FADE_IN, Ease::easeOut).to(volcanFront_->alpha, 1);
  eruption_->start();
}

void WonderBoyGameState::onEruption(EruptionPhase phase) {
  if (phase == EruptionPhase::start) {
    // The flash covers the switch from the waiting picture to the erupting one.
    disappearWhiteFlash(FLASH_WHITE);
    volcanFront_->texture = texture("volcan_erupcionando");
  } else {
    gameJuggler.tween(*this, FRONT_FADE_OUT, Ease::easeOut).to(volcanFront_->alpha, 0);
  }
}

void WonderBoyGameState::eruptAfter(Seconds delay) {
  clonoJuggler.delayCall(*this, delay, [this] { erupt(); });
}

void WonderBoyGameState::lightningAfter(Seconds delay) {
  clonoJuggler.delayCall(*this, delay, [this] { playRainLightning(); });
}

void WonderBoyGameState::introduceScene(const std::string& previous, const std::string& actual,
                                        const Callback& changed) {
  scriptIntro();
  // Captured by value: this runs after the constructor that asked for it has returned, when
  // references to its arguments could dangle.
  atIntroFrame(Constants::TIME_TO_BG_CHANGE,
               [=, this] { changeToBg(previous, actual, changed, OnClock::global); });
}

void WonderBoyGameState::activatePowerUp(PowerUpId id, int player, Vec2 at) {
  GameState::activatePowerUp(id, player, at);
  if (id == PowerUpId::invulnerability) GameData::getInstance().unlockAchievement("fairy");
}

void WonderBoyGameState::win(bool makeTobrinoWin) {
  // Set before the base handles the win, so the runner is already told to stop when that begins.
  wonderBoy->stopRunning = true;
  GameState::win(makeTobrinoWin);
}

void WonderBoyGameState::makeSpecialThingsWhenLose() { wonderBoy->stopRunning = true; }

}  // namespace game
