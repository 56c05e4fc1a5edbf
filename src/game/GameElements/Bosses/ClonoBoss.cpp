/*
 * Gives the bosses their common frame: place the picture, count off the reeling from a hit, run
 * the derived `act`, then advance the eye. A derived constructor fills `innerSprite_` and calls
 * `start` last. Hits enter through `lastimar`, which leads either to `flinch` and a later
 * `recover`, or to `die`.
 */
#include "game/GameElements/Bosses/ClonoBoss.h"

#include "game/GameElements/Tobrino.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/GameStates/BossGameState.h"

namespace game {
namespace {

constexpr double EASY_SHARE_OF_LIVES = 0.7;
constexpr int SHUT_FRAME = -1;  // Of the clip that shuts the eye, from its end.

std::string eyeClip(std::string_view boss, std::string_view look) {
  return fmt::format("clono_{}_eye_{}", boss, look);
}

}  // namespace

ClonoBoss::ClonoBoss(BossGameState& level, const Traits& traits)
    : BossPart(level, traits.name, traits.body,
               Main::hard ? traits.lives : static_cast<int>(traits.lives * EASY_SHARE_OF_LIVES)),
      totalLives(lives),
      innerSprite_(view.add<Sprite>()),
      eye_(innerSprite_.add<ActorAnimation>("Boss", eyeClip(name, "close"))),
      number_(traits.number) {
  eye_.alignPivot(HAlign::left, VAlign::top);
  closeEye();
}

void ClonoBoss::start(std::span<const Breath> breathing) {
  // The eye was added before the derived class put in its parts; adding it again brings it in
  // front of them.
  innerSprite_.addChild(eye_);
  innerSprite_.alignPivot();
  breathe(innerSprite_, breathing);
}

void ClonoBoss::update(Seconds timeDelta) {
  placeView(originViewPos_, drifts());
  if (!dead()) {
    if (contHurted_ >= 0 && ++contHurted_ > frames(Constants::TIME_BOSS_HURTED)) {
      contHurted_ = -1;
      recover();
    }
    act();
  }
  eye_.update(timeDelta);
}

void ClonoBoss::lastimar(int livesDown) {
  // A shot that outlives the hero must not set the script going behind the loss card.
  if (dead() || level_.state == LevelState::lose || !loseLives(livesDown)) return;
  level_.updateLifeBar(static_cast<double>(lives) / totalLives);
  cry("hit");
  if (!dead()) {
    showEye("hurt");
    return flinch();
  }
  velocity = {};
  // The body is stopped and `die` has set the final phase before `onDead` tells the listeners.
  trembling = true;
  die();
  onDead.dispatch();
  showEye("death", true);
  cry("die");
}

// With a limit of 3 frames, three calls return false and the fourth returns true. The phases share
// this one counter, so a phase left by another way must zero it itself.
bool ClonoBoss::waited(int at30) {
  if (++contToAction_ <= frames(at30)) return false;
  contToAction_ = 0;
  return true;
}

void ClonoBoss::showEye(std::string_view look, bool loop) { eye_.play(eyeClip(name, look), loop); }

void ClonoBoss::showOpenEye(std::string_view look) {
  showEye(look);
  eyeOpened = true;
}

void ClonoBoss::closeEye() {
  showEye("close");
  // A shut eye does not open in order to close.
  if (!std::exchange(eyeOpened, false)) eye_.setCurrentFrame(eye_.numFrames() + SHUT_FRAME);
}

FirstShown ClonoBoss::shutEyeOf(std::string_view name) { return {eyeClip(name, "close"), SHUT_FRAME}; }

void ClonoBoss::cry(std::string_view sound) const { playSound(fmt::format("boss{}_{}", number_, sound)); }

double ClonoBoss::nearestHeroX() const { return level_.hero(level_.getClosestTobrinoToX(x)).x; }

}  // namespace game
