// What the menus are put together from: centred pictures, buttons and texts, and a few shared motions.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Easing.h"
#include "engine/display/Button.h"
#include "game/Prelude.h"

namespace game::MenuKit {

// The pictures of buttons and bars are drawn at twice the size at which they are shown.
inline constexpr double HALF = 0.5;
// The menu keys ("btn_menu_big", "btn_menu_tiny"...) stand on a lip: their face, where the label goes, is
// the top 27 of the picture's 32 units.
inline constexpr double KEY_FACE_SHARE = 27.0 / 32;
// The coin counter and the like shrink by this on a narrow screen.
inline constexpr double NARROW_SCALE = 0.8;

// A 4:3 tablet is narrow, a 3:2 one is not.
bool isNarrow();

// Puts the pivot in the middle, and the middle on `at`.
template <std::derived_from<DisplayObject> T>
T& center(T& object, Vec2 at = {}, double scale = 1) {
  object.alignPivot();
  object.setPosition(at);
  object.setScale(scale);
  return object;
}

// Each makes a child that is centred on `at`.
Image& addImage(Sprite& parent, std::string_view picture, Vec2 at = {}, double scale = 1);
Button& addButton(Sprite& parent, std::string_view picture, Vec2 at = {}, double scale = HALF);
TextField& addText(Sprite& parent, Vec2 size, Vec2 at, TextFormat format, std::string text = {});
// An unseen rectangle that takes the touches for whatever lies under it.
DisplayObject& addTouchArea(Sprite& parent, Vec2 size, Vec2 at = {});

// Moves `distance` down and back up for as long as the object lives, on the global clock.
void bob(DisplayObject& object, double distance, Seconds eachWay, Ease curve = Ease::linear);

void playClick();
// For the screens that lead out of the menus.
void stopMenuMusic();
// Starts the track unless it runs on from the last menu.
void keepMenuMusicPlaying();

}  // namespace game::MenuKit
