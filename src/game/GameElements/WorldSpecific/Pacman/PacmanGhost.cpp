/*
 * Steers a ghost that changes from hunter to prey. updatePos() moves it along x, where the green
 * and the blue step choose clip, speed and heading, while update() runs the clip and acts on
 * touches: bites when green, death when blue. move gates both; appear(), successfullyHurted() and
 * activatePill() clear it, and animationOver() sets it again after a meal or the change to blue.
 * After appear() that is left to the caller. Contacts just raise or lower touching_, so a lasting
 * touch is looked at again in later updates.
 */
#include "game/GameElements/WorldSpecific/Pacman/PacmanGhost.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundManager.h"
#include "game/GameElements/Categories.h"
#include "game/GameElements/Tobrino.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

using Constants::STAGE_WIDTH;

constexpr int GHOST_Z = 23;
// Half its width, so the ghost is wholly off one side before it enters from the other.
constexpr double WRAP_EDGE = PacmanGhost::WIDTH / 2;
constexpr double DEAD_ZONE = 8;  // Nearer than this to its target, it keeps its heading.
constexpr int TIME_TILTING = frames(40);
constexpr Vec2 CENTER{Constants::STAGE_WIDTH_HALF, Constants::GHOST_EYES_Y - 3};
constexpr Seconds TRIP_DELAY = 0.8s;
constexpr Seconds TRIP_TIME = 3s;
constexpr int BITE_SOUNDS = 3;

}  // namespace

PacmanGhost::PacmanGhost(GameState& level)
    : PhysicsObject(level, "ghost", GHOST_Z,
                    {.type = BodyType::Kinematic,
                     .width = WIDTH,
                     .height = HEIGHT,
                     .filter = {.sensorGroup = Category::BadGuys, .sensorMask = Category::GoodGuys},
                     .sensor = true}),
      anim_("Pacman", "fantasma_verde_run"),
      velNormal_(perFrame(2.5)),
      velFast_(perFrame(4.5)),
      velTilt_(perFrame(9)) {
  view.addChild(anim_);
  anim_.onAnimationComplete.add(view, [this](std::string_view clip) { animationOver(clip); });
  initialize();
}

void PacmanGhost::initialize() {
  offsetX = offsetY = 0;
  contToChangeDir_ = 0;
  drawWanderPeriod();
  inverted = false;
  move = false;
  visible = false;
  appearing_ = false;
  show("fantasma_verde_run");
}

void PacmanGhost::makeSlower() {
  velNormal_ = perFrame(2);
  velFast_ = perFrame(4);
}

void PacmanGhost::appear() {
  visible = true;
  appearing_ = true;
  move = false;
  show("fantasma_verde_start", false);
  playSound("pacman_ghost_spawns");
}

double PacmanGhost::ringDistance(double a, double b) {
  const double apart = std::abs(a - b);
  // On a floor 500 wide, places at 20 and 480 lie 460 apart directly but 40 across the edge. The
  // outer abs() covers a ghost in the wrap margin, where the direct distance can exceed the width.
  return apart <= STAGE_WIDTH / 2 ? apart : std::abs(apart - STAGE_WIDTH);
}

void PacmanGhost::updatePos(double x1, std::optional<double> x2) {
  const double target = x2 && ringDistance(x, *x2) <= ringDistance(x, x1) ? *x2 : x1;
  const double before = x;
  if (move) {
    if (azulado_) {
      stepBlue(target);
    } else if (!eating_ && !appearing_) {
      stepGreen(target);
    }
  }
  // Taken before the wrap, so a jump from edge to edge does not count as a stride.
  stride_ = x - before;
  if (x < -WRAP_EDGE) {
    x = STAGE_WIDTH + WRAP_EDGE;
  } else if (x > STAGE_WIDTH + WRAP_EDGE) {
    x = -WRAP_EDGE;
  }
}

void PacmanGhost::stepBlue(double target) {
  if (tilting_) {
    if (++contTilting_ >= TIME_TILTING) tilting_ = false;
    // The first rush after the change slows a little with each step but never drops below
    // velFast_.
    velTilt_ = std::max(velTilt_ - perFrame(0.04), velFast_);
  }
  if (ringDistance(x, target) > FLIGHT_REACH) {
    vel_ = 0;
    if (!tilting_) show("fantasma_azul_idle");
  } else {
    if (!tilting_) show("fantasma_azul_run");
    vel_ = tilting_ ? velTilt_ : velFast_;
    head(target);
  }
  x += inverted ? -vel_ : vel_;
}

void PacmanGhost::stepGreen(double target) {
  if (ringDistance(x, target) > CHASE_REACH) {
    show("fantasma_verde_run");
    vel_ = velNormal_;
    wander();
  } else {
    show("fantasma_verde_attack");
    vel_ = velFast_;
    head(target);
  }
  x += inverted ? vel_ : -vel_;
}

