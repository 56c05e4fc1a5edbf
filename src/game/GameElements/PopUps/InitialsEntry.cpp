/*
 * Lets a player set three letters by buttons or pad and sends them joined through onSigned. Both
 * ways of input meet in turn, select and sign, so selected_ and the yellow letter always agree.
 * The pad is polled at every STEP from the end of the card's appearance until sign.
 */
#include "game/GameElements/PopUps/InitialsEntry.h"

#include "engine/input/Input.h"
#include "game/Constants.h"

namespace game {
namespace {

constexpr int ALPHABET = 26;
constexpr int LAST_PLACE = 2;
constexpr double FIRST_COLUMN = -80;  // From the middle of the card.
constexpr double COLUMN_SPACING = 48;
constexpr double LETTERS_Y = 124;
constexpr double ARROWS_TOP = LETTERS_Y - 66;
constexpr double ARROWS_SPACING = 88;

}  // namespace

InitialsEntry::InitialsEntry() : PopUpCard("bg_popup_end", 159) {
  addHeading("enter_initials", 10);
  for (int place = 0; place <= LAST_PLACE; ++place) {
    // The columns stand at -80, -32 and 16, which leaves the right side to the play button at 75.
    const double offset = FIRST_COLUMN + place * COLUMN_SPACING;
    letters_.at(place) = &addText(*this, boxAround({middleX() + offset, LETTERS_Y}, COLUMN_SPACING, 40), "A",
                                  {.font = Constants::FONT_TITLE, .size = Constants::FONT_SIZE_SECONDS});
    addButton("btn_letter_next", offset, ARROWS_TOP, 0, [this, place] { turn(place, 1); });
    addButton("btn_letter_previous", offset, ARROWS_TOP + ARROWS_SPACING, 0,
              [this, place] { turn(place, -1); });
  }
  addButton("btn_play", 75, LETTERS_Y - 32, 0, [this] { sign(); });
  // Must follow the loop, because select reaches through the pointers in letters_.
  select(0);
}

void InitialsEntry::show() {
  // A shot still being fired as the run ends must not skip a letter.
  appear(APPEAR_TIME, [this] { globalJuggler().repeatCall(*this, STEP, [this] { readPad(); }); });
}

void InitialsEntry::readPad() {
  const Input& pad = actions();
  if (pad.started(Action::up)) turn(selected_, 1);
  if (pad.started(Action::down)) turn(selected_, -1);
  if (pad.started(Action::left)) select(selected_ - 1);
  if (pad.started(Action::right)) select(selected_ + 1);
  if (!pad.started(Action::shoot) && !pad.started(Action::start)) return;
  // Read after the arrows, so a press of right and shoot in one step moves on twice, or signs if
  // right has reached the last letter.
  selected_ == LAST_PLACE ? sign() : select(selected_ + 1);
}

void InitialsEntry::turn(int place, int steps) {
  playSound("button_click2");
  select(place);
  char& letter = letters_.at(place)->text.front();
  // Adding 26 keeps the remainder from going negative: A turned back is (0 - 1 + 26) % 26 = 25, or
  // Z, and Z turned on is 52 % 26 = 0, or A.
  letter = static_cast<char>('A' + (letter - 'A' + steps + ALPHABET) % ALPHABET);
}

void InitialsEntry::select(int place) {
  // White comes first, so choosing the same letter again leaves it yellow. The clamp stops at both
  // ends instead of going round.
  letters_.at(selected_)->format.color = Constants::FONT_WHITE;
  selected_ = std::clamp(place, 0, LAST_PLACE);
  letters_.at(selected_)->format.color = Constants::FONT_YELLOW;
}

void InitialsEntry::sign() {
  playSound("button_click1");
  // Stops the polling before anyone hears of the result, so a further press on the pad cannot sign
  // again.
  dropCallbacks();
  std::string initials;
  for (const TextField* letter : letters_) initials += letter->text;
  onSigned.dispatch(initials);
}

}  // namespace game
