/*
 * Assembles the tutorial screen from an unlit picture, a lit layer with two translated labels, and
 * a frame. It starts out invisible.
 */
#include "game/GameElements/WorldSpecific/Electronic/ElectronicSign.h"

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {

ElectronicSign::ElectronicSign(Vec2 at) : GameObject("sign_controls") {
  view.add<Image>(texture("tuto_screen_off"));
  Sprite& screen = view.add<Sprite>();
  screen.add<Image>(texture("tuto_screen_on_keys"));
  const TextFormat label{.font = Main::fontText, .size = 10};
  screen.add<TextField>(100, 20, Traduction::getTrad("shoot"), label).setPosition(43, 68);
  screen.add<TextField>(100, 20, Traduction::getTrad("dash"), label).setPosition(117, 68);
  // The labels are children of the lit layer, so this one alpha governs the picture and the words
  // together.
  screen.alpha = 0;
  view.add<Image>(texture("tuto_screen_marco"));
  view.alignPivot();
  setPosition(at);
  visible = false;
}

}  // namespace game
