/*
 * Builds three difficulty rows and turns a press on one into a saved choice. Each row is a button
 * carrying an icon and two captions, and a locked row gets other artwork, grey text and a padlock.
 * Both a press and the Enter key end in choose(), which stores the difficulty before it tells the
 * listeners.
 */
#include "game/States/MenuPopUps/PopUpDIFFICULTY.h"

#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {
namespace {

constexpr double ROW_GAP = 7;
constexpr Vec2 CAPTION_SIZE{180, 30};

}  // namespace

using namespace MenuKit;

PopUpDIFFICULTY::PopUpDIFFICULTY() : MenuPopUp(Kind::chooser, Guard::brief) {
  addRow(Difficulty::easy, false);
  addRow(Difficulty::normal, false);
  // The lock is read once, here, so a pop-up that already exists keeps hardcore closed even if the
  // mode is unlocked later.
  addRow(Difficulty::hardcore, !GameData::getInstance().hardcoreModeUnlocked);
  updateLang();
}

void PopUpDIFFICULTY::addRow(Difficulty difficulty, bool locked) {
  Button& row = addButton(box, fmt::format("screen_difficult_{}_{}", difficulty, locked ? "off" : "on"));
  const double width = row.width();
  const double height = row.height();
  // The place follows the difficulty's number, not the order of the addRow() calls.
  row.y = numberOf(difficulty) * (height + ROW_GAP);
  row.enabled = !locked;
  // A locked row stays fully opaque: its "off" picture and grey captions already show that it is
  // closed.
  row.alphaWhenDisabled = 1;
  row.onTriggered.add(*this, [this, difficulty] { choose(difficulty); });

  // What lies on the row is measured as it is shown.
  auto& face = row.overlay.add<Sprite>();
  face.setScale(1 / HALF);
  addImage(face, fmt::format("select_level_icon_{}", difficulty), {width - 25, height / 2 + 1}, 0.6);
  const Color color = locked ? Constants::FONT_DESABLED : WHITE;
  const Vec2 middle{width / 2 + 24, height / 2};
  // The captions are created without font or text; updateLang() fills them through these pointers.
  captions_.push_back(
      {difficulty,
       &addText(face, CAPTION_SIZE, middle + Vec2{0, -13}, {.size = 18, .color = color, .shrinkToFit = true}),
       &addText(face, CAPTION_SIZE, middle + Vec2{0, 4}, {.size = 10, .color = color})});

  // The padlock lies in the box, not in the row, so the row's position has to be added.
  if (locked) addImage(box, "btn_locked", row.position() + Vec2{width / 2 - 2, height / 2 - 11}, 0.35);
}

void PopUpDIFFICULTY::show() {
  if (!showing()) open();
}

void PopUpDIFFICULTY::updateLang() {
  for (const auto& [difficulty, title, subtitle] : captions_) {
    title->format.font = subtitle->format.font = Main::fontText;
    title->text = Traduction::getTrad(fmt::format("nick_{}", difficulty));
    subtitle->text = Traduction::bracketed(Traduction::getTrad(fmt::format("mode_{}", difficulty)));
  }
}

void PopUpDIFFICULTY::choose(Difficulty difficulty) {
  playSound("menu_select");
  GameData::getInstance().difficulty = difficulty;
  onSelected.dispatch();
}

}  // namespace game
