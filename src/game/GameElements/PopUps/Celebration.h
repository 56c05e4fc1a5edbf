// The fanfare for something newly won: its icon in a turning glow, between its title and its description.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/Prelude.h"
#include "game/Words.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

struct Prize {
  static Prize ofPowerUp(PowerUpId id);
  // A mode or an ability. `suffix` tells apart the texts of those that share a picture.
  static Prize named(std::string_view word, std::string_view suffix = {});

  std::string icon;
  std::string title;
  std::string description;
  std::optional<PowerUpId> box;  // Shows what the item looks like in play.
};

class Celebration : public Sprite {
 public:
  // It undoes the camera's zoom, and so is laid out in units of the screen.
  Celebration(const Prize& prize, double cameraZoom);

  // Those that it shows as it opens.
  [[nodiscard]] static std::vector<std::string> picturesOf(const Prize& prize);

  void show();
  // Does nothing until it takes taps. A tap anywhere closes it too.
  void close();

  Signal<> onReady;  // It has begun to take taps.
  Signal<> onClosed;

 private:
  void addTexts(const Prize& prize);
  void breathe(bool narrow);

  Sprite powerUpGlow_;
  std::array<ParticleSystem*, 3> particleSystems_{};
  Image* iconPopUp_;
  Sprite powerUpTexts_;
  Owner motion_;
};

}  // namespace game
