/*
 * Stacks the hero's picture layers and keeps each clip standing on one point, whatever its size.
 * Other code starts and shows the public layers directly, while startFigure gives the figure and
 * its after-image the same clip. The shield partly runs itself: when an intro clip completes it
 * goes on to the matching idle loop, and when the outro completes it hides.
 */
#include "game/GameElements/Tobrino/TobrinoViews.h"

#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double MOBILE_SCALE = 0.5;
constexpr double FEET_Y = 23;  // From the middle of the body. The pictures leave room below the soles.
constexpr double MUZZLE_Y = -50;
constexpr double TRAP_Y = -2;
constexpr Vec2 FAIRY_POSITION{-44, -68};
constexpr double FAIRY_SCALE = 0.6;
constexpr double REVIVE_BAR_Y = -20;
constexpr double REVIVE_BAR_SCALE = 0.42;

// Both sheets must hold the same clip names, since the constructor asks either one for
// tobrino_idle.
TextureAtlas sheetOf(int player) { return atlas(player == 0 ? "tobrino" : "dede"); }

}  // namespace

StandingAnimation::StandingAnimation(TextureAtlas sheet, std::string_view clip, double scale)
    : AnimationSequence(globalJuggler(), std::move(sheet), clip) {
  setScale(scale);
  alignPivot(HAlign::center, VAlign::bottom);
  stop();
  // Starting a clip never changes this, so a layer can play unseen until its owner shows it.
  visible = false;
}

void StandingAnimation::start(std::string_view clip, bool loop) {
  play(clip, loop);
  // The pivot depends on the size of the clip, so it is set again at each change; otherwise the
  // feet would shift.
  alignPivot(HAlign::center, VAlign::bottom);
}

void StandingAnimation::advanceTime(Seconds time) {
  if (!held) AnimationSequence::advanceTime(time);
}

TobrinoViews::TobrinoViews(World world, int player, bool coopMode)
    : teleportAnim(sheetOf(player), "tobrino_teleport_in", MOBILE_SCALE),
      tobrinoShadow(sheetOf(player), "tobrino_idle", MOBILE_SCALE),
      anim(sheetOf(player), "tobrino_idle", MOBILE_SCALE),
      fxShoot(atlas("game2"), "fx_p_normal_0", 1),
      trap(atlas("game2"), "trap_idle", MOBILE_SCALE),
      shield(atlas("game2"), "shield_in", 1) {
  y = FEET_Y;
  fxShoot.y = MUZZLE_Y;
  trap.y = TRAP_Y;
  for (DisplayObject* layer : {&teleportAnim, &tobrinoShadow, &anim, &fxShoot, &trap, &shield})
    addChild(*layer);

  shield.onAnimationComplete.add(*this, [this](std::string_view clip) {
    if (clip == "shield_in") return shield.start("shield_idle", true);
    if (clip == "shield2_in") return shield.start("shield2_idle", true);
    if (clip == "shield_out") shield.visible = false;
  });

  if (world == World::Pong) {
    // startFigure plays one clip on both layers, so both need the extra atlas.
    anim.addAtlas(atlas("Pong"));
    tobrinoShadow.addAtlas(atlas("Pong"));
  }
  if (world == World::WonderBoy) {
    fairy = &add<StandingAnimation>(atlas("WonderBoy"), "fairy", FAIRY_SCALE);
    fairy->setPosition(FAIRY_POSITION);
    // Loops from the outset but stays hidden until showInvulnerable(true).
    fairy->start("fairy", true);
  }
  if (coopMode) {
    reviveBar = &add<ReviveBar>(REVIVE_BAR_SCALE);
    reviveBar->alignPivot(HAlign::center, VAlign::bottom);
    reviveBar->y = REVIVE_BAR_Y;
    reviveBar->visible = false;
  }
}

void TobrinoViews::startFigure(std::string_view clip, bool loop) {
  tobrinoShadow.start(clip, loop);
  anim.start(clip, loop);
}

void TobrinoViews::showInvulnerable(bool shown) {
  tobrinoShadow.visible = shown;
  if (fairy) fairy->visible = shown;
}

void TobrinoViews::hold(bool held) {
  for (StandingAnimation* layer : {&teleportAnim, &tobrinoShadow, &anim, &fxShoot, &trap, &shield, fairy}) {
    if (layer) layer->held = held;
  }
}

void TobrinoViews::setMoving(bool moving) {
  for (StandingAnimation* layer : {&anim, &tobrinoShadow, &shield}) {
    // A hidden after-image or shield is skipped and keeps its paused or playing state; the figure
    // is switched even while hidden.
    if (layer != &anim && !layer->visible) continue;
    moving ? layer->resume() : layer->pause();
  }
}

}  // namespace game
