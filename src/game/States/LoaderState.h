// The base of the loading screens: it replaces the loaded assets, shows the progress, waits, and moves on.
#pragma once

#include "engine/scene/State.h"
#include "game/Constants.h"
#include "game/States/LoaderStates/AssetSets.h"

namespace engine {
class TextField;
}

namespace game {

class LoadingBar;

class LoaderState : public State {
 public:
  void initialize() override;
  void destroy() override;

 protected:
  // The screen stays for `loadingTime` after everything is loaded.
  explicit LoaderState(Seconds loadingTime = Constants::LOADING_TIME_MOBILE) : loadingTime_(loadingTime) {}

  [[nodiscard]] virtual AssetSet assetsToLoad() const = 0;
  virtual void goToState() = 0;
  // Once everything is loaded: has the pictures with which the next screen opens prepared during the wait.
  virtual void prepareOpening() {}
  // Builds the screen, and sees to it that loadAssets() is called.
  virtual void addThings();

  void loadAssets();

  LoadingBar* loadingBar = nullptr;
  TextField* tipTxt = nullptr;

 private:
  void addPicture(Sprite& scene);
  void addTexts(Sprite& scene);
  void addFlash(Sprite& scene);
  void onProgress(double ratio);

  Seconds loadingTime_;
};

}  // namespace game
