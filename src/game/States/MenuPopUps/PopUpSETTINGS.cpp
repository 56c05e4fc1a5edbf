/*
 * Shows the options as a column of buttons, one per value of Row, with volume bars beside the
 * first two. Touches, Enter and the sideways keys all meet in apply(), which changes GameData,
 * opens another pop-up or screen, restarts the menu or closes the page. labelOf() builds each
 * row's text from the current settings, so a label is refreshed by asking for it again. Row
 * numbers double as array indexes and as positions on the page.
 */
#include "game/States/MenuPopUps/PopUpSETTINGS.h"

#include "engine/display/AnimationSequence.h"
#include "game/General/GameData.h"
#include "game/General/Lang.h"
#include "game/General/NameTables.h"
#include "game/General/Traduction.h"
#include "game/General/VolumeBar.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"
#include "game/States/NavigationStates/MenuState.h"

namespace game {
namespace {

constexpr double COLUMN_X = -118;
constexpr double FIRST_ROW_Y = 56;
// Row 0 stands at 56, res (7) at 56 + 7 * 14 = 154 and menu (10) at 196.
constexpr double ROW_GAP = 14;
constexpr double LABEL_SIZE = 9;
constexpr double LABEL_MARGIN = 16;  // In the picture's pixels.
constexpr double BAR_GAP = 14;
constexpr Vec2 TITLE_AT{0, 21};
constexpr Vec2 VERSION_AT{-134, 222};
constexpr auto FULL_SCREEN_SIZE = "1920x1080";

// Covers lang, graphics, shakes, full and res, whose labels also hold a value. It relies on their
// being neighbours in Row, so a row inserted among them becomes wide too.
bool isWide(int row) { return row >= PopUpSETTINGS::lang && row <= PopUpSETTINGS::res; }

std::string onOff(bool on) { return Traduction::getTrad(on ? "on" : "off"); }

// Valid only while the main menu is the current screen: the pointer is not checked.
MenuState& mainMenu() { return *Main::currentScreen<MenuState>(); }

}  // namespace

using namespace MenuKit;

PopUpSETTINGS::PopUpSETTINGS() : MenuPopUp(Kind::message, Guard::none) {
  addImage(box, "pop_bg", {0, 115});
  addImage(box, "pop_over_main", {0, 18});
  title_ = &addText(box, {260, 30}, TITLE_AT, {.size = 20, .color = Constants::FONT_GREEN});

  for (int row = 0; row < COUNT; ++row) {
    Button& button = addButton(box, isWide(row) ? "btn_menu_big_extra" : "btn_menu_big");
    // Aligned by the left edge, so that wide and narrow buttons start at the same x.
    button.alignPivot(HAlign::left, VAlign::center);
    button.setPosition(COLUMN_X, FIRST_ROW_Y + row * ROW_GAP);
    button.label.format = {.size = LABEL_SIZE / HALF, .hAlign = HAlign::left};
    button.setTextBounds({LABEL_MARGIN, 0, button.upState().width() - 2 * LABEL_MARGIN,
                          button.upState().height() * KEY_FACE_SHARE});
    // The two volume rows get no handler, since a press gives no direction; apply() would take it
    // as louder.
    if (row != sound && row != music) button.onTriggered.add(*this, [this, row] { apply(row, true); });
    arrayBtns_.at(row) = &button;
  }
  const GameData& data = GameData::getInstance();
  // Needs the finished rows, because the bar starts 14 past its button's right edge. The box holds
  // the bars and the public pointers merely refer to them.
  const auto addBar = [&](std::string kind, double volume, Row row) {
    VolumeBar& bar = box.add<VolumeBar>(std::move(kind), volume);
    const Button& button = *arrayBtns_.at(row);
    bar.setPosition(COLUMN_X + button.width() + BAR_GAP, button.y - 2);
    return &bar;
  };
  barSound = addBar("sound", data.soundVolume, sound);
  barMusic = addBar("music", data.musicVolume, music);

  auto& arrow = box.add<AnimationSequence>(globalJuggler(), atlas("pyjamas"), "arrow_select", true);
  arrow.setScale(0.8);
  arrow.alignPivot(HAlign::right, VAlign::center);
  arrow.setPosition(COLUMN_X - 4, FIRST_ROW_Y);
  arrow.touchable = false;

  auto& version = addText(box, {120, 12}, {}, {.font = Main::fontText, .size = 8, .hAlign = HAlign::left},
                          Main::versionSTE);
  version.alignPivot(HAlign::left, VAlign::center);
  version.setPosition(VERSION_AT);
  updateLang();
}

void PopUpSETTINGS::show(Seconds time, int selectedOption) {
  // While the page is up, a second call changes neither the time nor the selected row.
  if (showing()) return;
  open(time);
  selectedOption_ = selectedOption;
  selectOption(selectedOption);
}

void PopUpSETTINGS::updateLang() {
  title_->format.font = Main::fontTitle;
  title_->text = Traduction::getTrad("options");
  for (int row = 0; row < COUNT; ++row) {
    arrayBtns_.at(row)->label.format.font = Main::fontText;
    arrayBtns_.at(row)->label.text = labelOf(row);
  }
}

// Rows with a setting read "name and value", and the others a plain name. The default case serves
// the menu row.
std::string PopUpSETTINGS::labelOf(int row) const {
  const GameData& data = GameData::getInstance();
  const auto joined = [](std::string_view key, const std::string& value) {
    return Traduction::labelled(Traduction::getTrad(key), value);
  };
  switch (row) {
    case sound: return Traduction::getTrad("sound_effects");
    case music: return Traduction::getTrad("music");
    case controls: return Traduction::getTrad("keyboard");
    case lang: return joined("language", Traduction::getTrad("lang_name"));
    case graphics:
      return joined("visual_effects",
                    Traduction::getTrad(data.graphicsHigh ? "graphics_best" : "graphics_good"));
    case shakes: return joined("screen_shakes", onOff(data.screenShakesOn));
    case full: return joined("fullscreen", onOff(data.fullscreenOn));
    case res:
      return joined("resolution", NameTables::getResolutionFakeNameFromName(data.screenResolution.get()));
    case info: return Traduction::getTrad("credits");
    case reset: return Traduction::getTrad("clear_data");
    default: return Traduction::getTrad("return");
  }
}

void PopUpSETTINGS::pressEnterWithKeyboard() {
  if (selectedOption_ != sound && selectedOption_ != music) apply(selectedOption_, true);
}

void PopUpSETTINGS::applySideways(bool forwards) {
  // Lets through sound, music and the rows from lang to full, which have a value to change.
  // Controls, res and the rows after it open or close something, so a sideways key must not set
  // them off.
  if (selectedOption_ <= music || (selectedOption_ >= lang && selectedOption_ <= full)) {
    apply(selectedOption_, forwards);
  }
}

// The direction matters only for the volumes and the language; the on/off rows flip either way.
// The cases that return leave, cover or rebuild the page, while those that break stay on it and
// need their label renewed.
void PopUpSETTINGS::apply(int row, bool forwards) {
  GameData& data = GameData::getInstance();
  if (row == sound || row == music) {
    VolumeBar& bar = row == sound ? *barSound : *barMusic;
    // Returns before playClick(), so a volume step makes no click here.
    return forwards ? bar.volumeUp() : bar.volumeDn();
  }
  playClick();
  switch (row) {
    case controls: return mainMenu().showPopUpControls();
    // Advancing takes the opposite flag: forwards passes false. The restart rebuilds the menu's
    // texts and names this row as the one to select.
    case lang: Lang::getInstance().advanceLang(!forwards); return mainMenu().restartMenu(true, false, lang);
    case graphics: data.graphicsHigh = !data.graphicsHigh; break;
    case shakes: data.screenShakesOn = !data.screenShakesOn; break;
    case full:
      Main::setResolution(FULL_SCREEN_SIZE);
      data.fullscreenOn = !data.fullscreenOn;
      return mainMenu().restartMenu(true, false, full);
    case res: return mainMenu().showPopUpResolution();
    case info: return openScreen(ScreenId::CreditsState, {.backClass = ScreenId::MenuState});
    case reset: return mainMenu().showPopUpResetData();
    // Closing the page is the point at which the changes are sent to the cloud save.
    default: hide(); return data.saveSteamCloudData();
  }
  // By now the setting has flipped: with graphicsHigh just turned off, the row reads
  // "graphics_good".
  arrayBtns_.at(row)->label.text = labelOf(row);
}

}  // namespace game
