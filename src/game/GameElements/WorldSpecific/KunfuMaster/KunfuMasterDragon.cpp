/*
 * Plays a hazard in three clips: animationOver() goes from the in clip to the main one, then to
 * the out clip, and marks the object for removal when that ends. Subclasses supply clips and size,
 * and may override arrived() and leaving(), called just after the main and the out clip have
 * started. The dragon uses the first to have the level create its flame.
 */
#include "game/GameElements/WorldSpecific/KunfuMaster/KunfuMasterDragon.h"

#include "game/GameElements/Categories.h"
#include "game/Shortcuts.h"
#include "game/States/GameStates/KunfuMasterGameState.h"

namespace game {
namespace {

constexpr Vec2 FLAME_OFFSET{30, -2};

}  // namespace

DojoApparition::DojoApparition(GameState& level, std::string objectName, int layer, Vec2 size,
                               Categories collisionGroup, const Clips& clips)
    : WorldEnemy(level, std::move(objectName), layer,
                 {.type = BodyType::Kinematic,
                  .width = size.x,
                  .height = size.y,
                  .filter = {.collisionGroup = collisionGroup,
                             .sensorGroup = Category::BadGuys,
                             .sensorMask = Category::GoodGuys},
                  .sensor = true}),
      anim("KunfuMaster", clips.in),
      clips_(clips) {
  view.addChild(anim);
  anim.onAnimationComplete.add(view, [this](std::string_view clip) { animationOver(clip); });
}

void DojoApparition::initialize(const Params& params) {
  startAt(params.at);
  inverted = params.facingRight;
  anim.show(clips_.in);
}

void DojoApparition::animationOver(std::string_view clip) {
  // The three names must differ, since the clip that ended is what tells the step; one that is
  // neither in nor main counts as the last.
  if (clip == clips_.in) {
    anim.show(clips_.main);
    arrived();
  } else if (clip == clips_.main) {
    hurts = false;
    anim.show(clips_.out);
    leaving();
  } else {
    kill = true;
  }
}

KunfuMasterDragon::KunfuMasterDragon(KunfuMasterGameState& level)
    : DojoApparition(level, "dragon", Constants::DRAGON_Z, {36, 24}, Category::BadGuys,
                     {"dragon_in", "dragon_idle", "dragon_out"}),
      dojo_(level) {
  anim.setScale(0.5);
}

void KunfuMasterDragon::arrived() {
  // The offset is mirrored with the heading: a dragon at x 200 puts its flame at 230 facing right,
  // at 170 facing left.
  dojo_.createDragonFire({inverted ? x + FLAME_OFFSET.x : x - FLAME_OFFSET.x, y + FLAME_OFFSET.y}, inverted);
}

void KunfuMasterDragon::leaving() { playSound("kunfumaster_smoke"); }

KunfuMasterDragonFire::KunfuMasterDragonFire(GameState& level)
    : DojoApparition(level, "dragon_fire", Constants::DRAGON_FIRE_Z, {38, 14}, NO_CATEGORIES,
                     {"fire_dragon_in", "fire_dragon_hurt", "fire_dragon_out"}) {}

}  // namespace game
