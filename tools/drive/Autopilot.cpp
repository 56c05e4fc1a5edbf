/*
 * Runs once before each frame: it lifts its finger, finds the running level, gives the help that
 * the mode allows and then lets the bots play. A new level is boarded first, which resets the hits
 * and the fate. Fate moves from doomed to dead when the arranged blow kills, and to spared once
 * the level is no longer lost.
 */
#include "drive/Autopilot.h"

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/bot/Bot.h"
#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/Tobrino.h"
#include "game/States/GameState.h"

namespace drive {
namespace {

using namespace game;

constexpr int LONGEST_REPRIEVE = 15 * STEPS_PER_SECOND;
constexpr int FINGER = -2;
constexpr std::string_view ACCEPT_BUTTON = "btn_play";

}  // namespace

Autopilot::Autopilot(Driver& session, BotMode mode, std::uint64_t seed)
    : session_(session), mode_(mode), random_(seed) {}

// Defined here because destroying the bots needs the whole Bot type, which the header only
// declares.
Autopilot::~Autopilot() = default;

void Autopilot::beforeFrame() {
  // A touch made in the last frame ends here, so the game sees it down for one frame.
  if (std::exchange(fingerDown_, false)) session_.up(FINGER);
  auto* level = Main::currentScreen<GameState>();
  if (!level) return bots_.clear();
  if (level != level_.get()) board(*level);

  if (fate_ == Fate::doomed) killWhenDue();
  if (fate_ == Fate::dead) takeSecondChance();
  if (mode_ != BotMode::fair) refillHearts();
  for (const auto& bot : bots_) bot->play();
}

void Autopilot::board(GameState& level) {
  level_ = &level;
  hits_ = 0;
  fate_ = mode_ == BotMode::revived && level.world != World::Electronic ? Fate::doomed : Fate::spared;
  // Drawn in every mode, so each boarding takes exactly one number from `random_`.
  reprieve_ = random_.below(LONGEST_REPRIEVE);
  bots_.clear();
  for (Tobrino* hero : level.tobrinos) {
    bots_.push_back(std::make_unique<Bot>(level, hero->tobrinoN));
    hero->onTakeDamage.add(*this, [this](int, bool, bool) { ++hits_; });
  }
}

void Autopilot::refillHearts() {
  for (const Tobrino* hero : level_->tobrinos) {
    // Hearts are topped up only at zero, the point from which killWhenDue's blow is fatal.
    if (level_->currentLevelData.getHealth(hero->tobrinoN) != 0) continue;
    level_->currentLevelData.setHealth(hero->tobrinoN, Constants::NORMAL_STARTING_LIVES);
    level_->hud->setHealth(hero->tobrinoN, Constants::NORMAL_STARTING_LIVES, false);
  }
}

// By a blow like any other, so it waits for a moment at which a blow can land.
void Autopilot::killWhenDue() {
  GameState& level = *level_;
  // The countdown stands last, so it runs only in frames that pass the other tests. A reprieve of
  // 3 lets two such frames go by and strikes in the third.
  if (!level.inPlay() || level.isPausedOrParalyzed() || !level.offersSecondChance() || --reprieve_ > 0)
    return;

  const int hearts = level.currentLevelData.getHealth(0);
  // With no hearts left the blow kills if it lands. If it does not, the hearts are put back and
  // the fate stays doomed, so the next fitting frame tries again.
  level.currentLevelData.setHealth(0, 0);
  level.hero().hurtJ(true);
  if (level.hero().state == HeroState::dead) {
    // Takes back the hit that the listener from board() counted for this blow.
    --hits_;
    fate_ = Fate::dead;
  } else {
    level.currentLevelData.setHealth(0, hearts);
  }
}

// The card answers to touches only.
void Autopilot::takeSecondChance() {
  if (level_->state != LevelState::lose) fate_ = Fate::spared;
  // Presses on even frames only, which leaves the odd ones for the finger to be up.
  if (!level_->gamePaused || session_.app().frame() % 2 != 0) return;
  for (const auto& [texture, pixel] : visibleButtons(session_.app())) {
    if (texture != ACCEPT_BUTTON) continue;
    session_.down(FINGER, pixel);
    fingerDown_ = true;
  }
}

}  // namespace drive
