#include "drive/bot/Bot.h"

#include "drive/bot/Aim.h"
#include "game/GameElements/Tobrino.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace drive {
namespace {

using namespace game;

// With no points for this long it grows bolder until it scores or is hit: some things need a risk.
constexpr int PATIENCE = 60 * STEPS_PER_SECOND;
constexpr double BOLDNESS_HALF_LIFE = 5 * STEPS_PER_SECOND;
constexpr double RESTING_SPEED = 5;

std::unique_ptr<WorldRules> rulesOf(World world) {
  constexpr std::array RULES{rulesOfElectronic, rulesOfTetris,   rulesOfArkanoid,    rulesOfWonderBoy,
                             rulesOfPacman,     rulesOfSnowBros, rulesOfKunfuMaster, rulesOfPong,
                             rulesOfDonkeyKong, rulesOfBoss};
  return world == World::Survival ? std::make_unique<WorldRules>() : RULES.at(numberOf(world))();
}

}  // namespace

Bot::Bot(GameState& level, int player)
    : level_(level),
      hero_(level.hero(player)),
      rules_(rulesOf(level.world)),
      controls_(actions(), player),
      eyes_(level, hero_) {}

void Bot::play() {
  decide();
  controls_.commit();
}

void Bot::decide() {
  // "Shoot" would answer the pause card and the end card, which are not the bot's to answer.
  if (level_.gamePaused || level_.popUpEndAdded) return;
  if (level_.chatAwaitsTap() || level_.gameParalyzed) return controls_.tap(Action::shoot);
  if (!level_.inPlay() || rules_->takeOver(level_, controls_)) return;

  ++frame_;
  if (hero_.state != HeroState::normal || hero_.dashing()) return;
  if (frame_ >= nextPlan_) plan();
  steer();
  if (firing_) fire();
}

void Bot::plan() {
  nextPlan_ = frame_ + Planner::TICK;
  const int score = level_.currentLevelData.getScore(0);
  if (std::exchange(score_, score) != score || hero_.isHurt()) waryFrom_ = frame_;

  Scene& scene = eyes_.look(frame_);
  scene.caution = std::exp2(-std::max(frame_ - waryFrom_ - PATIENCE, 0) / BOLDNESS_HALF_LIFE);
  rules_->read(level_, scene);
  move_ = planner_.plan(scene, hero_.projectilesState());
  firing_ = isWorthFiring(scene, hero_.projectilesState());
  idle_ = scene.things.empty();
}

void Bot::steer() {
  switch (move_) {
    case Move::stay: return standStill();
    case Move::left: return controls_.hold(Action::left);
    case Move::right: return controls_.hold(Action::right);
    case Move::dashLeft: return controls_.tap(Action::dash_left);
    case Move::dashRight: return controls_.tap(Action::dash_right);
  }
}

// Let go, he would slide on, and a long way on snow. Turning round in every frame keeps him on the spot.
void Bot::standStill() {
  if (idle_ || std::abs(hero_.velocity.x) < RESTING_SPEED) return;
  controls_.hold(hero_.velocity.x > 0 ? Action::left : Action::right);
}

void Bot::fire() {
  const bool automatic = traitsOf(hero_.projectilesState()).mode == FireMode::hold;
  automatic ? controls_.hold(Action::shoot) : controls_.tap(Action::shoot);
}

}  // namespace drive
