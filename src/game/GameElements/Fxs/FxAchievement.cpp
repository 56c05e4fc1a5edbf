#include "game/GameElements/Fxs/FxAchievement.h"

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/General/GGamesManager.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

// It slides down from above the screen to just under the HUD's score, which it must not hide. The score
// keeps to the arena, which a screen taller than it shows with room above. Once the level is decided, the
// result card is coming, under whose backdrop the HUD will lie dimmed: the toast keeps to the top edge, above
// the card's title, and one already shown moves up before the card comes. It is smaller there, to leave
// room for a title of two lines.
constexpr double HIDDEN_Y = -50;
constexpr double SHOWN_TOP = 53;  // In the arena's units.
constexpr double ABOVE_THE_CARD = -2;
constexpr double SCALE = 0.75;
constexpr double SCALE_ABOVE_THE_CARD = 0.65;
constexpr Color TITLE_COLOR = 0x5B46B8;
constexpr Color TEXT_COLOR = 0x1B1033;  // Both are written on cream.
constexpr Seconds SLIDE_TIME = 0.6s;
constexpr Seconds MOVE_UP_TIME = 0.4s;  // Within the shortest wait for the card.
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
  view.setScale(resultComing() ? SCALE_ABOVE_THE_CARD : SCALE);
  x = Main::SCREEN_CENTER.x;
  visible = !GGamesManager::getInstance().checkSignedIn();  // The game services show their own.
}

void FxAchievement::animate() {
  playSound("achievement_unlocked");
  y = HIDDEN_Y;
  globalJuggler().tween(*this, SLIDE_TIME, Ease::easeOut).to(y, shownY());
  globalJuggler()
      .tween(*this, SLIDE_TIME, Ease::easeOut)
      .delay(SHOWN_FOR)
      .to(view.alpha, 0)
      .onComplete([this] { kill = true; });
}

void FxAchievement::clearTheResultCard() {
  globalJuggler()
      .tween(*this, MOVE_UP_TIME, Ease::easeOut)
      .to(y, ABOVE_THE_CARD)
      .to(view.scaleX, SCALE_ABOVE_THE_CARD)
      .to(view.scaleY, SCALE_ABOVE_THE_CARD);
}

bool FxAchievement::resultComing() const { return level_.popUpEnd && level_.popUpEnd->decided(); }

double FxAchievement::shownY() const {
  return resultComing() ? ABOVE_THE_CARD : SHOWN_TOP - level_.camera.visibleWorld().y;
}

}  // namespace game
