/*
 * Places the two heroes and the logo, then flings them in from far outside the screen at a huge
 * scale until they settle and hover. layOut has to run before flyIn: the flight ends wherever the
 * pictures stood when it was called, and the glows are placed from the heroes' resting transforms.
 */
#include "game/States/NavigationStates/Menu/Cover.h"

#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"
#include "game/States/NavigationStates/Menu/GunGlow.h"

namespace game {
namespace {

// In each picture's own units.
constexpr Vec2 TOBRINO_MUZZLE{176, 131};
constexpr Vec2 DEDE_MUZZLE{204, 32};

// All three land together.
constexpr Seconds LANDING = 0.7s;

double castScale() { return MenuKit::isNarrow() ? 0.78 : 0.84; }

struct Flight {
  double scale;
  Vec2 offset;
  Seconds delay;
  double bob;
  Seconds bobTime;
};

// The targets are read before the lines below displace and enlarge the picture; the other way
// round it would fly to its displaced spot. The delay is taken off the duration, so a delay of
// 0.15 s leaves 0.55 s of flight and the landing still falls at 0.7 s.
void fly(Image& picture, const Flight& flight) {
  globalJuggler()
      .tween(picture, LANDING - flight.delay, Ease::easeOut)
      .delay(flight.delay)
      .to(picture.x, picture.x)
      .to(picture.y, picture.y)
      .to(picture.scaleX, picture.scaleX)
      .to(picture.scaleY, picture.scaleY)
      .onComplete([&picture, flight] { MenuKit::bob(picture, flight.bob, flight.bobTime); });
  picture.setPosition(picture.position() + flight.offset);
  picture.setScale(flight.scale);
}

}  // namespace

using namespace MenuKit;

Cover::Cover()
    : tobrino_(addImage(*this, "cover_tobrino", {}, castScale())),
      dede_(addImage(*this, "cover_dede", {}, castScale())),
      logo_(addImage(*this, "cover_logo", {}, isNarrow() ? 0.74 : 0.8)),
      gunTobrino_(glows.add<GunGlow>(GunGlow::LOWERED, GunGlow::LEVEL)),
      gunDede_(glows.add<GunGlow>(GunGlow::LEVEL, GunGlow::LOWERED)) {}

void Cover::layOut() {
  const double width = Main::SCREEN_WIDTH;
  logo_.setPosition(Main::SCREEN_CENTER.x, Main::SCREEN_TOP + 56);
  tobrino_.setPosition(Main::SCREEN_LEFT + (isNarrow() ? 0.16 : 0.18) * width, Main::SCREEN_TOP + 172);
  dede_.setPosition(tobrino_.x + (isNarrow() ? 0.25 : 0.22) * width, tobrino_.y + 36);
  // The result is in the Cover's own coordinates, so glows must be given the same position and
  // scale as the Cover.
  gunTobrino_.setPosition(tobrino_.transform().apply(TOBRINO_MUZZLE));
  gunDede_.setPosition(dede_.transform().apply(DEDE_MUZZLE));
}

void Cover::flyIn() {
  fly(tobrino_, {.scale = 55, .offset = {-6000, 2000}, .delay = 0.15s, .bob = 3, .bobTime = 1.3s});
  fly(dede_, {.scale = 60, .offset = {6000, 3000}, .delay = 0.1s, .bob = -3, .bobTime = 1.3s});
  fly(logo_, {.scale = 50, .offset = {7000, -4000}, .delay = 0.05s, .bob = 3, .bobTime = 1.5s});
}

}  // namespace game
