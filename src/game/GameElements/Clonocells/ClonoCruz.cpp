/*
 * Rocks the picture from side to side while the cell is able, and hands its tilt at the moment of
 * firing to the shots. A double shot is armed after every bounce.
 */
#include "game/GameElements/Clonocells/ClonoCruz.h"

#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr SpecialTraits TRAITS{.cell = {.kind = CellKind::cruz,
                                        .name = "clono_cruz",
                                        .layer = Constants::CEL_CRUZ_Z,
                                        .size = {Constants::WIDTH_CRUZ, Constants::HEIGHT_CRUZ},
                                        .easyLives = 5,
                                        .hardLives = 7,
                                        .clips = "clono_x",
                                        .deathTint = 0x02BCE2},
                               .first = {Constants::LIVES_COLOR_CHANGE_1, 0xDD9AFF},
                               .last = {Constants::LIVES_COLOR_CHANGE_2, 0xB660FF},
                               .powerUpChance = 0.6};
constexpr ShootingRhythm RHYTHM{.interval = 60, .lowestY = 140};
constexpr double SWING_SPEED = 0.007 * PI;  // For each frame at 30 a second.
// 36 degrees to each side. At 1.26 degrees a frame, the first swing out from upright takes 29
// frames at 30 a second.
constexpr double SWING_LIMIT = 0.2 * PI;

}  // namespace

ClonoCruz::ClonoCruz(GameState& level) : ShootingCell(level, TRAITS, RHYTHM) {}

void ClonoCruz::initialize(const Params& params) {
  ShootingCell::initialize(params);
  inverted = false;
  swing_ = goingRight() ? -1 : 1;
}

void ClonoCruz::step() {
  ShootingCell::step();
  if (!isAble()) return;
  view.rotation += swing_ * perFrame(SWING_SPEED);
  // Multiplying by the direction lets one test serve both ends. After a turn the product is
  // negative until the picture passes upright, so it can't turn back at once.
  if (swing_ * view.rotation > SWING_LIMIT) swing_ = -swing_;
}

void ClonoCruz::explode() { gameState.createClonoCruzada(position(), view.rotation); }

void ClonoCruz::endBouncing(bool /*floor*/) { armDoubleShot(); }

}  // namespace game
