/*
 * Shows the combo word, the count and a praise by the same means: a blurred picture slides in from
 * the right on the level's clock, and the sharp one replaces it on arrival. The constructor puts
 * each blur and its sharp partner at one spot, and `slideIn` ends at the sharp one's x. Fading
 * moves and fades the whole group, so it can run during a slide.
 */
#include "game/GameElements/HUD/HUDCombo.h"

#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr Vec2 HIDDEN_AT{Constants::STAGE_WIDTH - 64, 114};
constexpr double FADE_SLIDE = 20;
constexpr Vec2 WORD_AT{38, 20};
constexpr Vec2 COMPLIMENT_AT{80, -30};
constexpr Vec2 NUMBER_AT{-66, -16};
constexpr Vec2 CELLS_AT{36, -10};

}  // namespace

HUDCombo::HUDCombo(GameState& level, bool /*coop*/)
    : clock_(level.gameJuggler),
      comboNumber_(100, 30, "2", {.font = Constants::FONT_TITLE, .size = 30, .hAlign = HAlign::right}) {
  // `pivot` is a share of the picture's width.
  const auto place = [this](Image& image, std::string_view picture, Vec2 at, double pivot) {
    // The picture goes first, since the pivot is worked out from its width.
    image.texture = texture(picture);
    image.pivotX = pivot * image.width();
    image.setPosition(at);
    image.visible = false;
    addChild(image);
  };
  place(comboWordBlurred_, "combo_blur", WORD_AT, 0.5);
  place(complimentBlurred_, "compliment_blur", COMPLIMENT_AT, 1);
  place(comboNumberBlurred_, "number_blur", NUMBER_AT, -0.12);
  place(comboWord_, "text_combo", WORD_AT, 0.5);
  place(digiClonoCellsText_, "text_digiclonocells", CELLS_AT, 0);
  place(compliment_, "compliment_0", COMPLIMENT_AT, 1);
  digiClonoCellsText_.visible = true;

  comboNumber_.setPosition(NUMBER_AT);
  comboNumber_.visible = false;
  addChild(comboNumber_);

  y = HIDDEN_AT.y;
  updateAlphaCombo(0);
}

void HUDCombo::updateAlphaCombo(double opacity) {
  alpha = opacity;
  // In whole units: at 0.5 it stands 10 left of the hidden place, at 1 it stands 20 left.
  x = std::trunc(HIDDEN_AT.x - FADE_SLIDE * opacity);
  if (opacity == 0) compliment_.visible = false;
}

void HUDCombo::appearComboWord() { slideIn(comboWordBlurred_, comboWord_, 30, 0.3s); }

void HUDCombo::updateComboNumber(int count) {
  comboNumber_.text = std::to_string(count);
  slideIn(comboNumberBlurred_, comboNumber_, 20, 0.15s);
}

void HUDCombo::setComboCompliment(int n) {
  compliment_.texture = texture(fmt::format("compliment_{}", n));
  // The praises may differ in width; pivoting on the right edge again keeps that edge in place.
  compliment_.alignPivot(HAlign::right, VAlign::top);
  slideIn(complimentBlurred_, compliment_, 20, 0.25s);
}

void HUDCombo::slideIn(Image& blurred, DisplayObject& sharp, double distance, Seconds duration) {
  sharp.visible = false;
  blurred.visible = true;
  blurred.x = sharp.x + distance;
  // A slide still under way would go on pulling at the same x.
  clock_.removeTweens(blurred);
  clock_.tween(blurred, duration, Ease::easeIn).to(blurred.x, sharp.x).onComplete([&blurred, &sharp] {
    sharp.visible = true;
    blurred.visible = false;
  });
}

}  // namespace game
