/*
 * Speaks a queue of lines one at a time. `start` and each accepted tap lead to `changeText`, which
 * either shows the line at `actualText_` or, past the last one, fades the bubble out and tells the
 * listeners. Taps count only while `canAdvance_` is set, which a timer does some time after each
 * line appears. The timers and tweens belong to `motion_`, so a new line can drop the callbacks of
 * the one before.
 */
#include "game/GameElements/PopUps/PopUpCHAT.h"

#include "game/GameElements/HUD/Placing.h"
#include "game/General/GameData.h"
#include "game/General/Singleton.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr Rect TEXT_BOX = boxAround({52, 0}, 308, 56);
constexpr Color INK = 0x1B1033;
constexpr double DEDE_X = -165;
constexpr double DEDE_SLIDE = 20;
constexpr double DEDE_SCALE = 2.0 / 3;

constexpr Seconds OPEN_TIME = 0.1s;
constexpr Seconds DEDE_TIME = 0.3s;
constexpr Seconds FADE_TIME = 0.6s;
constexpr Seconds FIRST_TAP_DELAY = 0.7s;
constexpr Seconds TAP_DELAY = 0.4s;

constexpr int DEDE_POPS = 3;
constexpr int TREVOR_POPS = 2;

// Dede's pops go on taking turns from one level to the next.
struct DedePops : Singleton<DedePops> {
  int played = 0;
};

}  // namespace

PopUpCHAT::PopUpCHAT(GameState& level) : level_(level) {
  addCentred(chatSinDede_, "bg_chat_bubble");
  textField_ = &game::addText(
      chatSinDede_, TEXT_BOX, {},
      {.font = Main::fontText, .size = 9, .color = INK, .hAlign = HAlign::left, .shrinkToFit = true});
  addChild(chatSinDede_);
  dede_.setScale(DEDE_SCALE);
  addChild(dede_);
  alpha = 0;
  touchable = false;
}

void PopUpCHAT::addText(std::string_view key) {
  const std::string fullKey = fmt::format("chat_{}", key);
  const std::string expression = Traduction::getDedeExpression(fullKey);
  // The text and the look are resolved as the line is queued, and a key without an expression gets
  // "neutral".
  lines_.push_back({Traduction::getTrad(fullKey), expression.empty() ? "neutral" : expression});
}

void PopUpCHAT::start() {
  // The signal goes out from within this call, so a listener has to be attached before `start`. No
  // line is shown and `running_` stays false.
  if (Main::hardcore) return onFinish.dispatch();
  // Dede's looks in the lines to come are decoded as the bubble opens, not in the frames that show them.
  std::vector<Texture> looks;
  for (std::size_t line = actualText_; line < lines_.size(); ++line) {
    const std::string look = "dede_" + lines_[line].expression;
    if (GameData::getInstance().assets.hasTexture(look)) looks.push_back(texture(look));
  }
  Main::getInstance().prepare(looks);
  changeText(FIRST_TAP_DELAY);
}

void PopUpCHAT::advanceChat() {
  if (!canAdvance_) return;
  ++actualText_;
  changeText(TAP_DELAY);
}

void PopUpCHAT::changeText(Seconds tapDelay) {
  // Taps are shut out until the delay below has passed. The old callbacks go first, or the end of
  // an earlier fade could clear `movesWhileStill` while the new line is still opening.
  canAdvance_ = false;
  motion_.dropCallbacks();
  running_ = actualText_ < lines_.size();
  if (!running_) return finish();

  showLine(lines_[actualText_]);
  level_.chatBtnTouchable(false, false);
  globalJuggler().delayCall(motion_, tapDelay, [this] {
    canAdvance_ = true;
    level_.chatBtnTouchable(true, false);
  });
}

void PopUpCHAT::showLine(const Line& line) {
  alpha = 1;
  playPop(line);
  moveFor(OPEN_TIME + DEDE_TIME);

  textField_->text = line.text;
  chatSinDede_.scaleY = 0;
  globalJuggler().tween(motion_, OPEN_TIME).to(chatSinDede_.scaleY, 1);

  dede_.texture = texture("dede_" + line.expression);
  dede_.alignPivot();
  dede_.alpha = 0;
  // The portrait slides from -185 to -165, once the bubble has opened.
  dede_.x = DEDE_X - DEDE_SLIDE;
  globalJuggler()
      .tween(motion_, DEDE_TIME, Ease::easeOut)
      .to(dede_.alpha, 1)
      .to(dede_.x, DEDE_X)
      .delay(OPEN_TIME);
}

// The bubble runs on the global clock, which also runs under the end of a level: while it opens or fades it
// is drawn live over the picture of the level.
void PopUpCHAT::moveFor(Seconds time) {
  movesWhileStill = true;
  globalJuggler().delayCall(motion_, time, [this] { movesWhileStill = false; });
}

void PopUpCHAT::playPop(const Line& line) {
  // The counters wrap, so Dede's pops run 1, 2, 3, 1 and Trevor's 1, 2, 1. Trevor's count belongs
  // to this bubble and begins again with the next one.
  if (line.expression == "trevor") {
    playSound(fmt::format("chat_pop_trevor_{}", trevorPops_++ % TREVOR_POPS + 1));
  } else {
    playSound(fmt::format("chat_pop_{}", DedePops::getInstance().played++ % DEDE_POPS + 1));
  }
}

void PopUpCHAT::finish() {
  // `canAdvance_` is still false here, so taps during the fade do nothing, and `isRunning` already
  // answers false when the listeners are called.
  level_.chatBtnTouchable(false, true);
  moveFor(FADE_TIME);
  globalJuggler().tween(motion_, FADE_TIME, Ease::easeOut).to(alpha, 0);
  onFinish.dispatch();
}

}  // namespace game
