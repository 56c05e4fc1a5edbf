/*
 * Shows either an invitation to claim the gift or a countdown, and grants the coins. The state is
 * worked out afresh from the saved date of the last gift, so the wait carries on between menus.
 * While it lasts, update recounts it each frame; obtainGift restarts it after a claim.
 */
#include "game/States/NavigationStates/Menu/ButtonCoinGift.h"

#include <algorithm>

#include "game/General/CoinManager.h"
#include "game/General/CoreMobileManager.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {
namespace {

using std::chrono::milliseconds;

// The second that is running does not count, so a wait of 22 hours starts at 21:59:59.
std::string countdown(milliseconds left) {
  // A wait of 1001 ms reads 00:00:01 and one of 1000 ms already 00:00:00. So does a wait of
  // exactly zero, which calculateEnabled still counts as waiting.
  const auto seconds = std::max(left - 1ms, 0ms) / 1s;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// One line, which shrinks rather than wraps into its neighbour.
TextField& addLine(Button& button, double width, double offsetY, double size) {
  const Vec2 at = button.localBounds().center() + Vec2{36, offsetY};
  TextField& line =
      MenuKit::addText(button.overlay, {width, size + 1}, at, {.size = size, .shrinkToFit = true});
  // Cancels the scale of HALF that the constructor gives the button, so the text size is not
  // halved with the picture.
  line.setScale(1 / MenuKit::HALF);
  return line;
}

}  // namespace

ButtonCoinGift::ButtonCoinGift()
    : Button(texture("container_dailygift")),
      gift_(MenuKit::addImage(overlay, "gift_on", {72, 58}, 1.6)),
      txt_(addLine(*this, 70, -26, 8)),
      txtTime_(addLine(*this, 68, 6, 13)) {
  MenuKit::center(*this, {}, MenuKit::HALF);
  txt_.format.color = Constants::FONT_GREEN;
  updateLang();
}

void ButtonCoinGift::calculateEnabled() {
  const Date due = GameData::getInstance().dateLastGift.get() + TIME_DELAY;
  const auto left = std::chrono::duration_cast<milliseconds>(due - Main::now());
  const bool ready = left < 0ms;

  touchable = ready;
  gift_.texture = texture(ready ? "gift_on" : "gift_off");
  txtTime_.text = ready ? Traduction::getTrad("claim_gift") : countdown(left);
  txtTime_.format.font = ready ? Main::fontTitle : Constants::FONT_TITLE;
  txtTime_.format.color = ready ? Constants::FONT_YELLOW : WHITE;
}

int ButtonCoinGift::obtainGift(bool restTimer) {
  GameData& data = GameData::getInstance();
  const int coins = CoinManager::getInstance().getCantCoinsDailyGift();
  const SaveFile::OneWrite together(data);
  data.increaseCoins(coins);
  if (restTimer) {
    data.dateLastGift = Main::now();
    // Recounts at once, so the button stops taking touches within the claim itself and a second
    // tap cannot earn another gift.
    calculateEnabled();
    CoreMobileManager::getInstance().scheduleNotification(CoreMobileManager::ID_DAILY_GIFT);
  }
  return coins;
}

void ButtonCoinGift::update() {
  // A ready gift needs no recount, because it stays ready until obtainGift sets a new date.
  if (!touchable) calculateEnabled();
}

void ButtonCoinGift::updateLang() {
  txt_.text = Traduction::getTrad("daily_gift");
  txt_.format.font = Main::fontText;
  calculateEnabled();
}

void ButtonCoinGift::goDown() { MenuKit::bob(*this, 16, 3s, Ease::easeInOut); }

}  // namespace game
