/*
 * Two pieces of scenery, moved on by update(). The glow places its light and portal once and then
 * just animates them. The eyes pace between originalX and originalX + WALK, turning at either end,
 * until vanish() halts the walk and spawn() lets it go on; their animation is updated in both
 * cases.
 */
#include "game/GameElements/WorldSpecific/Pacman/PacmanDecor.h"

#include "game/Constants.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double GLOW_ALPHA = 0.5;
constexpr Vec2 PORTAL_INSET{15, -30};
constexpr double SLOW_WALK = 0.7;
constexpr double QUICK_WALK = 1;

}  // namespace

PacmanGlow::PacmanGlow(Vec2 at, bool left)
    : GameObject("pacman_glow", Constants::OVERBG_Z),
      light_("Pacman", "luz_lateral"),
      portal_("Pacman", "fx_portal_pacman") {
  setPosition(at);
  light_.show("luz_lateral", true);
  light_.alignPivot(HAlign::right, VAlign::bottom);
  light_.alpha = GLOW_ALPHA;
  // The pivot is at the right edge, so the flip turns the light inwards from the left corner.
  if (left) light_.scaleX = -1;
  portal_.show("fx_portal_pacman", true);
  portal_.setPosition({left ? PORTAL_INSET.x : -PORTAL_INSET.x, PORTAL_INSET.y});
  view.addChild(light_);
  view.addChild(portal_);
}

void PacmanGlow::update(Seconds timeDelta) {
  light_.update(timeDelta);
  portal_.update(timeDelta);
}

PacmanGhostEyes::PacmanGhostEyes(Vec2 at, bool startInverted)
    : GameObject("pacman_ghost_eyes", Constants::OVERBG_Z), anim_("Pacman", "pacman_ghost_eyes_idle") {
  setPosition(at);
  inverted = startInverted;
  goRight = !startInverted;
  // Eyes that start inverted begin at the right end: placed at 300, they walk between 210 and 300.
  originalX = startInverted ? at.x - WALK : at.x;
  vel = startInverted ? QUICK_WALK : SLOW_WALK;
  anim_.show("pacman_ghost_eyes_idle");
  view.addChild(anim_);
}

void PacmanGhostEyes::update(Seconds timeDelta) {
  anim_.update(timeDelta);
  if (move_) walk();
}

void PacmanGhostEyes::walk() {
  if (goRight) {
    x += perFrame(vel);
    if (x > originalX + WALK) {
      x = originalX + WALK;
      goRight = false;
      inverted = !inverted;
    }
  } else {
    x -= perFrame(vel);
    if (x < originalX) {
      x = originalX;
      goRight = true;
      inverted = !inverted;
    }
  }
}

void PacmanGhostEyes::vanish() {
  move_ = false;
  anim_.show("pacman_ghost_eyes_vanish");
}

void PacmanGhostEyes::spawn() {
  move_ = true;
  anim_.show("pacman_ghost_eyes_idle", true);
}

}  // namespace game
