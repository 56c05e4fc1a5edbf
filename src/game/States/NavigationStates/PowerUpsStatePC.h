// The power-ups of the computer version: a gallery of the basic weapon and the thirteen power-ups, with
// their names and what they do.
#pragma once

#include "game/States/NavigationStates/GalleryState.h"

namespace game {

class PowerUpsStatePC final : public GalleryState {
 public:
  explicit PowerUpsStatePC(BackClass back)
      : GalleryState(ScreenId::PowerUpsStatePC, back, {.titleGap = 40, .descriptionMargin = 60}) {}

 private:
  void createMenuSpecificObjects(Sprite& root) override;
  void createWorlds() override;
  void refresh() override;

  void addPage(PowerUpId id, int page);
};

}  // namespace game