void PacmanGhost::wander() {
  if (++contToChangeDir_ <= timeToChangeDir_) return;
  contToChangeDir_ = 0;
  drawWanderPeriod();
  inverted = !inverted;
}

// 1.5 to 5.5 seconds, in steps of one.
void PacmanGhost::drawWanderPeriod() { timeToChangeDir_ = frames(45 + rng().below(5) * 30); }

// Along the shorter way: towards the target when green, away from it when blue, as they move oppositely.
void PacmanGhost::head(double target) {
  // Where the direct way is shorter, a ghost at 150 with its target at 100 gets inverted = false:
  // green then steps left, towards it, and blue steps right, away.
  const bool acrossTheEdge = std::abs(x - target) > STAGE_WIDTH / 2;
  if (x > target + DEAD_ZONE) inverted = acrossTheEdge;
  if (x < target - DEAD_ZONE) inverted = !acrossTheEdge;
}

void PacmanGhost::update(Seconds timeDelta) {
  anim_.update(timeDelta);
  const bool touching = std::find(touching_.begin(), touching_.end(), true) != touching_.end();
  // A blue ghost can't be caught while it tilts, but a touch that lasts until the tilt ends counts
  // then.
  if (!move || !touching || appearing_ || tilting_) return;
  if (azulado_) return die();
  if (eating_) return;
  // Every hero it touches, even once the first bite has set it eating.
  for (int player = 0; player < static_cast<int>(touching_.size()); ++player) {
    if (touching_.at(player)) onBite.dispatch(player);
  }
}

void PacmanGhost::handleBeginContact(const Contact& contact) {
  const auto* hero = contact.otherAs<Tobrino>();
  if (!hero) return;
  // Judged when the contact begins: green marks a hero in the normal state, blue an invulnerable
  // one.
  const bool catchable = azulado_ ? hero->invulnerabilityOn() : hero->state == HeroState::normal;
  if (catchable) touching_.at(hero->tobrinoN) = true;
}

void PacmanGhost::handleEndContact(const Contact& contact) {
  if (const auto* hero = contact.otherAs<Tobrino>()) touching_.at(hero->tobrinoN) = false;
}

void PacmanGhost::successfullyHurted() {
  if (eating_ || !move) return;
  eating_ = true;
  move = false;
  show("fantasma_verde_eat", false);
  playSound("pacman_ghost_eats");
}

void PacmanGhost::activatePill() {
  move = false;
  azulado_ = true;
  eating_ = false;
  // The count runs in stepBlue(), which waits for move, so the tilt is timed from the end of the
  // transform clip.
  tilting_ = true;
  contTilting_ = 0;
  show("fantasma_verde_transform", false);
  playSound("pacman_ghost_transforms");
}

void PacmanGhost::die() {
  move = false;
  caught_ = true;
  show("fantasma_azul_petrified", false);
  movesUnderPause = true;
  // The ghost sets off after 0.8 s and arrives at 3.8 s; then the death clip runs, and its end
  // dispatches onGone and removes the ghost.
  globalJuggler()
      .tween(*this, TRIP_TIME, Ease::easeOut)
      .delay(TRIP_DELAY)
      .to(x, CENTER.x)
      .to(y, CENTER.y)
      .onStart([] { playSound("pacman_ghost_goes_center"); })
      .onComplete([this] {
        show("fantasma_azul_death", false);
        sounds().stopSound("pacman_ghost_goes_center");
        playSound("pacman_ghost_disappears");
      });
  onCaught.dispatch();
  sounds().stopSound("pacman_ghost_blue_loop");
  playSound("pacman_ghost_catched");
}

void PacmanGhost::show(std::string_view clip, bool loop) {
  // The steps ask for their clip on each call, and without this test it would start anew every
  // time. It also keeps the bite below to the start of an attack; later ones come from
  // animationOver().
  if (clip == currentAnim_) return;
  currentAnim_ = clip;
  anim_.show(clip, loop);
  if (clip == "fantasma_verde_attack") bite();
}

void PacmanGhost::bite() {
  playSound(fmt::format("pacman_ghost_bites{}", biteSoundN_));
  biteSoundN_ = (biteSoundN_ + 1) % BITE_SOUNDS;
}

void PacmanGhost::animationOver(std::string_view clip) {
  if (clip == "fantasma_verde_attack") return bite();
  if (clip == "fantasma_verde_start") {
    appearing_ = false;
    show("fantasma_verde_run");
  } else if (clip == "fantasma_verde_eat") {
    eating_ = false;
    move = true;
    show("fantasma_verde_run");
  } else if (clip == "fantasma_verde_transform") {
    move = true;
    show("fantasma_azul_tilt");
    playSound("pacman_ghost_blue_loop");
  } else if (clip == "fantasma_azul_death") {
    onGone.dispatch();
    kill = true;
  }
}

}  // namespace game
