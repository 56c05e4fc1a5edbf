/*
 * Runs the rain as a small state machine that is stepped by update. A shake leads from waiting to
 * dropping, a count of ticks ends each phase, and an empty pool lets the next shake begin. After
 * the last phase the stage is spent and no more figures are made.
 */
#include "game/Levels/ArkanoidWorld/FigureRain.h"

#include "game/Shortcuts.h"

namespace game::Levels::ArkanoidWorld {
namespace {

struct Phase {
  int lastTick;
  std::optional<FigureId> figureId;
  double relief = 0;  // Taken off the chance of a figure.
};

// The ticks count from the start of the rain, not of the phase, so they must rise: the phases last
// 50, 50, 50 and 100 ticks.
constexpr std::array PHASES{
    Phase{.lastTick = 50, .figureId = FigureId::straight},
    Phase{.lastTick = 100, .figureId = FigureId::fastZigzag},
    Phase{.lastTick = 150, .figureId = FigureId::slowZigzag, .relief = 0.08},
    Phase{.lastTick = 250, .relief = 0.08},
};

constexpr int TIME_TO_FIGURE = frames(10);
constexpr double THIRD = Constants::STAGE_WIDTH * 0.3333;
constexpr double DROP_Y = -20;

}  // namespace

void FigureRain::start(double basePercentage) {
  basePercentage_ = basePercentage;
  figurePool.reserve(10);
  showGlitchPreDrop();
}

void FigureRain::update() {
  if (stage_ == Stage::dropping && ++contToFigure_ > TIME_TO_FIGURE) {
    contToFigure_ = 0;
    tick();
  }
  if (stage_ == Stage::clearing && figurePool.liveCount() == 0 && level_.inPlay()) showGlitchPreDrop();
}

void FigureRain::tick() {
  const Phase& phase = PHASES.at(phase_);
  for (const int third : {0, 1, 2}) {
    if (!rng().chance(basePercentage_ - phase.relief)) continue;
    // Each third draws its own place: third 1 with a draw of 0.5 lands at 1.5 thirds, about
    // mid-screen.
    figurePool.get({.at = {(third + rng().next()) * THIRD, DROP_Y}, .figureID = phase.figureId});
  }
  // Past the last phase the stage is spent, so tick does not run again with an index out of range.
  if (++contToEndDrop_ == phase.lastTick) stage_ = ++phase_ < PHASES.size() ? Stage::clearing : Stage::spent;
}

void FigureRain::showGlitchPreDrop() {
  stage_ = Stage::waiting;
  // Otherwise the shake of the phase before would go on renewing itself under the new one.
  if (actualInfiniteTween_) actualInfiniteTween_->cancel();
  level_.shakeCam(1.5s, 2, {.onComplete = [this] { continueFigureDrop(); }});
}

void FigureRain::continueFigureDrop() {
  stage_ = Stage::dropping;
  createInfiniteShake();
}

// It outlasts the rain, until the level stops all shakes.
void FigureRain::createInfiniteShake() {
  actualInfiniteTween_ =
      &level_.shakeCam(5s, 1, {.showErrors = false, .onComplete = [this] { createInfiniteShake(); }});
}

}  // namespace game::Levels::ArkanoidWorld
