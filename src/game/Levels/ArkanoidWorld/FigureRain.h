// The rain of figures of the finale: four phases, each announced by a glitch once the last has fallen away.
#pragma once

#include "game/GameElements/WorldSpecific/Arkanoid/ArkanoidFigure.h"
#include "game/States/GameState.h"

namespace game::Levels::ArkanoidWorld {

class FigureRain {
 public:
  explicit FigureRain(GameState& level) : figurePool(level), level_(level) {}

  // `basePercentage` is the chance of a figure in each third of the screen at each tick of the first phase.
  void start(double basePercentage);
  void update();

  // The last figure of the last phase has gone.
  [[nodiscard]] bool isOver() const { return stage_ == Stage::spent && figurePool.liveCount() == 0; }

  LevelPool<ArkanoidFigure> figurePool;

 private:
  enum class Stage { waiting, dropping, clearing, spent };

  void tick();
  void showGlitchPreDrop();
  void continueFigureDrop();
  void createInfiniteShake();

  GameState& level_;
  Stage stage_ = Stage::waiting;
  double basePercentage_ = 0;
  std::size_t phase_ = 0;
  int contToFigure_ = 0;   // Frames since the last tick.
  int contToEndDrop_ = 0;  // Ticks so far.
  Ref<Tween> actualInfiniteTween_;
};

}  // namespace game::Levels::ArkanoidWorld
