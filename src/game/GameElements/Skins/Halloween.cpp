/*
 * Places the decorations of the Halloween theme, with random pictures and sizes so that copies
 * differ. The webs, spiders and floor pieces are set up once by their constructors. The bat
 * alternates between rest(), which hides it at one side with a new wait, height and speed, and a
 * flight across the stage driven by update().
 */
#include "game/GameElements/Skins/Halloween.h"

#include "game/Constants.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

using namespace Constants;

constexpr double BAT_OVERSHOOT = 90;  // How far beyond the side it flies before it turns.

Image& addPicture(Sprite& view, std::string_view family, int variants) {
  // Three variants give the endings _01 to _03. The zero is part of the format, so numbers of two
  // digits would not fit the pattern.
  return view.add<Image>(texture(fmt::format("{}_0{}", family, rng().below(variants) + 1)));
}

// It moves only while play runs, as the pictures of play do.
ActorAnimation& addLoop(Sprite& view, std::string_view clip) {
  auto& loop = view.add<ActorAnimation>("tobrino", clip);
  loop.play(clip, true);
  return loop;
}

}  // namespace

HalloweenSpiderweb::HalloweenSpiderweb(Vec2 at, bool mirrored) : GameObject("halloween_white_web", OVERBG_Z) {
  // The Halloween pyjama draws from two webs and turns them to any angle; otherwise there are
  // three, left unturned.
  const bool halloween = GameData::getInstance().currentPyjama == PYJAMA_HALLOWEEN;
  addPicture(view, "white_web", halloween ? 2 : 3).alignPivot();
  view.setScale(rng().between(0.25, 0.45));
  if (halloween) view.rotation = rng().between(0, 2 * PI);
  setPosition(at);
  inverted = mirrored;
}

HalloweenSpider::HalloweenSpider(Vec2 at, bool mirrored)
    : GameObject("halloween_spider", OVERBG_Z), anim_(addLoop(view, "spider")) {
  // Hangs from the given point, which is the middle of its top edge.
  anim_.alignPivot(HAlign::center, VAlign::top);
  setPosition(at);
  inverted = mirrored;
}

HalloweenBat::HalloweenBat(bool mirrored)
    : GameObject("halloween_bat", BOSS_Z), anim_(addLoop(view, "vamp")) {
  view.setScale(rng().between(0.6, 0.9));
  inverted = mirrored;
  // Must follow `inverted`, which tells rest() the side to start from.
  rest();
}

void HalloweenBat::rest() {
  framesToWait_ = frames(180 + rng().below(180));
  speed_ = perFrame(rng().between(2, 4));
  setPosition({inverted ? STAGE_WIDTH : 0, rng().between(30, 130)});
  visible = false;
}

void HalloweenBat::update(Seconds timeDelta) {
  anim_.update(timeDelta);
  // The wait is 180 to 359 frames. The counter goes on below zero during the flight, until rest()
  // sets it again.
  if (framesToWait_-- > 0) return;
  visible = true;
  x += inverted ? -speed_ : speed_;
  if (x > -BAT_OVERSHOOT && x < STAGE_WIDTH + BAT_OVERSHOOT) return;
  // Turned before rest(), so the next flight starts from the side where this one ended: after
  // leaving on the right, it comes back from the right edge.
  inverted = !inverted;
  rest();
}

FloorDecoration::FloorDecoration(std::string objectName, std::string_view picture, int variants, Vec2 at,
                                 bool mirrored)
    : GameObject(std::move(objectName), LADDER_Z) {
  // With the pivot at the bottom, the random scale changes the height but keeps the base on the
  // given point.
  addPicture(view, picture, variants).alignPivot(HAlign::center, VAlign::bottom);
  view.setScale(rng().between(0.7, 0.85));
  setPosition(at);
  inverted = mirrored;
}

}  // namespace game
