/*
 * Runs the overlay that a rank wears on its cell and the ability tied to it. countFrame() starts a
 * clip when a count runs out, and distinctiveOver() carries the ability on from clip to clip, so
 * the shell shuts and the trap leaves by the clips' timing. The cell reports landing, take-off,
 * hits and death, and these calls replace the clip and place the overlay. After the cell's rank
 * changes, reset() has to run, since it works out the scale and heights.
 */
#include "game/GameElements/Clonocells/RankGear.h"

#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr double OVERLAY_FPS = 20;
constexpr int TRAP_INTERVAL = 30;
constexpr int SPEED_PER_ARMOR_FRAME = 21;  // Faster cells hop for longer, and so close later.
constexpr double TRAP_MUZZLE = 0.96;       // Above the cell's centre, in body heights.

// How a rank's gear sits on the body. Heights are in body heights, downward from its centre.
struct Fit {
  double scale;
  double startY;
  double flightY;
  double bounceSink;
};

std::optional<Fit> fitOf(Rank rank) {
  switch (rank) {
    case Rank::armored: return Fit{0.52 * 1.3333, 0, -0.03, 0.06};
    case Rank::trapper: return Fit{0.42 * 1.3333, -0.45, -0.45, 0.25};
    case Rank::soldier: return Fit{0.5, -0.33, -0.33, 0.15};
    case Rank::captain: return Fit{0.5, -0.38, -0.38, 0.16};
    default: return std::nullopt;
  }
}

}  // namespace

RankGear::RankGear(Clonocelula& cell, GameState& level)
    : distinctive("soldier_distinctive_0"), cell_(cell), gameState_(level) {
  distinctive.fps = OVERLAY_FPS;
  // The callback holds this object's address, so the gear must stay where it was built.
  distinctive.onAnimationComplete.add(cell.view, [this](std::string_view clip) { distinctiveOver(clip); });
  cell.view.addChild(distinctive);
}

void RankGear::reset() {
  armorOn_ = false;
  contToArmor_.reset();
  contToTrap_ = 0;
  resetTimeToAbility();
  distinctive.pause();

  const std::optional<Fit> fit = fitOf(cell_.rank());
  // Snow hides the gear, but the scale and heights below are still worked out.
  distinctive.visible = fit && !cell_.nevada();
  if (!fit) return;
  distinctive.setScale(fit->scale * cell_.traits.scaleDistinctive);
  distinctive.y = fit->startY * cell_.height();
  flightY_ = static_cast<int>(fit->flightY * cell_.height());
  // Sinks are measured from the flight height: on a body 100 high a trapper's pot flies at -45 and
  // bounces at -20.
  bounceY_ = static_cast<int>(flightY_ + fit->bounceSink * cell_.height());
  showAtRest();
  // With all helmets on, the clip number is 0.
  showHelmets(helmetsOf(cell_.rank()));
}

void RankGear::countFrame() {
  if (cell_.freezed() || cell_.isDead()) return;
  // The count exists only after takeOff() and is dropped once it runs out, so the shell closes at
  // most once a hop.
  if (wears(Rank::armored) && contToArmor_ && !armorOn_ && ++*contToArmor_ > timeToAbility_) {
    contToArmor_.reset();
    resetTimeToAbility();
    distinctive.show("clono_armor_in");
    playSound("cel_armor_in");
  }
  if (wears(Rank::trapper) && ++contToTrap_ > frames(TRAP_INTERVAL)) {
    // The count restarts even if the cell's state forbids the throw, which skips that trap and
    // does not delay it.
    contToTrap_ = 0;
    if (cell_.state() == CellState::normal) distinctive.show("clono_trapper_shoot_start");
  }
}

void RankGear::land() {
  distinctive.y = bounceY_;
  if (wears(Rank::trapper)) distinctive.show("clono_trapper_bounce");
  if (wears(Rank::armored)) {
    // A landing opens the shell at once, so the cell can be hurt during the bounce.
    armorOn_ = false;
    distinctive.show("clono_armor_bounce");
  }
}

void RankGear::takeOff() {
  distinctive.y = flightY_;
  contToArmor_ = 0;
  showAtRest();
}

void RankGear::openArmor() {
  if (wears(Rank::armored)) showAtRest();
}

void RankGear::showHelmets(int lives) {
  const int helmets = helmetsOf(cell_.rank());
  // The number is the helmets lost: a captain with 1 life left shows clip 1, and with 0 clip 2.
  if (helmets > 0) distinctive.show(fmt::format("{}_distinctive_{}", toText(cell_.rank()), helmets - lives));
}

void RankGear::showDead() {
  showAtRest();
  showHelmets(0);
}

void RankGear::distinctiveOver(std::string_view clip) {
  if (cell_.isDead()) return;
  if (clip == "clono_armor_in") {
    // Protection starts when the closing clip ends and lasts through the two protect clips; hits
    // count again while the shell opens.
    armorOn_ = true;
    distinctive.show("clono_armor_protect_in");
  } else if (clip == "clono_armor_protect_in") {
    distinctive.show("clono_armor_protect_out");
    playSound("cel_armor_out");
  } else if (clip == "clono_armor_protect_out") {
    armorOn_ = false;
    distinctive.show("clono_armor_out");
  } else if (clip == "clono_trapper_shoot_start") {
    distinctive.show("clono_trapper_shoot_end");
    // The trap appears when the wind-up clip ends, at the cell's position by then.
    gameState_.createClonoTrap({cell_.x, cell_.y - TRAP_MUZZLE * cell_.height()});
  } else if (clip == "clono_armor_out" || clip == "clono_trapper_shoot_end") {
    showAtRest();
  }
}

void RankGear::showAtRest() {
  // Cleared for every rank, so whatever brings the gear to rest also ends the protection.
  armorOn_ = false;
  if (wears(Rank::armored)) distinctive.show("clono_armor_idle");
  if (wears(Rank::trapper)) distinctive.show("clono_trapper_idle");
}

void RankGear::resetTimeToAbility() { timeToAbility_ = frames(cell_.maxVelocityY() / SPEED_PER_ARMOR_FRAME); }

// Snow covers the gear and puts it out of use.
bool RankGear::wears(Rank rank) const { return cell_.rank() == rank && !cell_.nevada(); }

}  // namespace game
