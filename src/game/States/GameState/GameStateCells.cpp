// The creators through which every cell, and everything that cells throw, enters the arena.
#include "game/GameElements/Clonocells/ClonoBomba.h"
#include "game/GameElements/Clonocells/ClonoCanion.h"
#include "game/GameElements/Clonocells/ClonoCruz.h"
#include "game/GameElements/Clonocells/ClonoEscupidora.h"
#include "game/GameElements/Clonocells/ClonoGota.h"
#include "game/GameElements/Clonocells/ClonoHielera.h"
#include "game/GameElements/Clonocells/ClonoHielo.h"
#include "game/GameElements/Clonocells/ClonoMadre.h"
#include "game/GameElements/Clonocells/ClonoMoco.h"
#include "game/GameElements/Clonocells/ClonoVolcan.h"
#include "game/GameElements/Clonocells/ClonoVolcanica.h"
#include "game/GameElements/Clonocells/ClonocelulaMayor.h"
#include "game/GameElements/Clonocells/ClonocelulaMedia.h"
#include "game/GameElements/Clonocells/ClonocelulaMenor.h"
#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/Items/ClonoTrap.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr int ENTRY_MARGIN = 50;  // Cells placed by chance keep this far from the sides.
constexpr int BABY_LIMIT = 40;    // No mother gives birth while this many small cells live.

constexpr double DOWN = PI / 2;
constexpr int SHRAPNEL = 12;
constexpr double SPIT_SPREAD = 0.23 * PI;

constexpr int RAIN_DROPS = 120;
constexpr Seconds RAIN_WARNING = 1s;
// The last of the 120 drops is due 119 gaps after the warning, about 9.9 seconds from the call.
// The jitter is longer than a gap, so neighbouring drops may fall out of order.
constexpr Seconds RAIN_GAP = 0.075s;
constexpr Seconds RAIN_JITTER = 0.1s;
constexpr double RAIN_HALF_WIDTH = 25;
constexpr double RAIN_WOBBLE = 0.02 * PI;
constexpr double RAIN_ARROW_INSET = 15;

// Holds only while the three sizes come first in CellKind, with `menor` the last of them.
bool isSpecial(CellKind kind) { return kind > CellKind::menor; }

// Just out of sight.
double entryHeight(CellKind kind) {
  switch (kind) {
    case CellKind::menor: return -11;
    case CellKind::media: return -19;
    case CellKind::madre: return -54;
    default: return -28;
  }
}

// The star thresholds count most special cells as two big ones.
void tally(LevelTallies& tallies, CellKind kind) {
  switch (kind) {
    case CellKind::menor: ++tallies.cantCreatedMenor; break;
    case CellKind::media: ++tallies.cantCreatedMedia; break;
    case CellKind::mayor:
    case CellKind::bomba: ++tallies.cantCreatedMayor; break;
    // A mother and a bomb together add three here: two for the mother, one for the bomb.
    default: tallies.cantCreatedMayor += 2;
  }
}

// The pools have different types, so each kind needs its own case. A kind added without one would
// come out of the last pool.
Clonocelula& take(ActorPools& pools, CellKind kind, const CellParams& params) {
  switch (kind) {
    case CellKind::mayor: return pools.clonocelulaMayorPool.get(params);
    case CellKind::media: return pools.clonocelulaMediaPool.get(params);
    case CellKind::menor: return pools.clonocelulaMenorPool.get(params);
    case CellKind::madre: return pools.clonoMadrePool.get(params);
    case CellKind::escupidora: return pools.clonoEscupidoraPool.get(params);
    case CellKind::cruz: return pools.clonoCruzPool.get(params);
    case CellKind::canion: return pools.clonoCanionPool.get(params);
    case CellKind::bomba: return pools.clonoBombaPool.get(params);
    case CellKind::hielera: return pools.clonoHieleraPool.get(params);
    default: return pools.clonoVolcanicaPool.get(params);
  }
}

// Tallies a creation that is going ahead, and settles what its request leaves open.
CellParams admit(GameState& level, CellKind kind, const CellRequest& request, Impulse usualImpulse) {
  // A cell that comes back out of the snow was tallied at its first creation. Since this writes to
  // the tallies, call it only after every check that could refuse the cell.
  if (!request.invulnerabilidadPostNieve) tally(level.currentLevelData, kind);
  // A requested x is taken as it is, relative to the playable area; only a drawn one keeps the
  // margin. In an area 400 wide the draw covers 300 from 50 on. The side margin of the level is
  // added below.
  const double x =
      request.x ? *request.x : ENTRY_MARGIN + rng().below(level.arena.playableWidth - 2 * ENTRY_MARGIN);
  // Two parts of a request can be overridden: special kinds have no rank, and a small cell's drop
  // is always left to chance.
  return {.at = {level.lateralWidth + x, request.y.value_or(entryHeight(kind))},
          .startingDirection = request.startingDirection,
          .rank = isSpecial(kind) ? Rank::none : request.rank,
          .powerUpToCreate = kind == CellKind::menor ? Drop::random : request.powerUpToCreate,
          .impulsoInicial = request.impulsoInicial.value_or(usualImpulse),
          .nevada = request.nevada,
          .inmunity = request.invulnerabilidadPostNieve};
}

// The halves start half a parent's width to either side of its centre and head apart. They touch
// neither the quota nor the tallies, because the parent has already been counted.
void split(GameState& level, CellKind kind, Vec2 at, double parentWidth, Rank rank, int lessLives) {
  if (!level.inPlay()) return;
  for (const Direction side : {Direction::left, Direction::right}) {
    const Vec2 offset{side == Direction::left ? -parentWidth / 2 : parentWidth / 2, 0};
    take(level, kind, {.at = at + offset, .startingDirection = side, .rank = rank})
        .startWithLessLives(lessLives);
  }
}

