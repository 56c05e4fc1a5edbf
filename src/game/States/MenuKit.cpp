/*
 * Builds the menus' pictures, buttons and texts as children of a given parent and centres each
 * through center(), so that the caller gets back a reference to an object already in place. The
 * music functions share Main::menuMusicIsPlaying, which lets one menu follow another without
 * restarting the track.
 */
#include "game/States/MenuKit.h"

#include "engine/display/Quad.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game::MenuKit {
namespace {

// Between 4:3, about 1.33, and 3:2, which is 1.5.
constexpr double NARROW_BELOW = 1.4;
constexpr auto MENU_MUSIC = "music_menu";

}  // namespace

bool isNarrow() { return Main::SCREEN_WIDTH / Main::SCREEN_HEIGHT < NARROW_BELOW; }

Image& addImage(Sprite& parent, std::string_view picture, Vec2 at, double scale) {
  return center(parent.add<Image>(texture(picture)), at, scale);
}

Button& addButton(Sprite& parent, std::string_view picture, Vec2 at, double scale) {
  return center(parent.add<Button>(texture(picture)), at, scale);
}

TextField& addText(Sprite& parent, Vec2 size, Vec2 at, TextFormat format, std::string text) {
  auto& field = parent.add<TextField>(size.x, size.y, std::move(text), std::move(format));
  // A label lets touches through to what lies under it; a caller that needs them turns this on
  // again.
  field.touchable = false;
  return center(field, at);
}

DisplayObject& addTouchArea(Sprite& parent, Vec2 size, Vec2 at) {
  auto& area = parent.add<Quad>(size.x, size.y);
  area.alpha = 0;
  return center(area, at);
}

void bob(DisplayObject& object, double distance, Seconds eachWay, Ease curve) {
  // The end of the move is worked out from object.y now, so the object has to be in place before
  // the call.
  globalJuggler()
      .tween(object, eachWay, curve)
      .to(object.y, object.y + distance)
      .repeat(Tween::FOR_EVER)
      .reverse();
}

void playClick() { playSound("button_click1"); }

void stopMenuMusic() {
  sounds().stopSound(MENU_MUSIC);
  Main::menuMusicIsPlaying = false;
}

void keepMenuMusicPlaying() {
  if (!Main::menuMusicIsPlaying) playSound(MENU_MUSIC);
  Main::menuMusicIsPlaying = true;
}

}  // namespace game::MenuKit
