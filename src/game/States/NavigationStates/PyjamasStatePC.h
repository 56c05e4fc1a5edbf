// The pyjamas of the computer version: a gallery of the hero in each of them. The last owned pyjama stopped
// on is the one worn when the screen is left.
#pragma once

#include <vector>

#include "game/States/NavigationStates/GalleryState.h"

namespace engine {
class AnimationSequence;
}

namespace game {

class PyjamasStatePC final : public GalleryState {
 public:
  explicit PyjamasStatePC(BackClass back)
      : GalleryState(ScreenId::PyjamasStatePC, back, {.titleGap = 56, .descriptionMargin = 40}) {}

  [[nodiscard]] int lastUnlockedPyjama() const { return lastUnlockedPyjama_; }

  void destroy() override;

 private:
  void createMenuSpecificObjects(Sprite& root) override;
  void updateRelativeObjects() override;
  void createWorlds() override;
  void refresh() override;

  void showOff(int page);

  std::vector<engine::AnimationSequence*> heroes_;
  int lastUnlockedPyjama_ = 0;
  TextField* subtTitle_ = nullptr;
  TextField* txtClassicDede_ = nullptr;
};

}  // namespace game
