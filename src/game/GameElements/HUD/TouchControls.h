// The HUD's touch controls: two unseen zones that turn fingers into actions, and the hints that show them.
#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/General/ButtonControllerJ.h"

namespace game {

class TouchControls {
 public:
  static constexpr Seconds TIME_IMG_FADE = 2s;

  // The zones are deaf until this is called.
  void startListening();

  // They follow the saved size, and the saved layout.
  void resizeControls();
  void reubicateControls();

  // Each fades the highlight of its pair of hints, for good, unless its flag below is false.
  void hideControlArrows();
  void hideControlShoot();
  bool arrowsTouchable = true;
  bool shootTouchable = true;

  void makeControlsUntouchable() { arrowsContainer.touchable = false; }
  void makeControlsTouchable() { arrowsContainer.touchable = true; }
  void makeControlsUnvisible() { spImgButtons.visible = false; }
  void makeControlsVisible() { spImgButtons.visible = true; }

 protected:
  TouchControls();

  // The hints stand on `floorY`.
  void buildControls(double floorY);

  Sprite spImgButtons;     // The hints.
  Sprite arrowsContainer;  // The zones.

 private:
  // The pictures of one control. `on` and `icon` are its highlight.
  struct Hint {
    Image off, on, icon;

    void build(Sprite& parent, std::string_view control, std::string_view iconPicture);
    void resize(double scale);
    void place(double left, double floorY);
    void fade();
  };

  void touchingLeft(const Touch& touch);
  void touchingRight(const Touch& touch);
  [[nodiscard]] bool isRightOf(double splitX, const Touch& touch) const;

  ButtonControllerJ buttonController_;
  Sprite quadL_;  // Moves, on whichever side the layout puts it.
  Sprite quadR_;  // Shoots and dashes.
  Hint left_, right_, shoot_, dash_;
  double floorY_ = 0;
  double halfArrowsX_ = 0;
  double halfShootX_ = 0;
  bool showingArrows_ = true;
  bool showingShoot_ = true;
};

}  // namespace game
