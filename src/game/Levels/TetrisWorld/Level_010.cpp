/*
 * Plays the finale as a chain in which each step starts the next from a callback or a timer. The
 * intro changes the background, a chat leads to the first cell, and then the gorilla's beats drive
 * the shakes, the chat and the rain. Wave 1 brings the boss, whose impacts shake the stage and
 * knock pieces loose. Its death only sets createLastChat_; updateWorld watches that flag and
 * starts the ending once no cells are left. Retries take the same path without the early chats.
 */
#include "game/Levels/TetrisWorld/Level_010.h"

#include <array>

#include "engine/display/Quad.h"
#include "game/GameElements/WorldSpecific/Tetris/TetrisBossBrokenFloor.h"
#include "game/GameElements/WorldSpecific/Tetris/TetrisFirework.h"
#include "game/GameElements/WorldSpecific/Tetris/TetrisMiniMonkey.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game::Levels::TetrisWorld {
namespace {

constexpr Vec2 MINI_MONKEY_AT{225, 13.75};
constexpr Vec2 GORILLA_AT{0.7 * STAGE_WIDTH, 276};
constexpr Vec2 BOSS_AT{STAGE_WIDTH_HALF, -80};
constexpr int DURACION_PIEZAS = 54;
constexpr double BOSS_PIECE_SLOWDOWN = 0.6;
constexpr double MINI_CHANCE = 0.4;
constexpr int FIREWORKS = 6;

struct Tremor {
  Seconds duration;
  double intensity;
};
// Played in order, this lasts 2 + 3 + 2 + 2 + 2 = 11s, fading from 6 to 2.
constexpr std::array<Tremor, 5> QUAKE{{{2s, 6}, {3s, 5}, {2s, 4}, {2s, 3}, {2s, 2}}};

}  // namespace

Level_010::Level_010()
    : TetrisGameState({.levelNum = 10, .cantCels = 1, .cantCamadas = 2, .tobrinoStartingX = 72}) {
  bgExtra = "1Broken";
  regularPiecesOn = false;
  scriptIntro();
  atIntroFrame(TIME_TO_BG_CHANGE, [this] { changeBgX(); });
}

void Level_010::initialize() {
  TetrisGameState::initialize();
  blackness_ = &add<GameObject>("oscurecimento", OVERBG_Z)
                    .view.add<Quad>(Main::SCREEN_WIDTH, STAGE_HEIGHT_COMPLETE, 0x000000);
  blackness_->alignPivot();
  blackness_->setPosition(Main::SCREEN_CENTER);
  blackness_->alpha = 0;
  // Added up front, so an impact has only to start them at the spot where the boss lands.
  crater_ = &add<TetrisBossBrokenFloor>(1);
  rubble_ = &add<TetrisBossBrokenFloor>(2);
  dust_ = &add<TetrisBossBrokenFloor>(3);
}

// No roof: the boss comes in from above.
void Level_010::createBorders() {
  createFloors();
  createWalls();
}

void Level_010::changeBgX() {
  const auto firstChat = [this] {
    sayUnlessRetrying({"tetris_10_01"}, LOWER_CHAT_Y, [this] { createFirstClonocells(); });
  };
  showDoors(false);
  // The callback runs after this function has returned, so it holds its own copy of firstChat.
  changeToBg(
      "bg1Broken", "bgEnd", [=, this] { globalJuggler().delayCall(*this, TIME_TO_CHAT_AFTER_BG, firstChat); },
      OnClock::global);
}

// When dialogs are skipped, then runs at once, inside this call, and the chat height stays as it
// was.
void Level_010::sayUnlessRetrying(const Lines& lines, double chatY, Callback then) {
  if (jumpDialogs) return then();
  setChatY(chatY);
  say(lines, std::move(then));
}

// A retry goes straight to Trevor, whose rain then counts for the first wave.
void Level_010::createCels() {
  if (!jumpDialogs) return send(small(left, 0.99).after(SECS_TO_CELS_X));
  ++nCamada;
  after(SECS_TO_CELS_X, [this] { addMiniMonkey(); });
}

void Level_010::crearNuevaCamada(int wave) {
  switch (wave) {
    case 0: return after(2.5s, [this] { startChat(); });
    case 1: return addBossTetris();
  }
}

// ---- Trevor ----

void Level_010::startChat() {
  counter = INTERLUDE;
  say({"tetris_10_02", "tetris_10_03"}, [this] { addMiniMonkey(); });
}

void Level_010::addMiniMonkey() {
  counter = NO_INTRO;
  add<TetrisMiniMonkey>(MINI_MONKEY_AT);
  after(3.8s, [this] { addGorila(); });
}

void Level_010::addGorila() {
  gorilla_ = &add<DonkeyKongGorilla>(GORILLA_AT, true);
  // Subscribed before start, so that not even the first beat can be missed.
  gorilla_->onAction.add(*this, [this](GorillaAction beat) { onMonkeyAction(beat); });
  gorilla_->start();
}

