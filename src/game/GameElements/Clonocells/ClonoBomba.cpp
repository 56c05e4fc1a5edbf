/*
 * Burns a fuse, then flashes, then bursts. step drives all three stages, and the optional
 * flashing_ marks which one it is in: empty while the fuse burns, set from then on.
 */
#include "game/GameElements/Clonocells/ClonoBomba.h"

#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr SpecialTraits TRAITS{.cell = {.kind = CellKind::bomba,
                                        .name = "clono_bomba",
                                        .layer = Constants::CEL_BOMBA_Z,
                                        .size = {Constants::WIDTH_BOMBA, Constants::HEIGHT_BOMBA},
                                        .score = 200,
                                        .maxVelocityY = 310,
                                        .hop = {1, 248},
                                        .arkanoidHop = {1.5, 248},
                                        .easyLives = 2,
                                        .hardLives = 3,
                                        .clips = "clono_bomba",
                                        .deathTint = 0xF95C90},
                               .last = {Constants::LIVES_COLOR_CHANGE_2, 0xB7B0FF}};

// In frames at 30 a second.
constexpr int FUSE_TIME = 120;
constexpr int FLASHING_TIME = 40;

constexpr double FLASH_PERIOD = 6;
constexpr double LOWEST_BURST_Y = 140;

}  // namespace

ClonoBomba::ClonoBomba(GameState& level) : SpecialCell(level, TRAITS) {}

void ClonoBomba::initialize(const Params& params) {
  SpecialCell::initialize(params);
  fuse_ = frames(FUSE_TIME);
  // Without this, a bomb initialized again would start out flashing instead of burning its new
  // fuse.
  flashing_.reset();
}

void ClonoBomba::step() {
  if (isAble() && flashing_) flash();
  SpecialCell::step();
  // isAble is asked again because the flash or the base's step may have ended the bomb. The fuse
  // burns only in frames when it is able, and starts the flashing once.
  if (isAble() && !flashing_ && --fuse_ == 0) flashing_.emplace(FLASH_PERIOD);
}

void ClonoBomba::flash() {
  if (flashing_->update() == Flicker::Beat::flash) animate(Pose::hit);
  // The time alone is not enough: a bomb that is below 140 when it runs out goes on flashing until
  // a hop takes it high enough.
  if (flashing_->age() > frames(FLASHING_TIME) && isBetween(0, LOWEST_BURST_Y)) explode();
}

void ClonoBomba::explode() {
  perish(Pose::death);
  gameState.createClonoExplosion(position());
  dropSpecialItem();
}

}  // namespace game
