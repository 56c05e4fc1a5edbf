// The base of every menu and store screen: background, title bar, coin counter, corner buttons, the pop-ups
// that they open, and the way back. A screen fills itself in through the hooks.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Tween.h"
#include "engine/scene/State.h"
#include "game/States/MenuKit.h"
#include "game/States/ScreenRoles.h"
#include "game/States/Screens.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class FxCoinEarned;
class PopUpALERT;
class PopUpOPENSTORES;
class Slider;

// Nothing is built before initialize(). The pointers below are views into the display tree, which owns what
// they point to.
class NavigationState : public State, public MenuRole {
 public:
  // What the screens opened from this one are given as their back class.
  const ScreenId id;
  BackClass backClass;

  Button* btnCoins = nullptr;
  PopUpALERT* popUpRateMe = nullptr;
  PopUpOPENSTORES* popUpOpenStores = nullptr;
  DisplayObject* whiteFlash = nullptr;

  // The pixels across and down of the menu's backdrop's box on the window, rounded out wherever it lies, at
  // most: what its copy takes (see Engine::prepareCopyTargets). None where the picture is not loaded.
  [[nodiscard]] static std::optional<std::pair<int, int>> mostCoverPixels();

  void initialize() override;
  // Empties the global clock, so no timed effect outlives the screen.
  void destroy() override;

  void mobileBackBtnPressed() override;
  virtual void calculateBackClassAndGo();
  virtual void showPopUpOpenStores();
  virtual void rateTheApp();
  // The language has changed.
  virtual void updateLang();

  void updateTxtCoins();
  // Fifteen coins fly from around a point to the counter.
  void animateCoins(double x, double y);
  // Only after createParticles.
  void animateParticles(Seconds time = 0.3s);

  // The two halves of the background's bob. Each starts the other.
  void increaseBgScale();
  void decreaseBgScale();

 protected:
  static constexpr auto COVER_BG = "cover_bg";
  // Neighbouring corner buttons overlap by this, and the outer ones keep this margin.
  static constexpr double OVERLAP = 4;
  static constexpr double MARGIN = 2;

  NavigationState(ScreenId screen, std::string bgName, BackClass back);

  // The hooks, in the order in which initialize() calls them.
  virtual void createMenuSpecificObjects(Sprite& /*root*/) {}
  virtual void addBackButton(Sprite& menuLayer);
  virtual void addGeneralButtons(Sprite& root);
  virtual void createPopUps(Sprite& /*root*/) {}
  virtual void updateRelativeObjects();
  virtual void animateObjects();

  virtual void showMenuThings() { spriteMenuThings.visible = true; }
  virtual void coinsTriggered();
  virtual void achievementsTriggered();
  virtual void googleplayTriggered();
  // To the comic, which leads to the tutorial.
  static void goToFirstSlides();

  // Three bursts of stars at a point of `layer`.
  void createParticles(Sprite& layer, double x, double y);
  void animateWhiteFlash(Seconds delay, Seconds duration);
  // The background rushes back from `factor` times its size.
  Tween& zoomBackgroundIn(double factor);

  // Whether the screen as a whole takes touches.
  [[nodiscard]] bool touchable() const { return root_.touchable; }
  void setTouchable(bool on) { root_.touchable = on; }
  // The store chooser or the rate-me alert is up, and the keys must not reach what lies under it.
  [[nodiscard]] bool isCovered() const;
  // Closes the first of those two that is up. False if neither is.
  bool dismissCover();

  Sprite spriteMenuThings;  // The menu layer, which the choosers hide while they show.
  Image* bg = nullptr;
  Image* barTitle = nullptr;
  TextField* title = nullptr;
  Button* btnBack = nullptr;
  Button* btnSettings = nullptr;
  Button* btnSocials = nullptr;
  Button* btnAchievements = nullptr;
  Button* btnPowerUps = nullptr;  // Opens the store chooser.
  Button* btnRateMe = nullptr;
  Slider* sliderSettings = nullptr;
  Slider* sliderSocials = nullptr;
  Rect cornerSlot;  // The empty place in the bottom right corner, around which two buttons stand.

 private:
  void createBackground();
  void createTitleBar();
  void createCoinCounter();
  void createGeneralButtons();
  void createSharedPopUps();
  void createEffects();
  void placeCornerButtons();
  // Made here and shown only once a hook adds it to the menu layer.
  Button& makeButton(std::unique_ptr<Button> button, Callback onTap);
  Button& makeButton(std::string_view picture, Callback onTap);

  std::string bgName_;
  Sprite root_;
  FxCoinEarned* fxCoinEarned_ = nullptr;
  std::vector<ParticleSystem*> particleSystems_;
};

}  // namespace game