// `count` bullets, `gap` radians apart from the heading `first` on.
void fan(ActorPools& pools, ClonoMoco::Kind kind, Vec2 at, int count, double first, double gap) {
  for (int i = 0; i < count; ++i)
    pools.clonoMocoPool.get({.at = at, .inclination = first + i * gap, .kind = kind});
}

}  // namespace

// A request beyond the quota is dropped without a word: with a quota of 5 the sixth does nothing.
// Cells back from the snow skip the quota, as they held their place before, but still need play to
// be running.
void GameState::createCell(CellKind kind, const CellRequest& request) {
  const bool counted = !request.invulnerabilidadPostNieve;
  if (!inPlay() || (counted && nCels >= cantCels)) return;
  if (counted) ++nCels;
  take(*this, kind, admit(*this, kind, request, Impulse::normal));
}

void GameState::createMinion(CellKind kind, const CellRequest& request, int liveLimit,
                             std::string_view sound) {
  // The limit counts the whole pool of that kind, whoever made its cells. `nCels` stays as it is,
  // so minions do not use up the wave.
  if (!inPlay() || cellPool(kind).liveCount() >= liveLimit) return;
  // Settled once and shared by the puff and the cell: x may be drawn by chance, and a second call
  // would draw another place and tally twice.
  const CellParams params = admit(*this, kind, request, Impulse::cria);
  createFxCriaBirth(params.at, params.startingDirection, sound);
  take(*this, kind, params);
}

void GameState::createClonoCria(const CellRequest& request) {
  createMinion(CellKind::menor, request, BABY_LIMIT, "cel_cria_birth");
}

void GameState::createClonocelulasMedias(Vec2 at, Rank rank, int lessLives) {
  split(*this, CellKind::media, at, Constants::WIDTH_MAYOR, rank, lessLives);
}

void GameState::createClonocelulasMenores(Vec2 at, Rank rank, int lessLives) {
  split(*this, CellKind::menor, at, Constants::WIDTH_MEDIA, rank, lessLives);
}

// The only creation that goes ahead after the level has ended: a bomb never just vanishes.
void GameState::createClonoExplosion(Vec2 at) {
  playSound("cel_bomba_explode");
  // Twelve bullets 30 degrees apart close the circle: the last heads for 330, so none doubles the
  // first.
  fan(*this, ClonoMoco::Kind::bala_bomba, at, SHRAPNEL, 0, 2 * PI / SHRAPNEL);
}

void GameState::createClonoEscupitajo(Vec2 at) {
  if (!inPlay()) return;
  playSound("cel_escupidora_expulse");
  // The third of the five goes straight down. The outer two lie 82.8 degrees to either side of it,
  // which keeps them just below the horizontal.
  fan(*this, ClonoMoco::Kind::escupitajo, at, 5, DOWN - 2 * SPIT_SPREAD, SPIT_SPREAD);
}

void GameState::createClonoCruzada(Vec2 at, double startingAngle) {
  if (!inPlay()) return;
  playSound("cel_cruz_expulse");
  // Four bullets at right angles: a starting angle of 0 gives an upright cross, PI / 4 a diagonal
  // one.
  fan(*this, ClonoMoco::Kind::bala_x, at, 4, DOWN - startingAngle, PI / 2);
}

void GameState::createClonoBalazo(Vec2 at) {
  if (!inPlay()) return;
  playSound("cel_canion_expulse");
  clonoMocoPool.get({.at = at, .inclination = DOWN, .kind = ClonoMoco::Kind::bala_canion});
}

void GameState::createClonoLluvia(double x, double angle) {
  // The whole rain takes one place in the quota, however many drops fall, and is not tallied.
  if (!inPlay() || nCels >= cantCels) return;
  playSound("wonderboy_rain");
  const bool left = x < Constants::STAGE_WIDTH_HALF;
  // The arrow stands 15 inwards from the column of rain: for a rain at x 100 it is at 115.
  hud->animateGluck(left ? Direction::left : Direction::right,
                    left ? x + RAIN_ARROW_INSET : x - RAIN_ARROW_INSET);
  ++nCels;

  for (int i = 0; i < RAIN_DROPS; ++i) {
    const Seconds delay = RAIN_WARNING + i * RAIN_GAP + rng().next() * RAIN_JITTER;
    const double dropX = x + rng().between(-RAIN_HALF_WIDTH, RAIN_HALF_WIDTH);
    const double heading = angle + rng().between(-RAIN_WOBBLE, RAIN_WOBBLE);
    // Place and heading are drawn now, but play is checked again when each drop is due, so drops
    // still waiting when the level ends do not appear. On the spawn clock the rain pauses with the
    // other spawns.
    clonoJuggler.delayCall(*this, delay, [this, dropX, heading] { createClonoGota(dropX, heading); });
  }
}

void GameState::createClonoGota(double x, double angle) {
  // Here x is already in the level's coordinates: unlike a cell request's, it gets no side margin
  // added.
  if (inPlay()) clonoGotaPool.get({.at = {x, 0}, .inclination = angle});
}

void GameState::createClonoTrap(Vec2 at) {
  if (!inPlay()) return;
  playSound("cel_trap_expulse");
  clonoTrapPool.get({.at = at});
}

void GameState::createClonoHielo(double x) {
  if (inPlay()) clonoHieloPool.get({.x = x});
}

void GameState::createClonoVolcan(double x) {
  if (inPlay()) clonoVolcanPool.get({.x = x});
}

void GameState::playRainLightning() { playSound("wonderboy_lightning"); }

}  // namespace game
