/*
 * Lists the window sizes, with a default entry and an OK entry below them. Choosing a size or the
 * default saves it and restarts the menu with this chooser open again, while OK and Escape just
 * hide the pop-up. Touches reach these actions through the buttons' handlers, and Enter reaches
 * them through the index of the selected entry.
 */
#include "game/States/MenuPopUps/PopUpRESOLUTION.h"

#include "engine/display/AnimationSequence.h"
#include "game/General/GameData.h"
#include "game/General/NameTables.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"
#include "game/States/MenuPopUps/PopUpSETTINGS.h"
#include "game/States/NavigationStates/MenuState.h"

namespace game {
namespace {

constexpr double PICTURE_MIDDLE = 137;  // Its top edge is the pop-up's origin.
constexpr double TITLE_Y = 45;
constexpr double SUBTITLE_Y = 68;
constexpr double FIRST_Y = 84;
// Entry 10 would stand at 84 + 10 * 13 = 214 and entry 11 at 227, just 5 above the default entry
// at 232, so a list that long needs other spacing.
constexpr double GAP = 13;
constexpr double OK_Y = 248;
constexpr double DEFAULT_Y = OK_Y - 16;
constexpr double ARROW_X = -36;

// The current screen must be the main menu when this runs, since the pointer is used unchecked.
void restartWithChooser() { Main::currentScreen<MenuState>()->restartMenu(true, true, PopUpSETTINGS::res); }

}  // namespace

using namespace MenuKit;

PopUpRESOLUTION::PopUpRESOLUTION() : MenuPopUp(Kind::message, Guard::none) {
  addImage(box, "bg_resolution", {0, PICTURE_MIDDLE});
  const auto caption = [&](std::string_view key, double size, Color color, double y) {
    addText(box, {200, 20}, {0, y},
            {.font = Main::fontText, .size = size, .color = color, .shrinkToFit = true},
            Traduction::getTrad(key));
  };
  caption("resolution", 16, Constants::FONT_GREEN, TITLE_Y);
  caption("windowed_only", 9, Constants::FONT_FUCSIA, SUBTITLE_Y);

  const auto addEntry = [&](std::string_view picture, std::string text, double size, double y) -> Button& {
    Button& button = addButton(box, picture, {0, y});
    // The label is laid out in the picture's pixels, like the bounds below, so a size given as
    // shown is divided by HALF.
    button.label.format = {.font = Main::fontText, .size = size / HALF};
    button.label.text = std::move(text);
    button.setTextBounds({0, 0, button.upState().width(), button.upState().height() * KEY_FACE_SHARE});
    arrayBtns_.push_back(&button);
    return button;
  };
  for (std::size_t entry = 0; entry < Constants::RESOLUTIONS.size(); ++entry) {
    const std::string_view name = Constants::RESOLUTIONS.at(entry);
    // The button shows the display name, but the handler keeps the real one, which is what gets
    // saved.
    addEntry("btn_menu_big", NameTables::getResolutionFakeNameFromName(name), 8, FIRST_Y + entry * GAP)
        .onTriggered.add(*this, [this, name] {
          playClick();
          choose(name);
        });
  }
  // Default and OK are added right after the sizes, so that their places match defaultEntry() and
  // okEntry(): with five sizes, 5 and 6.
  addEntry("btn_menu_big", Traduction::getTrad("default"), 10, DEFAULT_Y).onTriggered.add(*this, [this] {
    restoreDefault();
  });
  addEntry("btn_menu_tiny", Traduction::getTrad("ok"), 10, OK_Y).onTriggered.add(*this, [this] { close(); });

  auto& arrow = box.add<AnimationSequence>(globalJuggler(), atlas("pyjamas"), "arrow_select", true);
  arrow.setScale(0.7);
  arrow.alignPivot(HAlign::right, VAlign::center);
  arrow.setPosition(ARROW_X, OK_Y);
  arrow.touchable = false;

  const std::string& saved = GameData::getInstance().screenResolution.get();
  selectedOption_ = NameTables::getResolutionNumberFromName(saved);
}

int PopUpRESOLUTION::defaultEntry() const { return static_cast<int>(Constants::RESOLUTIONS.size()); }

void PopUpRESOLUTION::show(bool animate) {
  if (showing()) return;
  open(animate ? 1s : 0s);
  Main::getInstance().input.resetActions();
}

void PopUpRESOLUTION::choose(std::string_view resolution) {
  // Saved before the restart, because the constructor reads this setting to find the selected
  // entry.
  GameData::getInstance().screenResolution = std::string(resolution);
  restartWithChooser();
}

// choose() plays no sound of its own, so its callers play theirs before it.
void PopUpRESOLUTION::restoreDefault() {
  playSound("button_accept");
  choose(Constants::RESOLUTION_DEFAULT);
}

void PopUpRESOLUTION::close() {
  playSound("button_accept");
  hide();
}

void PopUpRESOLUTION::pressEnterWithKeyboard() {
  // These two entries lie past the end of RESOLUTIONS and must be dealt with before at(), which
  // would throw for them.
  if (selectedOption_ == defaultEntry()) return restoreDefault();
  if (selectedOption_ == okEntry()) return close();
  choose(Constants::RESOLUTIONS.at(selectedOption_));
}

void PopUpRESOLUTION::pressEscapeWithKeyboard() { close(); }

}  // namespace game
