/*
 * Runs the finale as a chain of timed steps. createCels dresses the frame and schedules the
 * sisters, whose arrival leads to the first chat or, when dialogs are skipped, straight to
 * startWave. The sisters' throws come back through onThrow and become projectiles from a pool. The
 * single later wave stops the sisters and closes with the last chat.
 */
#include "game/Levels/SnowBrosWorld/Level_010.h"

#include "game/Shortcuts.h"

namespace game::Levels::SnowBrosWorld {
namespace {

using namespace waves;
using namespace Constants;

constexpr Vec2 LEFT_HOME{23, 134};
constexpr Vec2 RIGHT_HOME{STAGE_WIDTH - LEFT_HOME.x, LEFT_HOME.y};
constexpr Seconds TO_SISTERS = SECS_TO_CELS_X + 1s;
constexpr Seconds SISTERS_SETTLE = 2s;
constexpr double FIRST_CHAT_Y = -64;  // Above the sisters' heads.
constexpr double LOW_SISTER_Y = 150;  // At or near her bottom spot the last words go above her.
constexpr double LAST_CHAT_Y_OVER = -50;
constexpr double LAST_CHAT_Y_UNDER = 40;
constexpr int LEDGE_PICTURE = 3;

}  // namespace

Level_010::Level_010()
    : SnowBrosGameState({.levelNum = 10, .cantCels = 24, .cantCamadas = 1, .extraCels = 6}) {
  introduceBg("bg1", "bgEnd");
}

// Works on a copy, as the request is const, and overwrites whatever nevada held before the base
// creates the cell.
void Level_010::createCell(CellKind kind, const CellRequest& request) {
  CellRequest bare = request;
  bare.nevada = true;
  SnowBrosGameState::createCell(kind, bare);
}

void Level_010::createPlatforms() {
  addLedges({{0, 170, 0}, {440, 170, 0}, {60, 156, 0.06}, {380, 156, 0.06}}, false, LEDGE_PICTURE);
}

// The new background is in place: the frame follows it, and the sisters are on their way.
void Level_010::createCels() {
  // Each piece is anchored at its own outer bottom corner, so the two need opposite alignments.
  for (auto [piece, name] : {std::pair{bgFrontIzq, "bgEnd_ad_izq"}, std::pair{bgFrontDer, "bgEnd_ad_der"}}) {
    piece->texture = texture(name);
    piece->alignPivot(piece == bgFrontIzq ? HAlign::left : HAlign::right, VAlign::bottom);
  }
  after(TO_SISTERS, [this] { createSnowSisters(); });
}

// Must run before startWave and crearNuevaCamada, which use both sisters without a null check.
void Level_010::createSnowSisters() {
  sister1_ = &add<SnowBrosSister>(*this, LEFT_HOME, 2, true);
  sister2_ = &add<SnowBrosSister>(*this, RIGHT_HOME, 1);
  for (SnowBrosSister* sister : {sister1_, sister2_}) {
    sister->onThrow.add(*this, [this](Vec2 at, bool inverted) { createSnowProjectile(at, inverted); });
  }
  // Both branches end in startWave; the chat merely puts it off until its lines are over.
  after(SISTERS_SETTLE, [this] { jumpDialogs ? startWave() : createFirstChat(); });
}

void Level_010::createFirstChat() {
  say({"snowbros_10_01"}, [this] { startWave(); });
  setChatY(FIRST_CHAT_Y);
}

void Level_010::startWave() {
  sister1_->setStart();
  sister2_->setStart();
  const Wave pair{small(left, 0.98), small(right, 0.02)};
  // Mirrors the second cell: bigs(0.33) places them at 0.33 and 0.67, and bigs(0.5) puts both on
  // one spot.
  const auto bigs = [](double x) { return Wave{big(right, x), big(left, 1 - x)}; };
  // Eight pairs and four bigs make 16 + 8 = 24 cells, as in cantCels; the three hard bigs add the
  // 6 of extraCels.
  send(Wave{every(0.5s, {pair, pair, pair, pair, pair, pair, pair, pair}),
            every(10s, {bigs(0.33), bigs(0.4), bigs(0.5), bigs(0.2), bigs(0.5).onHard(), bigs(0.7).onHard(),
                        bigs(0.5).onHard()})
                .after(10s)}
           .ranked(Rank::trapper));
}

void Level_010::crearNuevaCamada(int /*wave*/) {
  sister1_->setEnd();
  sister2_->setEnd();
  finishWithChat({"snowbros_10_02", "snowbros_10_03"});
  // The comparison is strict: at y = 150 the chat goes to 40, at 151 to -50.
  setChatY(sister1_->y > LOW_SISTER_Y ? LAST_CHAT_Y_OVER : LAST_CHAT_Y_UNDER);
}

void Level_010::makeSpecialThingsWhenLose() {
  for (SnowBrosSister* sister : {sister1_, sister2_}) {
    // The game can be lost before the sisters have come in, while both pointers are still null.
    if (sister) sister->standStill();
  }
}

void Level_010::createSnowProjectile(Vec2 at, bool inverted) {
  snowProjectilesPool.get({.at = at, .direction = inverted});
  playSound(fmt::format("snowbros_sister_shoot{}", rng().below(3)));
}

void Level_010::createSnowFxImpact(Vec2 at) {
  // With MOST_IMPACTS already live, a new impact is simply dropped.
  if (fxSnowImpactPool.liveCount() < MOST_IMPACTS) fxSnowImpactPool.get({.at = at});
}

}  // namespace game::Levels::SnowBrosWorld
