/*
 * Scripts the three boss fights as a chain in which each boss's onDead starts the next step. A
 * death opens an interlude, sends the boss to its place to explode, and, for the first two, leads
 * through a chat and a background change to the next boss. The next boss is created where the
 * fallen one lies, so the fallen one must stay until then. beginInterlude and endInterlude are a
 * pair: what the first holds still, the second sets going again. The third death leaves this chain
 * for endThirdBoss.
 */
#include "game/Levels/BossWorld/Level_001.h"

#include "engine/audio/SoundManager.h"
#include "game/GameElements/Bosses/ClonoBossBall.h"
#include "game/GameElements/Bosses/ClonoBossExplosion.h"
#include "game/GameElements/Bosses/ClonoBossGiant.h"
#include "game/GameElements/Bosses/ClonoBossPendulum.h"
#include "game/GameElements/Bosses/ClonoCompuerta.h"
#include "game/GameElements/Bosses/ClonoRayMoving.h"
#include "game/GameElements/Bosses/ClonoRayQuiet.h"
#include "game/GameElements/Tobrino.h"
#include "game/General/Singleton.h"
#include "game/Shortcuts.h"

namespace game::Levels::BossWorld {
namespace {

using namespace Constants;

constexpr Seconds GIANT_DELAY = 0.5s;
constexpr Seconds TRAVEL_TIME = 2s;  // Of a dead boss to the middle.
constexpr Seconds EXPLODING_TIME = 3s;
constexpr Seconds EXPLOSION_GAP = 0.1s;

// Each boss has three themes, and takes the next one whenever it is reached.
struct Themes : Singleton<Themes> {
  static constexpr int THEME_VARIETY = 3;
  // Indexed by boss number minus one, each entry being the theme to play next, from 1 to 3. It
  // lives in a singleton, so the turn carries over from one Level_001 object to the next.
  std::array<int, 3> musicBossN{1, 1, 1};
};

}  // namespace

Level_001::Level_001() : BossGameState({.levelNum = 1, .cantCels = -1}) {
  scriptIntro();
  atIntroFrame(TIME_TO_CHAT, [this] {
    say({"boss_1_01", "boss_1_02"}, [this] { callFirstWithDelay(); });
    setChatY(NORMAL_CHAT_Y);
  });
}

// The shell entry must agree with the frame that animateBallBreaking sets on the right half.
std::vector<FirstShown> Level_001::firstShownFrames() {
  std::vector<FirstShown> shown{{std::string(SHELL), RIGHT_SHELL_FRAME}};
  for (const auto& boss : {ClonoBossGiant::firstShownFrames(), ClonoBossPendulum::firstShownFrames(),
                           ClonoBossBall::firstShownFrames()}) {
    shown.insert(shown.end(), boss.begin(), boss.end());
  }
  return shown;
}

void Level_001::initialize() {
  BossGameState::initialize();
  createExplosionsAndDede();
}

void Level_001::playMusic() { playTheme(1); }

// Takes boss numbers from 1 to 3; at() throws on any other. The base playMusic is named in full
// because the override here would call playTheme again without end.
void Level_001::playTheme(int boss) {
  int& variant = Themes::getInstance().musicBossN.at(boss - 1);
  musicName = fmt::format("music_game_Boss_{}_{}", boss, variant);
  // Steps 1 to 2, 2 to 3 and 3 back to 1, since 3 % 3 + 1 = 1.
  variant = variant % Themes::THEME_VARIETY + 1;
  GameState::playMusic();
}

// Dede is made here but stays hidden until putDede. changeDede works on dede_, so it has to come
// after the image is added.
void Level_001::createExplosionsAndDede() {
  explosionSprite_ = &layer(FX_Z).add<Sprite>();
  explosionSprite_->touchable = false;
  for (int i = 0; i < CANT_EXPLOSIONS; ++i) explosions_.at(i) = &explosionSprite_->add<ClonoBossExplosion>(i);
  dede_ = &explosionSprite_->add<Image>();
  dede_->setPosition(DEDE_HOME);
  dede_->visible = false;
  changeDede(DEDE_INSIDE, false);
}

void Level_001::callFirstWithDelay() {
  createFirstClonocells();
  globalJuggler().delayCall(*this, GIANT_DELAY, [this] { createBossGiant(); });
}

// The gates take the outermost two of the giant's positions and face inwards.
void Level_001::createBossGiant() {
  clonoBossGiant = &add<ClonoBossGiant>(*this);
  clonoBossGiant->onDead.addOnce(*this, [this] { endFirstBoss(); });
  compuertaIzq = &add<ClonoCompuerta>(*this, GIANT_BOSS_POSS.front(), Direction::right);
  compuertaDer = &add<ClonoCompuerta>(*this, GIANT_BOSS_POSS.back(), Direction::left);
}

void Level_001::endFirstBoss() {
  compuertaIzq->goUpAndDie();
  compuertaDer->goUpAndDie();
  // The ray may not be out when the giant dies, hence the test. The giant itself is kept, because
  // blowUp still has to move it.
  if (clonoRayMoving) clonoRayMoving->kill = true;
  beginInterlude();
  blowUp(*clonoBossGiant, {.centre = {240, 100}, .area = {180, 114}, .scale = 1}, [this] {
    setChatY(LOWER_CHAT_Y);
    say({"boss_1_03", "boss_1_04"}, [this] {
      bgFront->visible = false;
      changeToBg("bg1", "bg2", [this] { createBossPendulum(); });
    });
  });
}

void Level_001::createBossPendulum() {
  // endInterlude only flags the giant with kill, and its position is read on the next line, so the
  // object must still exist at that point.
  endInterlude(*clonoBossGiant, 2);
  clonoBossPendulum = &add<ClonoBossPendulum>(*this, clonoBossGiant->position());
  clonoBossPendulum->onDead.addOnce(*this, [this] { endSecondBoss(); });
}

void Level_001::endSecondBoss() {
  if (clonoRayQuiet) clonoRayQuiet->kill = true;
  beginInterlude();
  blowUp(*clonoBossPendulum, {.centre = {240, 120}, .area = {80, 74}, .scale = 0.75}, [this] {
    say({"boss_1_05", "boss_1_06"}, [this] { changeToBg("bg2", "bg3", [this] { createBossBall(); }); });
  });
}

void Level_001::createBossBall() {
  endInterlude(*clonoBossPendulum, 3);
  clonoBossBall = &add<ClonoBossBall>(*this, clonoBossPendulum->position());
  clonoBossBall->onDead.addOnce(*this, [this] { endThirdBoss(); });
}

// Cells are frozen here, and thawed in endInterlude, only while unfreezeCont is -1. With any other
// value the freeze is left to its own count.
void Level_001::beginInterlude() {
  endRayCollisionBox();
  for (Tobrino* tobrino : tobrinos) tobrino->forceIdle();
  if (unfreezeCont == -1) freezeCels();
  counter = INTERLUDE;
}

void Level_001::endInterlude(ClonoBoss& fallen, int nextBoss) {
  for (Tobrino* tobrino : tobrinos) tobrino->controlsEnabledCont = 0;
  stopExplosions();
  disappearWhiteFlash(FLASH_COLOR_BOSS);
  counter = NO_INTRO;
  if (unfreezeCont == -1) unfreezeCels();
  esbirroCont = 0;
  fallen.kill = true;
  // The old theme has to be stopped first, because playTheme overwrites musicName and the name to
  // stop would be lost.
  sounds().stopSound(musicName);
  playTheme(nextBoss);
}

// `then` runs 5 s after the call: 2 s of travel and 3 s of explosions. The death is captured by
// value, since callers pass a temporary that is gone by the time the tween ends.
void Level_001::blowUp(ClonoBoss& boss, const Death& death, Callback then) {
  globalJuggler()
      .tween(boss, TRAVEL_TIME, Ease::easeOut)
      .to(boss.x, death.centre.x)
      .to(boss.y, death.centre.y)
      .onComplete([this, death, then = std::move(then)] {
        animateExplosions(death);
        globalJuggler().delayCall(*this, EXPLODING_TIME, then);
      });
}

void Level_001::animateExplosions(const Death& death) {
  // Inflating grows the rectangle on both sides, so half the area is used. The giant's 180 by 114
  // about (240, 100) covers x 150 to 330 and y 43 to 157.
  const Rect area = Rect{death.centre.x, death.centre.y}.inflated(death.area.x / 2, death.area.y / 2);
  // The four explosions start at 0, 0.1, 0.2 and 0.3 s.
  for (int i = 0; i < CANT_EXPLOSIONS; ++i) explosions_.at(i)->explode(area, i * EXPLOSION_GAP, death.scale);
}

void Level_001::stopExplosions() {
  for (ClonoBossExplosion* explosion : explosions_) explosion->stop();
}

}  // namespace game::Levels::BossWorld
