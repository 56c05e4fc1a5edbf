/*
 * Draws the boss as a layer of idling cells under an animated frame, and moves the whole picture
 * about within its parent. Each update sets a fresh swaying offset until burst hides the cells and
 * plays the frame's destruction.
 */
#include "game/GameElements/WorldSpecific/Tetris/TetrisBossLook.h"

#include <cmath>

#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double FRAME_SCALE = 0.4;
constexpr double FRAME_FPS = 24;
constexpr double BREATH = 0.98;
constexpr double SWAY = 30;
constexpr double NOISE_PERIOD = 50;

double scaleOf(CellKind kind) { return kind == CellKind::mayor ? 1 : kind == CellKind::media ? 0.75 : 0.425; }

// Smooth noise about 0, well inside -0.5 to 0.5: three octaves whose periods never line up.
double noise(double at, double seed) {
  const double phase = PI * at / NOISE_PERIOD + seed;
  // The three add up to 0.245 at most, so with SWAY the picture strays no more than 7.35 units on
  // an axis.
  return 0.14 * std::sin(phase) + 0.07 * std::sin(2.13 * phase) + 0.035 * std::sin(4.37 * phase);
}

}  // namespace

TetrisBossLook::TetrisBossLook()
    : spCells_(add<Sprite>()),
      anim_(add<ActorAnimation>("Tetris", "tetris_boss_idle_0")),
      noiseSeed_(rng().between(0, 100)) {
  for (const InnerCell& inner : CELLS) {
    auto& cell = *cells_.emplace_back(&spCells_.add<ActorAnimation>("cel_mayor_idle_1"));
    cell.play("cel_mayor_idle_1", true);
    cell.setPosition(inner.offset);
    cell.setScale(scaleOf(inner.kind));
    // Random first frames keep the cells, which share one clip, from moving in step.
    cell.setCurrentFrame(rng().below(cell.numFrames()));
  }
  anim_.fps = FRAME_FPS;
  anim_.setScale(FRAME_SCALE);
}

void TetrisBossLook::update(Seconds timeDelta) {
  if (!burst_) sway();
  for (ActorAnimation* cell : cells_) cell->update(timeDelta);
  anim_.update(timeDelta);
}

void TetrisBossLook::sway() {
  contEye_ += perFrame(1);
  setPosition(Vec2{noise(contEye_, noiseSeed_), noise(contEye_, 2 * noiseSeed_ + 1)} * SWAY);
  if (!trembling) return;
  // The jolt is added to a position set anew on each update, so it doesn't pile up.
  x += rng().chance(0.5) ? 1 : -1;
  y += rng().chance(0.5) ? 1 : -1;
}

void TetrisBossLook::breathe(Juggler& clock) {
  // Starting narrow makes the two axes run against each other: he widens as he flattens.
  scaleX = BREATH;
  clock.tween(*this, 1s).to(scaleX, 1).to(scaleY, BREATH).repeat(Tween::FOR_EVER).reverse();
}

void TetrisBossLook::showDamage(int brokenState) {
  anim_.show(fmt::format("tetris_boss_idle_{}", brokenState));
}

void TetrisBossLook::burst(Callback onGone) {
  burst_ = true;
  spCells_.visible = false;
  anim_.show("tetris_boss_destroy");
  anim_.onAnimationComplete.addOnce(*this, [onGone = std::move(onGone)](std::string_view) { onGone(); });
}

}  // namespace game
