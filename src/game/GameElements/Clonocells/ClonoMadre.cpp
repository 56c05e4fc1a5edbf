/*
 * Adds a birth cycle to a special cell. One counter times both the wait and the trembling, and
 * storedVel_ doubles as the flag that she trembles. Once the wait is over and her height allows
 * it, step stores her velocity; tremble then holds her still, makes two children and gives the
 * velocity back.
 */
#include "game/GameElements/Clonocells/ClonoMadre.h"

#include <utility>

#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr SpecialTraits TRAITS{.cell = {.kind = CellKind::madre,
                                        .name = "clono_madre",
                                        .layer = Constants::CEL_MADRE_Z,
                                        .size = {Constants::WIDTH_MADRE, Constants::HEIGHT_MADRE},
                                        .score = 320,
                                        .maxVelocityY = 217,
                                        .hop = {1.3, 325},
                                        .arkanoidHop = {1.8, 325},
                                        .easyLives = 10,
                                        .hardLives = 12,
                                        .knockedUpByHits = false,
                                        .clips = "clono_madre",
                                        .fireScale = 1.9},
                               .first = {5, 0x8B9B34},
                               .last = {1, 0xFE5454}};

// In frames at 30 a second.
constexpr int TIME_TO_NEXT_SON = 75;
// The counter restarts as the trembling starts, so the 75 frames include these 25 and leave at
// least 50 of flight.
constexpr int TIME_TREMBLING = 25;

constexpr double HIGHEST_BIRTH_Y = 50;
constexpr double LOWEST_BIRTH_Y = 160;
constexpr double TREMOR = 2;

}  // namespace

ClonoMadre::ClonoMadre(GameState& level) : SpecialCell(level, TRAITS) {}

void ClonoMadre::initialize(const Params& params) {
  SpecialCell::initialize(params);
  contToNextSon_ = 0;
  storedVel_.reset();
}

void ClonoMadre::freeze() {
  // The base freeze saves velocity for later, so the flight velocity goes back first, in place of
  // the zero of the trembling.
  if (storedVel_ && !isDead() && !freezed()) velocity = *storedVel_;
  SpecialCell::freeze();
}

// Snow does not stop her.
void ClonoMadre::step() {
  SpecialCell::step();
  if (!isFlying()) return;
  ++contToNextSon_;
  if (storedVel_) return tremble();

  offsetX = offsetY = 0;
  if (contToNextSon_ >= frames(TIME_TO_NEXT_SON) && isBetween(HIGHEST_BIRTH_Y, LOWEST_BIRTH_Y)) {
    contToNextSon_ = 0;
    storedVel_ = velocity;
    playSound("cel_madre_trembling");
  }
}

void ClonoMadre::tremble() {
  offsetX = rng().chance(0.5) ? TREMOR : -TREMOR;
  offsetY = rng().chance(0.5) ? TREMOR : -TREMOR;
  // The base step has just set a flying velocity in move, so it has to be cleared again at every
  // frame.
  velocity = {};
  if (contToNextSon_ < frames(TIME_TREMBLING)) return;
  crearCria();
  velocity = *std::exchange(storedVel_, std::nullopt);
}

void ClonoMadre::crearCria() {
  // With a width of 40, a factor of -0.4 gives -16, which starts the child that goes left 16 to
  // the right of her centre, so the two cross.
  const double spread = std::trunc(rng().between(-0.4, 0.1) * width());
  const double birthY = y - 0.35 * height();
  gameState.createClonoCria({.startingDirection = Direction::left, .x = x - spread, .y = birthY});
  gameState.createClonoCria({.startingDirection = Direction::right, .x = x + spread, .y = birthY});
}

}  // namespace game
