/*
 * Takes a block of ice through a chain of clips and changes its collision filter on the way.
 * initialize starts the chain and a countdown; animationOver moves from clip to clip, except that
 * leaving the idle clip is up to the countdown in update.
 */
#include "game/GameElements/Clonocells/ClonoHielo.h"

#include "game/Constants.h"
#include "game/GameElements/Categories.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr BodyDef BODY{.width = 30, .height = 60, .material = {.friction = 5, .density = 1000}};
constexpr Filter PASSABLE{.collisionGroup = Category::Obstacles, .collisionMask = Category::Level};
constexpr Filter BLOCKING{.collisionGroup = Category::Obstacles,
                          .collisionMask = Category::Level | Category::GoodGuys};

}  // namespace

ClonoHielo::ClonoHielo(GameState& level)
    : PhysicsObject(level, "hielo", Constants::CLONOHIELO_Z, BODY), anim_("hielo_start") {
  view.addChild(anim_);
  anim_.onAnimationComplete.add(view, [this](std::string_view clip) { animationOver(clip); });
}

void ClonoHielo::initialize(const Params& params) {
  // A position is the centre, so a block 60 high sits 30 above the floor line.
  setPosition({params.x, Constants::GAME_FLOOR - height() / 2});
  framesLeft_ = frames(Constants::HIELO_DURATION);
  body.setFilter(PASSABLE);
  anim_.show("hielo_start");
}

void ClonoHielo::update(Seconds timeDelta) {
  // The count goes on below zero, so the equality starts the exit once; a test for <= 0 would ask
  // for the clip again at every frame.
  if (framesLeft_-- == 0) anim_.show("hielo_out_block");
  anim_.update(timeDelta);
}

void ClonoHielo::animationOver(std::string_view clip) {
  if (clip == "hielo_start") {
    body.setFilter(BLOCKING);
    anim_.show("hielo_in");
  } else if (clip == "hielo_in") {
    anim_.show("hielo_idle", true);
  } else if (clip == "hielo_out_block") {
    body.setFilter(PASSABLE);
    anim_.show("hielo_out_free");
  } else if (clip == "hielo_out_free") {
    kill = true;
  }
}

}  // namespace game
