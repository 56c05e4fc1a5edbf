// Seven steps of loudness, for the effects or the music, on the computer's options page. A finger dragged
// along it follows.
#pragma once

#include <array>
#include <string>

#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace game {

class VolumeBar final : public Sprite {
 public:
  static constexpr std::array VOLUME_LEVELS{0.0, 0.05, 0.1, 0.2, 0.35, 0.5, 1.0};
  static constexpr int CANT_BARS = VOLUME_LEVELS.size() - 1;

  // `kind` is "sound" or "music". The step is the highest whose level the volume reaches.
  VolumeBar(std::string kind, double volume);

  [[nodiscard]] int barLevel() const { return barLevel_; }

  // Each plays "menu_select", and applies the volume even at the end of the bar.
  void volumeUp();
  void volumeDn();

 private:
  void updateBars();
  void updateVolume() const;
  void onTouched(const Touch& touch);

  std::string kind_;
  int barLevel_ = CANT_BARS;
  std::array<Sprite*, VOLUME_LEVELS.size()> bars_{};
};

}  // namespace game
