/*
 * Offers two pictures side by side, one hero or two, and reports the one pressed. Whether co-op is
 * open is settled in the constructor and holds for the life of the pop-up. The number of players
 * lives in Main::cantPlayers, which show() reads and choose() writes.
 */
#include "game/States/MenuPopUps/PopUpMODE.h"

#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {
namespace {

constexpr double SIDE = 105;
constexpr Vec2 CAPTION_SIZE{180, 30};
constexpr double CAPTION_GAP = 12;
constexpr Color CLOSED_GREY = 0x808080;

}  // namespace

using namespace MenuKit;

PopUpMODE::PopUpMODE(bool story)
    : MenuPopUp(Kind::chooser, Guard::brief),
      coopOpen_(story || GameData::getInstance().survivalCoopModeUnlocked) {
  const auto addMode = [&](std::string_view picture, double x, int players) -> Button& {
    Button& button = addButton(box, picture, {x, 0}, 1);
    button.onTriggered.add(*this, [this, players] { choose(players); });
    // Half the button, the gap of 12 and half the caption's height of 30 put the caption's middle
    // 27 below the button's lower edge, so its top is 12 below it.
    auto& caption = addText(box, CAPTION_SIZE, {x, button.height() / 2 + CAPTION_GAP + CAPTION_SIZE.y / 2},
                            {.font = Main::fontText, .size = 18, .shrinkToFit = true});
    arrayTitles_.at(players - 1) = &caption;
    return button;
  };
  addMode("mode_story_single", -SIDE, 1);
  Button& coop = addMode(coopOpen_ ? "mode_story_coop" : "mode_story_coop_locked", SIDE, 2);
  if (!coopOpen_) {
    coop.enabled = false;
    coop.alphaWhenDisabled = 1;
    arrayTitles_.at(1)->format.color = CLOSED_GREY;
    addImage(box, "btn_locked", {SIDE + coop.width() / 2 - 12, coop.height() / 2 - 12}, 0.35);
  }
  Main::getInstance().input.resetActions();
  updateLang();
}

void PopUpMODE::show() {
  if (showing()) return;
  // A 2 left over from an earlier game would otherwise select the closed mode.
  if (!coopOpen_) Main::cantPlayers = 1;
  selectedOption_ = Main::cantPlayers == 1 ? 0 : 1;
  open();
  box.x += 2;
}

void PopUpMODE::updateLang() {
  for (const auto& [caption, key] :
       {std::pair{arrayTitles_[0], "singleplayer"}, {arrayTitles_[1], "cooperative"}}) {
    caption->format.font = Main::fontText;
    caption->text = Traduction::getTrad(key);
  }
}

void PopUpMODE::choose(int players) {
  Main::cantPlayers = players;
  playSound("menu_select");
  // Hidden first, so that the listeners of onSelected run when the pop-up has already been told to
  // go.
  hide();
  onSelected.dispatch(players - 1);
}

}  // namespace game
