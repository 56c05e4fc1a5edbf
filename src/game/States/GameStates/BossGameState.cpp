/*
 * Sets the boss arena apart from the others with a front frame and an extra roof, and creates the
 * minions that come with a boss. The creators for each size all end in createEsbirro, which fills
 * in the impulse and the drop and passes on a limit of live minions for that size. The two random
 * creators share one counter, so ranks go round in a fixed order across both sizes.
 */
#include "game/States/GameStates/BossGameState.h"

#include <array>

#include "engine/display/Image.h"
#include "game/GameElements/Platforms/Platform_Level.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

using namespace Constants;

constexpr std::array RANK_CYCLE{Rank::soldier, Rank::armored, Rank::trapper, Rank::captain};
constexpr int MOST_BIG = 10;
constexpr int MOST_MEDIUM = 20;
constexpr int MOST_SMALL = 40;
constexpr double POWER_UP_CHANCE = 0.6;
constexpr double FRAME_SCALE = 1.01;
constexpr Vec2 BALL_ROOF_SIZE{520, 10};

}  // namespace

BossGameState::BossGameState(const LevelPlan& plan) : GameState(World::Boss, Main::cantPlayers, plan) {}

void BossGameState::initialize() {
  // Has to come first: it creates bg, whose size places the frame.
  GameState::initialize();
  bgFront = &layer(BG_FRONT_Z).add<Sprite>();
  bgFront->y = BG_Y + bg->height();
  bgFront->touchable = false;
  for (const HAlign side : {HAlign::left, HAlign::right}) {
    Image& piece = bgFront->add<Image>(texture(side == HAlign::left ? "bg_front_izq" : "bg_front_der"));
    // Each piece hangs from its own outer bottom corner, so the scaling below grows it inwards and
    // upwards and leaves no gap at the edge.
    piece.alignPivot(side, VAlign::bottom);
    piece.x = shareOf(side) * bg->width();
    piece.setScale(FRAME_SCALE);
  }
}

void BossGameState::createBorders() {
  GameState::createBorders();
  add<Platform_Level>(*this, "BallRoof", Vec2{STAGE_WIDTH_HALF, GAME_TOP}, BALL_ROOF_SIZE.x,
                      BALL_ROOF_SIZE.y);
}

void BossGameState::createClonoEsbirroRandom1(Direction direction, Vec2 at) {
  // The rank is drawn only in play, so a call at another time does not use up a turn.
  if (inPlay()) createClonoEsbirroMayor(nextInRank(direction, at));
}

void BossGameState::createClonoEsbirroRandom2(Direction direction, Vec2 at) {
  if (inPlay()) createClonoEsbirroMedio(nextInRank(direction, at));
}

CellRequest BossGameState::nextInRank(Direction direction, Vec2 at) {
  const Rank rank = RANK_CYCLE.at(esbirroCont);
  // The fourth call gives captain and takes the counter from 3 back to 0, so the fifth gives
  // soldier again.
  esbirroCont = (esbirroCont + 1) % static_cast<int>(RANK_CYCLE.size());
  return {.startingDirection = direction, .x = at.x, .y = at.y, .rank = rank};
}

void BossGameState::createClonoEsbirroMayor(const CellRequest& request) {
  createEsbirro(CellKind::mayor, request, MOST_BIG, {});
}

void BossGameState::createClonoEsbirroMedio(const CellRequest& request) {
  createEsbirro(CellKind::media, request, MOST_MEDIUM, "cel_cria_birth");
}

void BossGameState::createClonoEsbirroMenor(const CellRequest& request) {
  createEsbirro(CellKind::menor, request, MOST_SMALL, "boss3_cria_birth");
}

void BossGameState::createEsbirro(CellKind kind, CellRequest request, int liveLimit, std::string_view sound) {
  if (!request.impulsoInicial) request.impulsoInicial = Impulse::esbirro;
  // Overwrites whatever drop the request named, except for small minions, which keep theirs.
  if (kind != CellKind::menor)
    request.powerUpToCreate = rng().chance(POWER_UP_CHANCE) ? Drop::any : Drop::random;
  createMinion(kind, request, liveLimit, sound);
}

}  // namespace game