void Level_010::onMonkeyAction(GorillaAction beat) {
  using enum GorillaAction;
  switch (beat) {
    case bounce:
      // The two rumbles last 1.5 + 1 = 2.5s, and the chat at 2.6s begins just after them. The
      // gorilla is activated only when the chat is over.
      rumble(1.5s, 4.5, [this] { rumble(1s, 1.5); });
      return after(2.6s, [this] {
        sayUnlessRetrying({"tetris_10_04", "tetris_10_05", "tetris_10_06"}, UPPER_CHAT_Y,
                          [this] { gorilla_->activate(); });
      });
    case punch1: return rumble(0.2s, 1.5);
    case punch2: return rumble(0.2s, 2.5);
    // The rain sets in 1.5s into the quake, which goes on shaking above it.
    case punch3: quake(0); return after(1.5s, [this] { createPieceRain(Rain::crazy_wall, 0s); });
    case jump: return;
  }
}

void Level_010::quake(std::size_t stage) {
  // Ends the chain: each finished shake calls the next stage, and stage 5 is past the last entry.
  if (stage == QUAKE.size()) return;
  const auto [duration, intensity] = QUAKE.at(stage);
  shakeCam(duration, intensity, {.onComplete = [this, stage] { quake(stage + 1); }});
}

// A shake without the glitches.
void Level_010::rumble(Seconds duration, double intensity, Callback then) {
  shakeCam(duration, intensity, {.showErrors = false, .onComplete = std::move(then)});
}

// ---- The boss ----

// Neither the boss nor its cells count for the quota, so only the ending finishes this wave.
void Level_010::addBossTetris() {
  gameJuggler.tween(*this, 3s).to(blackness_->alpha, 0.5);
  pieceVel -= BOSS_PIECE_SLOWDOWN;
  clonoTetris_ = &add<TetrisClonoBoss>(*this, BOSS_AT);
  clonoTetris_->onImpact.add(*this, [this](TetrisClonoBoss::Impact impact) { dropBossTetris(impact); });
}

// The marks on the floor and the death flag come before the inPlay check, and so happen on every
// impact; shakes and loose pieces need the game in play.
void Level_010::dropBossTetris(TetrisClonoBoss::Impact impact) {
  using enum TetrisClonoBoss::Impact;
  const Vec2 spot{clonoTetris_->x, GAME_FLOOR};
  if (impact == bounce) {
    dust_->start(spot);
  } else {
    crater_->start(spot);
    rubble_->start(spot);
    gameJuggler.tween(*this, 0.1s, Ease::easeIn).to(blackness_->alpha, 0);
  }
  // Also while the hero is down: he may yet take his second chance.
  if (impact == death) createLastChat_ = true;
  if (!inPlay()) return;

  switch (impact) {
    case bounce: rumble(0.6s, 2); return dislodgePieces(1);
    case attack: rumble(0.6s, 3); return dislodgePieces(2);
    case death:
      // Two rounds of four lanes give eight pieces, two in each lane.
      rumble(2.5s, 5);
      dislodgePieces(4);
      return dislodgePieces(4);
  }
}

// One piece in each of so many equal lanes.
void Level_010::dislodgePieces(int lanes) {
  for (int lane = 0; lane < lanes; ++lane) {
    // With four lanes, lane 1 and a roll of 0.5 give 1.5 / 4, or 0.375 of the stage width; each
    // piece stays in its own lane.
    const double x = (lane + rng().next()) * STAGE_WIDTH / lanes;
    createPiece({.x = x, .intelligent = false, .lifeTime = DURACION_PIEZAS});
  }
}

Drop Level_010::modifySelectedPowerUp(Drop id) {
  // Other drops pass unchanged. These three become wpMini with a chance of 0.4 and energy
  // otherwise, so a cell due to leave nothing still drops something.
  if (id != Drop::wpMini && id != Drop::energy && id != Drop::none) return id;
  return rng().chance(MINI_CHANCE) ? Drop::wpMini : Drop::energy;
}

void Level_010::makeSpecialThingsWhenLose() {
  if (clonoTetris_) clonoTetris_->standStill();
}

// ---- The ending ----

void Level_010::updateWorld() {
  // The flag waits through a hero's death and through remaining cells. Clearing it before the
  // timer is set keeps the fireworks from being scheduled again on the next update.
  if (!createLastChat_ || !inPlay() || liveCells() > 0) return;
  createLastChat_ = false;
  after(0.6s, [this] { addFireworks(); });
}

void Level_010::addFireworks() {
  // The rumble of the boss's death may still be running when the ending begins.
  stopAllShakes();
  changeMusicVolume(0.08, 1s);
  playSound("tetris_win_music");
  playSound("tetris_fireworks");
  for (int i = 0; i < FIREWORKS; ++i) add<TetrisFirework>(*this, "Tetris");
  after(6s, [this] {
    setChatY(LOWER_CHAT_Y);
    finishWith({"tetris_10_07", "tetris_10_08"});
  });
}

}  // namespace game::Levels::TetrisWorld
