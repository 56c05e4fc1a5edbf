#include "game/GameElements/Fxs/FxAchievement.h"

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/General/GGamesManager.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

// It slides down from above the screen to just under the HUD's score, which it must not hide. The score
// keeps to the arena, which a screen taller than it shows with room above.
constexpr double HIDDEN_Y = -50;
constexpr double SHOWN_TOP = 53;  // In the arena's units.
constexpr Color TITLE_COLOR = 0x5B46B8;
constexpr Color TEXT_COLOR = 0x1B1033;  // Both are written on cream.
constexpr Seconds SLIDE_TIME = 0.6s;
constexpr Seconds SHOWN_FOR = 3.1s;

TextFormat toastText(double size, Color color) {
  return {.font = Main::fontText,
          .size = size,
          .color = color,
          .hAlign = HAlign::left,
          .vAlign = VAlign::top,
          .shrinkToFit = true};
}

}  // namespace

FxAchievement::FxAchievement(GameState& level) : level_(level) {
  group = Constants::ACHIEVEMENT_Z;
  parallaxY = 0;
  view.setScale(0.75);
}

void FxAchievement::initialize(const Params& params) {
  view.discardChildren();
  const Image& panel = view.add<Image>(texture("bg_achievement"));
  Image& icon = view.add<Image>(texture("ach_" + params.id_ach));
  icon.setScale(0.56);
  icon.alignPivot(HAlign::left, VAlign::center);
  icon.setPosition(14, panel.height() / 2);

  const double column = std::trunc(icon.x + icon.width() + 5);
  const double columnWidth = std::trunc(panel.width() - column - 12);
  const std::size_t cut = params.text.find('_');
  view.add<TextField>(columnWidth, 10, params.text.substr(0, cut), toastText(8, TITLE_COLOR))
      .setPosition(column, 15);
  view.add<TextField>(columnWidth, 26, params.text.substr(cut + 1), toastText(7, TEXT_COLOR))
      .setPosition(column, 27);

  view.alignPivot(HAlign::center, VAlign::top);
  view.alpha = 1;
  x = Main::SCREEN_CENTER.x;
  visible = !GGamesManager::getInstance().checkSignedIn();  // The game services show their own.
}

void FxAchievement::animate() {
  playSound("achievement_unlocked");
  y = HIDDEN_Y;
  globalJuggler().tween(*this, SLIDE_TIME, Ease::easeOut).to(y, SHOWN_TOP - level_.camera.visibleWorld().y);
  globalJuggler()
      .tween(*this, SLIDE_TIME, Ease::easeOut)
      .delay(SHOWN_FOR)
      .to(view.alpha, 0)
      .onComplete([this] { kill = true; });
}

}  // namespace game
