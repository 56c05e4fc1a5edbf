// The disclaimer, shown while the sounds and the menu atlases load.
#pragma once

#include "game/States/LoaderState.h"
#include "game/States/ScreenRoles.h"

namespace game {

class LoaderFirstState final : public LoaderState, public CutsceneRole {
 public:
  LoaderFirstState() : LoaderState(Constants::LOADING_TIME) {}

  void initialize() override;
  void update(Seconds timeDelta) override;
  void jumpVideo() override;

 private:
  void addThings() override;
  [[nodiscard]] AssetSet assetsToLoad() const override;
  void goToState() override;
  void prepareOpening() override;

  bool assetsLoaded_ = false;
  bool disclaimerEnded_ = false;
};

}  // namespace game
