// What the bosses ask of the level: the life bar, the rays and the gates.
#include "game/GameElements/Bosses/ClonoBossGiant.h"
#include "game/GameElements/Bosses/ClonoBossPendulum.h"
#include "game/GameElements/Bosses/ClonoCompuerta.h"
#include "game/GameElements/Bosses/ClonoRayMoving.h"
#include "game/GameElements/Bosses/ClonoRayQuiet.h"
#include "game/GameElements/Bosses/LifeBar.h"
#include "game/GameElements/Bosses/RayCollisionBox.h"
#include "game/Levels/BossWorld/Level_001.h"
#include "game/Shortcuts.h"

namespace game::Levels::BossWorld {
namespace {

using namespace Constants;

constexpr Seconds BAR_FADE_TIME = 0.5s;
constexpr Seconds BAR_FILL_TIME = 1.5s;
constexpr Seconds BAR_DROP_TIME = 0.25s;

// One gate, chosen by a toss, moves this much after the other.
constexpr Seconds LAG_DOWN = 0.7s;
constexpr Seconds LAG_UP = 0.4s;

}  // namespace

void Level_001::addLifeBar(Sprite& overlay) {
  lifeBar = &overlay.add<LifeBar>();
  // Half the bar's own width is taken off to centre it on the stage.
  lifeBar->setPosition(STAGE_WIDTH_HALF - lifeBar->width() / 2, LIFE_BAR_Y);
  lifeBar->visible = false;
}

void Level_001::showLifeBar() {
  // The exchange tells whether the bar was hidden before this call. If so it fades in for 0.5 s
  // and then fills for 1.5 s; if it was already showing, it refills at once.
  const bool hidden = !std::exchange(lifeBar->visible, true);
  if (hidden) {
    lifeBar->alpha = 0;
    gameJuggler.tween(*lifeBar, BAR_FADE_TIME, Ease::easeOut).to(lifeBar->alpha, 1);
  }
  // Must come before fillLifeBar, which reads the current ratio as the start of its tween.
  lifeBar->setRatio(0);
  fillLifeBar(1, BAR_FILL_TIME).delay(hidden ? BAR_FADE_TIME : 0s).onStart([] { playSound("boss_lifebar"); });
}

void Level_001::updateLifeBar(double ratio) {
  shakeCam(0.4s, 1.25, {.showErrors = false});
  // Drops an unfinished fill, so two tweens never set the ratio together. If the bar shows 0.7 on
  // its way to 0.6 and a hit brings 0.5, it goes from 0.7 to 0.5 in 0.25 s.
  gameJuggler.removeTweens(*lifeBar);
  fillLifeBar(ratio, BAR_DROP_TIME);
}

// Returns the tween so that the caller can add a delay or a start callback, as showLifeBar does.
Tween& Level_001::fillLifeBar(double ratio, Seconds duration) {
  return gameJuggler.tween(*lifeBar, duration, Ease::easeOut)
      .fromTo(lifeBar->ratio(), ratio, [this](double now) { lifeBar->setRatio(now); });
}

void Level_001::hideLifeBar() {
  gameJuggler.tween(*lifeBar, BAR_FADE_TIME, Ease::easeOut).to(lifeBar->alpha, 0);
}

void Level_001::startRayMoving(Vec2 at, bool right) {
  clonoRayMoving = &add<ClonoRayMoving>(*this, at, right);
}

// The ray can be gone while a boss still reports its position, so a null one is skipped.
void Level_001::updateRayMoving(Vec2 at) {
  if (clonoRayMoving) clonoRayMoving->setPosition(at);
}

// The giant ends the ray himself, so he has to be in play: there is no null test here.
void Level_001::endRayMoving() { clonoBossGiant->finishRay(); }

void Level_001::startRayQuiet(Vec2 at) { clonoRayQuiet = &add<ClonoRayQuiet>(*this, at); }

void Level_001::updateRayQuiet(double x) {
  if (clonoRayQuiet) clonoRayQuiet->x = x;
}

// Likewise needs the pendulum to be in play.
void Level_001::endRayQuiet() { clonoBossPendulum->finishRay(); }

void Level_001::addRayCollisionBox(double x, double vel) {
  rayCollisionBox = &add<RayCollisionBox>(*this, x, vel);
}

void Level_001::updateRayCollisionBox(double x) {
  if (rayCollisionBox) rayCollisionBox->x = x;
}

// beginInterlude calls this after every death that opens an interlude, whether or not there is a
// box.
void Level_001::endRayCollisionBox() {
  if (rayCollisionBox) rayCollisionBox->kill = true;
}

// Puts the gates on the two columns the giant leaves free, the left gate always on the lower one.
// Column 0 gives 1 and 2, column 1 gives 0 and 2, column 2 gives 0 and 1.
void Level_001::moverCompuertas(int giantsColumn) {
  compuertaIzq->x = GIANT_BOSS_POSS.at(giantsColumn == 0 ? 1 : 0);
  compuertaDer->x = GIANT_BOSS_POSS.at(giantsColumn == 2 ? 1 : 2);
}

// The toss gives one gate the whole lag and the other none: 0.7 s and 0 s, or 0 s and 0.7 s.
void Level_001::goDownCompuertas() {
  const Seconds left = rng().chance(0.5) ? LAG_DOWN : 0s;
  compuertaIzq->goDown(left);
  compuertaDer->goDown(LAG_DOWN - left);
}

void Level_001::goUpCompuertas() {
  const Seconds left = rng().chance(0.5) ? LAG_UP : 0s;
  compuertaIzq->goUp(left);
  compuertaDer->goUp(LAG_UP - left);
}

// Both gates must exist, so this belongs to the giant's fight.
void Level_001::createEsbirrosEnCompuertas() {
  compuertaIzq->open();
  compuertaDer->open();
}

// Gives 0 when there is no pendulum to hang from.
double Level_001::cordonX() const { return clonoBossPendulum ? clonoBossPendulum->x : 0; }

double Level_001::cordonY() const { return clonoBossPendulum ? clonoBossPendulum->y : 0; }

}  // namespace game::Levels::BossWorld
