// The icon at the head of a player's panel, which pops and flashes white when the panel changes.
#pragma once

#include "game/GameElements/HUD/Placing.h"

namespace game {

// The second player's panels are at the right edge, and mirrored.
constexpr int mirrorOf(int player) { return player == 0 ? 1 : -1; }

// A panel's name, in a box given for the first player.
TextFormat panelNameFormat(int player, double size, Color color);
TextField& addPanelName(Sprite& panel, int player, Rect box, double size, Color color);

class HUDIcon : public Sprite {
 public:
  HUDIcon(Juggler& clock, int player, std::string_view picture, std::string_view silhouette);

  Tween& pop(Seconds duration);
  void flash(Ease curve);

  Image& face;
  Image& white;

 private:
  Juggler& clock_;
  int mirror_;
};

}  // namespace game
