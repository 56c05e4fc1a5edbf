/*
 * Shows a table of key assignments, a row for each control and a column for each of two players,
 * and lets them be changed. The current place is selectedOption_ with playerSelected_, and
 * editingControl_ is the slot that waits for a key, or -1. A slot is first selected, then applied
 * to start the edit; onKeyDown() stores the key and ends it. Entries from SLOTS on are the two
 * buttons. Keyboard and touch both go through applyOption() and endEditing().
 */
#include "game/States/MenuPopUps/PopUpCONTROLS.h"

#include "engine/display/AnimationSequence.h"
#include "game/General/GameData.h"
#include "game/General/KeyLabels.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"
#include "platform/KeyCodes.h"

namespace game {
namespace {

constexpr double PICTURE_MIDDLE = 133;  // Its top edge is the pop-up's origin.
constexpr double TITLE_Y = 45;
constexpr double FIRST_ROW_Y = 80;
constexpr double ROW_GAP = 13;
// This is 64: the headings stand 16 above the first row, a little more than the 13 between rows.
constexpr double HEADING_Y = FIRST_ROW_Y - 16;
constexpr double OK_Y = 242;
constexpr double DEFAULT_Y = OK_Y - 16;
constexpr double LABEL_X = -128;
constexpr std::array CELL_X{12.0, 92.0};  // A key's name is centred on its cap.
constexpr double CAP_DROP = 1;            // The cap's face lies this much below its middle.
constexpr double BAND_X = 2;
constexpr Vec2 LABEL_SIZE{130, 12};
constexpr Vec2 CELL_SIZE{64, 12};
constexpr Vec2 HEADING_SIZE{78, 12};
constexpr Color EDITING = Constants::FONT_FUCSIA;
constexpr Color EDITED = 0xFFC000;

TextField& addTouchableText(Sprite& parent, Vec2 size, TextFormat format, HAlign anchor, Vec2 at,
                            std::string text = {}) {
  // addText() centres the field and makes it untouchable; both are undone here, so that `at` is
  // the anchor's place and the text can be hit.
  TextField& field = MenuKit::addText(parent, size, {}, std::move(format), std::move(text));
  field.alignPivot(anchor, VAlign::center);
  field.setPosition(at);
  field.touchable = true;
  return field;
}

}  // namespace

using namespace MenuKit;

PopUpCONTROLS::PopUpCONTROLS() : MenuPopUp(Kind::message, Guard::none) {
  addImage(box, "bg_controls", {0, PICTURE_MIDDLE});
  title_ = &addText(box, {260, 24}, {0, TITLE_Y},
                    {.font = Main::fontText, .size = 16, .color = Constants::FONT_GREEN});
  for (const int player : {0, 1}) {
    headings_.at(player) = &addTouchableText(box, HEADING_SIZE, {.font = Main::fontText, .size = 10},
                                             HAlign::center, {CELL_X.at(player), HEADING_Y});
    headings_.at(player)->touchable = false;
  }
  // The bands and caps are all added before the texts, in a loop of their own, so that the texts
  // lie above them.
  for (int slot = 0; slot < SLOTS; ++slot) {
    const double y = FIRST_ROW_Y + slot * ROW_GAP;
    // Slots 0, 2, 4 and so on get a band, which stripes the table. Bands and caps are untouchable,
    // so that onTouched() finds the cell or label under the finger instead.
    if (slot % 2 == 0) addImage(box, "table_row", {BAND_X, y}).touchable = false;
    for (const double x : CELL_X) addImage(box, "key_cap", {x, y + CAP_DROP}).touchable = false;
  }
  for (int slot = 0; slot < SLOTS; ++slot) {
    const double y = FIRST_ROW_Y + slot * ROW_GAP;
    Row& row = arrayControls_.at(slot);
    row.label =
        &addTouchableText(box, LABEL_SIZE, {.font = Main::fontText, .size = 8, .hAlign = HAlign::left},
                          HAlign::left, {LABEL_X, y});
    for (const int player : {0, 1}) {
      row.cells.at(player) = &addTouchableText(box, CELL_SIZE, {.font = Main::fontText, .size = 8},
                                               HAlign::center, {CELL_X.at(player), y}, "---");
    }
  }
  for (const double y : {DEFAULT_Y, OK_Y}) addImage(box, "key_cap_wide", {0, y + CAP_DROP}).touchable = false;
  btnDefault_ =
      &addTouchableText(box, {160, 14}, {.font = Main::fontText, .size = 10}, HAlign::center, {0, DEFAULT_Y});
  btnOk_ = &addTouchableText(box, {160, 14}, {.font = Main::fontText, .size = 10}, HAlign::center, {0, OK_Y});
  btnDefault_->onTouch.add(*this, [this](const Touch& touch) { onButtonTouched(touch, DEFAULT); });
  btnOk_->onTouch.add(*this, [this](const Touch& touch) { onButtonTouched(touch, OK); });

  auto& arrow = box.add<AnimationSequence>(globalJuggler(), atlas("pyjamas"), "arrow_select", true);
  arrow.alignPivot(HAlign::right, VAlign::center);
  arrow.setPosition(-52, OK_Y);
  arrow.touchable = false;

  box.onTouch.add(*this, [this](const Touch& touch) { onTouched(touch); });
  Main::getInstance().onKeyPressed.add(*this, [this](int code) { onKeyDown(code); });
  // Last, as it writes to the fields that the lines above create.
  updateLang();
}

void PopUpCONTROLS::show() {
  if (showing()) return;
  open();
  updateKeys();
  Main::getInstance().input.resetActions();
}

void PopUpCONTROLS::updateLang() {
  // The font is set along with the words, since it may change with the language.
  const auto fonted = [](TextField& field, std::string text) {
    field.format.font = Main::fontText;
    field.text = std::move(text);
  };
  fonted(*title_, Traduction::getTrad("keyboard"));
  for (const int player : {0, 1}) {
    fonted(*headings_.at(player), fmt::format("{} {}", Traduction::getTrad("player"), player + 1));
  }
  for (int slot = 0; slot < SLOTS; ++slot) {
    fonted(*arrayControls_.at(slot).label,
           Traduction::getTrad(fmt::format("control_{}", Settings::CONTROL_LIST_NAMES.at(slot))));
    for (TextField* cell : arrayControls_.at(slot).cells) cell->format.font = Main::fontText;
  }
  fonted(*btnDefault_, Traduction::getTrad("default"));
  fonted(*btnOk_, Traduction::getTrad("ok"));
}

void PopUpCONTROLS::updateKeys() {
  const GameData& data = GameData::getInstance();
  for (int slot = 0; slot < SLOTS; ++slot) {
    for (const int player : {0, 1}) {
      const int code = data.getKey(player, slot);
      // Code 0 stands for a control without a key.
      arrayControls_.at(slot).cells.at(player)->text = code == 0 ? "---" : keyLabel(code);
    }
  }
}

void PopUpCONTROLS::applyOption(int entry, bool sound) {
  // A slot just opens its edit here; the key comes later, through onKeyDown().
  if (entry < SLOTS) {
    if (editingControl_ != -1) return;
    editingControl_ = entry;
    arrayControls_.at(entry).cells.at(playerSelected_)->format.color = EDITING;
    if (sound) playSound("menu_select");
    return;
  }
  playSound("button_accept");
  if (entry == OK) return hide();
  // DEFAULT gets this far: the keys are reset and saved at once, then read back into the table.
  GameData& data = GameData::getInstance();
  data.resetKeys();
  data.saveKeys();
  updateKeys();
}

void PopUpCONTROLS::endEditing(bool sound) {
  if (sound) playSound("menu_select");
  if (editingControl_ != -1)
    arrayControls_.at(editingControl_).cells.at(playerSelected_)->format.color = EDITED;
  editingControl_ = -1;
}

void PopUpCONTROLS::onKeyDown(int code) {
  if (!showing() || editingControl_ == -1) return;
  // These keys cannot be assigned. The edit goes on waiting here, and pressEnterWithKeyboard() or
  // pressEscapeWithKeyboard() ends it without a change.
  if (code == platform::KEY_ESCAPE || code == platform::KEY_BACKSPACE || code == platform::KEY_ENTER) return;
  GameData::getInstance().changeKey(playerSelected_, editingControl_, code);
  // The whole table is read again, so a change to another slot's key would show too.
  updateKeys();
  endEditing(true);
}

void PopUpCONTROLS::onTouched(const Touch& touch) {
  if (touch.phase != TouchPhase::began && touch.phase != TouchPhase::moved) return;
  const DisplayObject* under = box.hitTest(box.globalToLocal(touch.position));
  // Noted before endEditing() clears the slot: it decides further down whether a sound is still
  // owed.
  const bool interrupted = editingControl_ != -1;
  if (interrupted) endEditing(false);
  for (int slot = 0; slot < SLOTS; ++slot) {
    const Row& row = arrayControls_.at(slot);
    for (const int player : {0, 1}) {
      if (under != row.cells.at(player)) continue;
      // The first touch on a cell selects it, and one on the selected cell starts the edit. If
      // that cell was being edited already, the edit has just ended and starts anew, in silence.
      const bool selected = selectedOption_ == slot && playerSelected_ == player;
      return selected ? applyOption(slot, !interrupted) : selectOption(slot, player);
    }
    // A label belongs to both players, so the column stays as it was.
    if (under == row.label && selectedOption_ != slot) return selectOption(slot, playerSelected_);
  }
  // Reached when the touch chose nothing: the edit was ended silently above, and is heard here.
  if (interrupted) playSound("menu_select");
}

// Selects and applies in one touch, unlike a cell, which is selected first.
void PopUpCONTROLS::onButtonTouched(const Touch& touch, int entry) {
  if (touch.phase != TouchPhase::began || !showing()) return;
  if (editingControl_ != -1) endEditing(false);
  selectOption(entry, playerSelected_);
  applyOption(entry, false);
}

void PopUpCONTROLS::pressUpWithKeyboard() {
  // The range is left to selectOption(): from entry 0 it is given -1.
  if (editingControl_ == -1) selectOption(selectedOption_ - 1, playerSelected_);
}

void PopUpCONTROLS::pressDownWithKeyboard() {
  if (editingControl_ == -1) selectOption(selectedOption_ + 1, playerSelected_);
}

void PopUpCONTROLS::pressRightWithKeyboard() {
  // The columns matter to the slots alone; on the two buttons, left and right do nothing.
  if (editingControl_ == -1 && selectedOption_ < SLOTS && playerSelected_ == 0)
    selectOption(selectedOption_, 1);
}

void PopUpCONTROLS::pressLeftWithKeyboard() {
  if (editingControl_ == -1 && selectedOption_ < SLOTS && playerSelected_ == 1)
    selectOption(selectedOption_, 0);
}

void PopUpCONTROLS::pressEscapeWithKeyboard() {
  // During an edit, escape drops it and keeps the old key; the pop-up closes at the next press.
  if (editingControl_ != -1) return endEditing(true);
  playSound("button_accept");
  hide();
}

void PopUpCONTROLS::pressEnterWithKeyboard() {
  // Enter gives up a running edit just as escape does.
  if (editingControl_ != -1) return endEditing(true);
  applyOption(selectedOption_, true);
}

}  // namespace game
